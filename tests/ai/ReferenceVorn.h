// A deliberately plain version of the computer opponent's evaluation, candidate generator and end-of-game
// test, written straight from the rules with no shortcuts, and a search built on them. The fast code in
// src/ai must give exactly the same numbers, moves and counts.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/AIRandom.h"
#include "ai/BaseAI.h"
#include "model/FMove.h"
#include "model/VornGameState.h"

namespace ref {

Int2 Step(Int2 c, int dir);

struct Region {
  int X0, Y0, X9, Y9;
};
Region OccupiedRegion(const VornGameState& s);

// The window rules on six cell values; sets skip.
int WindowScore(const uint8_t* cells, uint8_t actPlayer, int& skip);
// dir: 0 Right, 1 UpRight, 2 DownRight.
int LineScore(const VornGameState& s, int x0, int y0, int dir, const Region& r);
int AllLineScore(const VornGameState& s);
int TokenPositionScore(const VornGameState& s);

struct Candidates {
  std::vector<FMove> Moves;
  std::vector<int> Interest;  // [Y * N + X]
};
Candidates InterestingMoves(const VornGameState& s, bool isThisActPlayerTurn, const std::vector<FMove>* restricted);

bool CanPlayerWin(const VornGameState& s, uint8_t token);
// The rule book's test with the mends (given-up results kept, full board before the count shortcut).
// counter counts the tests past the agreed-tie shortcut.
bool IsEndOfGame(VornGameState& s, int& counter);

// The whole search on the plain operations.
class ReferenceAI : public BaseAI<FMove, VornGameState> {
 public:
  AIRandom rnd;
  int MaxTurns = 2;
  int CounterIsEndOfGame = 0, CounterGetStateValue = 0, CounterGetPossibleMoves = 0, CounterSumPossibleMoves = 0;

  explicit ReferenceAI(uint32_t seed) : rnd(seed) {}
  ~ReferenceAI() override { Cancel(); }

  bool ShouldWeHurry(int, VornGameState&) override { return false; }
  // Inside the search each node is judged by its own position: a tie found at another node is cleared.
  bool IsEndOfGame(VornGameState& s) override {
    if (s.Winner == VornGameState::RESULT_TIE) s.Winner = VornGameState::NO_WINNER_YET;
    return ref::IsEndOfGame(s, CounterIsEndOfGame);
  }
  int GetStateScore(VornGameState& s, int, int turn) override;
  MoveList GetInterestingPossibleMoves(VornGameState& s, int, int, bool isThisActPlayerTurn,
                                       const MoveList* restricted) override {
    ++CounterGetPossibleMoves;
    MoveList moves = ref::InterestingMoves(s, isThisActPlayerTurn, restricted).Moves;
    CounterSumPossibleMoves += static_cast<int>(moves.size());
    return moves;
  }
  bool DoMove(VornGameState& s, FMove m) override;
  bool UndoMove(VornGameState& s, FMove m) override;
  int GetMaxTurns(int, VornGameState&) override { return MaxTurns; }
};

}  // namespace ref
