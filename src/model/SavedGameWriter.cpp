// The saved game's attributes in their order and the move list.
#include "model/SavedGameWriter.h"

#include <cmath>
#include <limits>

#include "model/SavedGameEnumNames.h"
#include "model/xml/SimpleXmlWriter.h"
#include "model/xml/StringByteSink.h"

using SimpleXml::SimpleXmlWriter;

namespace {

// Writes the class-wide options first, then this game's fields, then the moves. The board itself
// is not stored, because the reader rebuilds it by placing each move in turn. The reader also
// looks up these attribute names, so a name changed only here would make a value fall back to its
// default or fail on loading.
void WriteContent(const VornGameState& s, SimpleXmlWriter& w) {
  constexpr bool ENCODE = true;
  w.WriteStartDocument();
  w.WriteStartNode("VornGameState");
  w.WriteAttribute("SoundVolume", int32_t{VornGameState::SoundVolume}, ENCODE);
  w.WriteAttribute("MusicVolume", int32_t{VornGameState::MusicVolume}, ENCODE);
  w.WriteAttribute("PressedRateApp", int32_t{VornGameState::PressedRateApp}, ENCODE);
  w.WriteAttribute("StartPlayerMode", VornGameState::StartPlayerMode, ENCODE);
  w.WriteAttribute("StartPlayer", VornGameState::StartPlayer, ENCODE);
  w.WriteAttribute("GameTimeLimit", int32_t{VornGameState::GameTimeLimit}, ENCODE);
  w.WriteAttribute("Player1WinCount", int32_t{VornGameState::Player1WinCount}, ENCODE);
  w.WriteAttribute("Player2WinCount", int32_t{VornGameState::Player2WinCount}, ENCODE);
  w.WriteAttribute("SafeMove", VornGameState::SafeMove, ENCODE);
  w.WriteAttribute("SkinIndex", int32_t{VornGameState::SkinIndex}, ENCODE);
  w.WriteAttribute("SwapSides", VornGameState::SwapSides, ENCODE);
  w.WriteAttribute("TableArraySize", int32_t{s.TableArraySize}, ENCODE);
  w.WriteAttribute("GameModeIndex", int32_t{s.GameModeIndex}, ENCODE);
  w.WriteAttribute("GameModeIndexUnlocked", int32_t{s.GameModeIndexUnlocked}, ENCODE);
  w.WriteAttribute("ActPlayer", s.ActPlayer, ENCODE);
  w.WriteAttribute("Winner", s.Winner, ENCODE);
  w.WriteAttribute("GivenUp", s.IsGivenUp, ENCODE);
  // ClockSeconds drops the fraction: a clock of 299.999 is stored as 299.
  w.WriteAttribute("Player1TimeLeft", SavedGameWriter::ClockSeconds(s.Player1TimeLeft), ENCODE);
  w.WriteAttribute("Player2TimeLeft", SavedGameWriter::ClockSeconds(s.Player2TimeLeft), ENCODE);
  // Written even when no move has been played, since the reader searches for this node in every
  // document.
  w.WriteStartNode("MoveList");
  // List order is playing order, and loading appends the moves in the same order.
  for (const FMove& m : s.MoveList) {
    w.WriteStartNode("Move");
    w.WriteAttribute("X", int32_t{m.Cell.X}, ENCODE);
    w.WriteAttribute("Y", int32_t{m.Cell.Y}, ENCODE);
    w.WriteAttribute("Value", m.Value, ENCODE);
    w.WriteEndNode();
  }
  w.WriteEndNode();
  w.WriteEndNode();
  w.WriteEndDocument();
}

}  // namespace

// NaN is handled first because it compares false with both bounds and would otherwise reach the
// cast.
int32_t SavedGameWriter::ClockSeconds(float seconds) {
  // A cast of a value outside int's range is undefined, so clamp first.
  if (std::isnan(seconds)) return 0;
  // As a float this constant rounds up to 2147483648, so the largest value that gets past the test
  // is 2147483520, which fits.
  if (seconds >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (seconds <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(seconds);
}

// Takes ownership of the sink. Closing is part of the guarded block, so an error while closing
// reaches the caller like a failed write, and a normal return means the document is complete.
void SavedGameWriter::Write(const VornGameState& state, std::unique_ptr<SimpleXml::ByteSink> sink) {
  SimpleXmlWriter w(std::move(sink), SimpleXml::TextEncoding::Ascii, SimpleXml::LineEndings::Windows_CR_LF, 3);
  try {
    WriteContent(state, w);
    w.Close();
  } catch (...) {
    // An error from this second close is dropped, so that the caller gets the first one.
    try {
      w.Close();
    } catch (...) {
    }
    throw;
  }
}

std::string SavedGameWriter::WriteToString(const VornGameState& state) {
  std::string out;
  Write(state, std::make_unique<SimpleXml::StringByteSink>(out));
  return out;
}
