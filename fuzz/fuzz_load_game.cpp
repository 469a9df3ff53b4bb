// libFuzzer target: the saved-game loader on arbitrary bytes, read from memory. Every refusal must be
// an exception; a game that loads must save and load back to the same game, with board and move list
// in agreement, and every option and clock in the range the rest of the program relies on.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/SavedGameReader.h"
#include "model/SavedGameWriter.h"
#include "model/VornGameState.h"

namespace {

bool BoardMatchesMoves(const VornGameState& s) {
  size_t tokens = 0;
  for (uint8_t v : s.TableArray) tokens += v != 0;
  if (tokens != s.MoveList.size()) return false;
  for (const FMove& m : s.MoveList)
    if (!s.IsInside(m.Cell) || s.Cell(m.Cell) != m.Value || (m.Value != 1 && m.Value != 2)) return false;
  return true;
}

bool InRange(const VornGameState& s) {
  using S = VornGameState;
  auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  return within(S::SoundVolume, 0, S::MAX_VOLUME) && within(S::MusicVolume, 0, S::MAX_VOLUME) &&
         (S::StartPlayer == 1 || S::StartPlayer == 2) && S::GameTimeLimit >= 0 &&
         within(S::Player1WinCount, 0, S::TOURNAMENT_WIN_COUNT) &&
         within(S::Player2WinCount, 0, S::TOURNAMENT_WIN_COUNT) && S::SkinIndex >= 0 &&
         within(s.GameModeIndex, 0, S::GameModeListCount() - 1) &&
         within(s.GameModeIndexUnlocked, 0, S::GameModeListCount() - 1) && (s.ActPlayer == 1 || s.ActPlayer == 2) &&
         s.Winner <= S::RESULT_TIE && s.Player1TimeLeft >= 0 && s.Player2TimeLeft >= 0;
}

bool SameGame(const VornGameState& a, const VornGameState& b) {
  return a.TableArraySize == b.TableArraySize && a.GameModeIndex == b.GameModeIndex &&
         a.GameModeIndexUnlocked == b.GameModeIndexUnlocked && a.ActPlayer == b.ActPlayer && a.Winner == b.Winner &&
         a.IsGivenUp == b.IsGivenUp && a.MoveList == b.MoveList && a.TableArray == b.TableArray &&
         SavedGameWriter::ClockSeconds(a.Player1TimeLeft) == SavedGameWriter::ClockSeconds(b.Player1TimeLeft) &&
         SavedGameWriter::ClockSeconds(a.Player2TimeLeft) == SavedGameWriter::ClockSeconds(b.Player2TimeLeft);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  VornGameState game;
  try {
    game = SavedGameReader::ReadFromBytes(bytes);
  } catch (const std::exception&) {
    return 0;  // refused, as it should be for anything malformed
  }
  if (!BoardMatchesMoves(game) || !InRange(game)) std::abort();
  const std::string saved = SavedGameWriter::WriteToString(game);
  const VornGameState again = SavedGameReader::ReadFromBytes(saved);  // must not throw
  if (!SameGame(game, again)) std::abort();
  if (SavedGameWriter::WriteToString(again) != saved) std::abort();
  return 0;
}
