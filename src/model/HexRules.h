// HexRules: the rule book. Placing and taking back tokens, the validating placement the game screen
// uses, the end-of-game test (five in a line, time up, full board, no five left) and whether a player
// can still complete five. The computer opponent derives from it and calls DoMove, UndoMove and
// IsEndOfGame once per search node, so they are inline, non-virtual and allocate nothing.
// The only state is the direction table and a diagnostic counter: one instance may serve the main
// thread's live game and a search thread's copy at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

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

 protected:
  // The end-of-game steps after the agreed-tie and given-up shortcuts: the clocks, too few tokens for a
  // five, a five through the last token, a full board or no five left. tokenCounts() answers both
  // players' token counts as a pair and canWin(p) whether p can still complete five; the search passes
  // cheaper sources of the same answers.
  template <class TokenCounts, class CanWin>
  bool JudgeClocksAndBoard(VornGameState& gameState, TokenCounts tokenCounts, CanWin canWin) {
    gameState.Winner = VornGameState::NO_WINNER_YET;
    debug_counterIsEndOfGame.fetch_add(1, std::memory_order_relaxed);
    if (gameState.IsTimeIsUp(1)) {
      gameState.Player1TimeLeft = 0;
      gameState.Winner = 2;
      return true;
    }
    if (gameState.IsTimeIsUp(2)) {
      gameState.Player2TimeLeft = 0;
      gameState.Winner = 1;
      return true;
    }
    const auto& moves = gameState.MoveList;
    const bool boardFull =
        moves.size() == static_cast<size_t>(gameState.TableArraySize) * gameState.TableArraySize;
    const auto [count1, count2] = tokenCounts();
    if (count1 < VornGameState::WINNER_CELL_COUNT && count2 < VornGameState::WINNER_CELL_COUNT) {
      // No five is possible yet; a full board (only on tiny boards) still ends the game.
      if (!boardFull) return false;
      gameState.Winner = VornGameState::RESULT_TIE;
      return true;
    }
    // Every five is completed by the last token, so only lines through it are walked.
    const FMove& last = moves.back();
    const uint8_t t = last.Value;
    gameState.WinnerCells[0] = last.Cell;
    for (int d = 0; d < 3; ++d) {
      int n = 1;
      if (WalkLine(gameState, last.Cell, d, t, n) || WalkLine(gameState, last.Cell, 5 - d, t, n)) {
        gameState.Winner = t;
        return true;
      }
    }
    if (boardFull || (!canWin(1) && !canWin(2))) {
      gameState.Winner = VornGameState::RESULT_TIE;
      return true;
    }
    return false;
  }

 private:
  // Walks from c along direction d (at most WINNER_CELL_COUNT - 1 steps) while the cells hold value t,
  // appending them to WinnerCells; true once n reaches five.
  bool WalkLine(VornGameState& gameState, Int2 c, int d, uint8_t t, int& n) const {
    for (int step = 0; step < VornGameState::WINNER_CELL_COUNT - 1; ++step) {
      c = Step(c, d);
      if (!gameState.IsInside(c) || gameState.Cell(c) != t) return false;
      gameState.WinnerCells[static_cast<size_t>(n)] = c;
      if (++n == VornGameState::WINNER_CELL_COUNT) return true;
    }
    return false;
  }
  // Runs a line from start in direction d; true when a stretch of five holds no token of opponent.
  bool LineHasFreeFive(const VornGameState& gameState, Int2 start, H6Dir d, uint8_t opponent) const;
};
