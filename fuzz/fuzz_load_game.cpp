// libFuzzer target: the saved-game loader on arbitrary bytes, read from memory. Every refusal must be
// an exception; a game that loads must save and load back to the same game, with board and move list
// in agreement.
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
  if (!BoardMatchesMoves(game)) std::abort();
  const std::string saved = SavedGameWriter::WriteToString(game);
  const VornGameState again = SavedGameReader::ReadFromBytes(saved);  // must not throw
  if (!SameGame(game, again)) std::abort();
  if (SavedGameWriter::WriteToString(again) != saved) std::abort();
  return 0;
}
