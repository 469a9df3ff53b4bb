// HexRules: the validating placement, the end-of-game test and the can-still-win scan.
#include "model/HexRules.h"

#include <stdexcept>

#include "log/Mydebug.h"

HexRules::HexRules() {
  dir6[static_cast<int>(H6Dir::Right)] = H6(1, 1, 0);
  dir6[static_cast<int>(H6Dir::UpRight)] = H6(0, 1, +1);
  dir6[static_cast<int>(H6Dir::DownRight)] = H6(0, 1, -1);
  dir6[static_cast<int>(H6Dir::UpLeft)] = H6(-1, 0, +1);
  dir6[static_cast<int>(H6Dir::DownLeft)] = H6(-1, 0, -1);
  dir6[static_cast<int>(H6Dir::Left)] = H6(-1, -1, 0);
}

bool HexRules::DoMoveWithChecks(VornGameState& gameState, const FMove& move) const {
  if (move.Value != 1 && move.Value != 2) {
    Mydebug::LogError("DoMove(): Invalid token.");
    return false;
  }
  if (!gameState.IsInside(move.Cell)) {
    Mydebug::LogError("DoMove(): Invalid cell.");
    return false;
  }
  if (gameState.Cell(move.Cell) != 0) return false;
  return DoMove(gameState, move);
}

bool HexRules::IsEndOfGame(VornGameState& gameState) {
  // An agreed tie and a given-up game are decided from outside the board.
  if (gameState.Winner == VornGameState::RESULT_TIE) return true;
  if (gameState.IsGivenUp && (gameState.Winner == 1 || gameState.Winner == 2)) return true;
  const auto tokenCounts = [&gameState] {
    int count1 = 0, count2 = 0;
    for (const FMove& m : gameState.MoveList) {
      if (m.Value == 1) ++count1;
      else if (m.Value == 2) ++count2;
    }
    return std::pair{count1, count2};
  };
  return JudgeClocksAndBoard(gameState, tokenCounts,
                             [&](uint8_t player) { return CanPlayerWin(gameState, player); });
}

bool HexRules::LineHasFreeFive(const VornGameState& gameState, Int2 start, H6Dir d, uint8_t opponent) const {
  int run = 0;
  for (Int2 c = start; gameState.IsInside(c); c = Step(c, d)) {
    if (gameState.Cell(c) == opponent) {
      run = 0;
    } else if (++run == VornGameState::WINNER_CELL_COUNT) {
      return true;
    }
  }
  return false;
}

bool HexRules::CanPlayerWin(const VornGameState& gameState, uint8_t tokenValue) const {
  if (tokenValue != 1 && tokenValue != 2) throw std::runtime_error("ERROR-1944");
  const int n = gameState.TableArraySize;
  if (n < VornGameState::WINNER_CELL_COUNT) return false;
  const uint8_t o = static_cast<uint8_t>(3 - tokenValue);

  // Every line of every axis starts on the left column or on the top (DownRight) or bottom (UpRight)
  // row. Starts in the left column whose predecessor is still on the board repeat the tail of a line
  // already scanned, which costs a little and changes nothing.
  for (int y = 0; y < n; ++y)
    if (LineHasFreeFive(gameState, {0, y}, H6Dir::Right, o)) return true;
  for (int s = 0; s < n; ++s) {
    if (LineHasFreeFive(gameState, {0, s}, H6Dir::DownRight, o)) return true;
    if (LineHasFreeFive(gameState, {0, s}, H6Dir::UpRight, o)) return true;
  }
  for (int a = 1; a < n; ++a) {
    if (LineHasFreeFive(gameState, {a, n - 1}, H6Dir::DownRight, o)) return true;
    if (LineHasFreeFive(gameState, {a, 0}, H6Dir::UpRight, o)) return true;
  }
  return false;
}
