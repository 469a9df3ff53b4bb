// HexRules: the rule book. Placing and taking back tokens, the validating placement the game screen
// uses, the end-of-game test (five in a line, time up, full board, no five left) and whether a player
// can still complete five. The computer opponent derives from it and calls DoMove, UndoMove and
// IsEndOfGame once per search node, so they are inline, non-virtual and allocate nothing.
// The only state is the direction table and a diagnostic counter: one instance may serve the main
// thread's live game and a search thread's copy at once.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/FMove.h"
#include "model/H6.h"
#include "model/H6Dir.h"
#include "model/Int2.h"
#include "model/VornGameState.h"

class HexRules {
 public:
  // Indexed by H6Dir; filled by the constructor.
  std::array<H6, H6DIR_COUNT> dir6;
  // End-of-game tests that got past the tie shortcut (statistics only).
  std::atomic<int> debug_counterIsEndOfGame{0};

  HexRules();
  HexRules(const HexRules&) = delete;
  HexRules& operator=(const HexRules&) = delete;

  // Parity of row y as 0 (even) or 1 (odd). Stays right for rows just outside the board: row -1 is odd.
  static constexpr int RowParity(int y) { return (y + 2) & 1; }

  // The neighbour of c in direction d (may lie outside the board).
  Int2 Step(Int2 c, H6Dir d) const { return Step(c, static_cast<int>(d)); }
  Int2 Step(Int2 c, int d) const {
    const H6& h = dir6[d];
    return {c.X + h.DX[RowParity(c.Y)], c.Y + h.DY};
  }

  // Places the token without checks. ActPlayer is not changed.
  bool DoMove(VornGameState& gameState, const FMove& move) const {
    gameState.MoveList.push_back(move);
    gameState.Cell(move.Cell) = move.Value;
    return true;
  }

  // Takes back the latest token on move.Cell (its value is not compared); false when there is none.
  bool UndoMove(VornGameState& gameState, const FMove& move) const {
    auto& list = gameState.MoveList;
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i].Cell == move.Cell) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        gameState.Cell(move.Cell) = 0;
        return true;
      }
    }
    return false;
  }

  // The placement for every token a player or the computer puts down: logs and refuses an invalid
  // token value or cell, silently refuses an occupied cell.
  bool DoMoveWithChecks(VornGameState& gameState, const FMove& move) const;

  // Sets Winner (and WinnerCells for a five) and answers whether the game is over. An agreed tie and
  // a given-up game keep their result; every other result is derived from the clocks and the board.
  bool IsEndOfGame(VornGameState& gameState);

  // Whether the player with tokenValue (1 or 2, else throws "ERROR-1944") can still complete five on
  // some line of any axis without an opponent token in it.
  bool CanPlayerWin(const VornGameState& gameState, uint8_t tokenValue) const;

 private:
  // Walks from c along direction d (at most WINNER_CELL_COUNT - 1 steps) while the cells hold value t,
  // appending them to WinnerCells; true once n reaches five.
  bool WalkLine(VornGameState& gameState, Int2 c, int d, uint8_t t, int& n) const;
  // Runs a line from start in direction d; true when a stretch of five holds no token of opponent.
  bool LineHasFreeFive(const VornGameState& gameState, Int2 start, H6Dir d, uint8_t opponent) const;
};
