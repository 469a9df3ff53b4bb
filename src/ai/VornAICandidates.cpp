// VornAI's candidate moves: every token raises the interest of the empty cells at the ends of its runs,
// and the most interesting cells (at most 21) are examined first. The interest itself is computed by an
// InterestTracker: from scratch for any state, kept up to date move by move for the search's copy.
#include <algorithm>

#include "ai/StatCounter.h"
#include "ai/VornAI.h"

void VornAI::CreateTempArrays(int tableArraySize, int /*levelAI*/) {
  tempArraySize = tableArraySize;
  const size_t side = static_cast<size_t>(std::max(0, tableArraySize));
  TempArray_CellInterestingFactor.assign(side * side, 0);
  for (auto& bucket : TempArray_CellsSortByInterestingFactor) bucket = std::vector<Int2>();
}

void VornAI::EnsureTempArrays(int tableArraySize) {
  // A state of another size than the request's (a debug look after a resize) gets fresh scratch.
  if (tableArraySize != tempArraySize) CreateTempArrays(tableArraySize);
}

void VornAI::PublishInterest(const InterestTracker& tracker, const MoveList* restrictedMoveList) {
  const int n = tracker.TableArraySize();
  EnsureTempArrays(n);
  for (auto& bucket : TempArray_CellsSortByInterestingFactor) bucket.clear();
  for (int y = n - 1; y >= 0; --y) {
    for (int x = n - 1; x >= 0; --x) {
      const int f = tracker.Interest(x, y);
      TempArray_CellInterestingFactor[static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)] = f;
      if (f == 0) continue;
      bool excluded = false;
      if (restrictedMoveList)
        for (const FMove& r : *restrictedMoveList) excluded = excluded || (r.Cell.X == x && r.Cell.Y == y);
      if (!excluded)
        TempArray_CellsSortByInterestingFactor[static_cast<size_t>(std::min(f, CELL_MAX_INTERESTING_FACTOR))].emplace_back(x, y);
    }
  }
}

void VornAI::SyncSearchInterest() {
  // Take back what the interest holds beyond the common start of both paths, then place the rest.
  size_t common = 0;
  while (common < interestPath.size() && common < searchPath.size() && interestPath[common] == searchPath[common])
    ++common;
  while (interestPath.size() > common) {
    searchInterest.Remove(interestPath.back().Cell);
    interestPath.pop_back();
  }
  for (size_t i = common; i < searchPath.size(); ++i) {
    searchInterest.Place(searchPath[i].Cell, searchPath[i].Value);
    interestPath.push_back(searchPath[i]);
  }
}

VornAI::MoveList VornAI::GetInterestingPossibleMoves(VornGameState& gameState, int levelAI, int turn,
                                                     bool isThisActPlayerTurn, const MoveList* restrictedMoveList) {
  MoveList result;
  FillInterestingPossibleMoves(gameState, levelAI, turn, isThisActPlayerTurn, restrictedMoveList, result);
  return result;
}

void VornAI::FillInterestingPossibleMoves(VornGameState& gameState, int /*levelAI*/, int /*turn*/,
                                          bool isThisActPlayerTurn, const MoveList* restrictedMoveList,
                                          MoveList& result) {
  result.clear();
  BumpCounter(debug_counterGetPossibleMoves);
  const uint8_t token = isThisActPlayerTurn ? gameState.ActPlayer : static_cast<uint8_t>(3 - gameState.ActPlayer);
  const int n = gameState.TableArraySize;
  EnsureTempArrays(n);
  if (n <= 0) return;
  const bool inSearch = IsSearchState(gameState);

  if (gameState.MoveList.empty()) {
    const int c = n / 2;
    std::fill(TempArray_CellInterestingFactor.begin(), TempArray_CellInterestingFactor.end(), 0);
    for (auto& bucket : TempArray_CellsSortByInterestingFactor) bucket.clear();
    TempArray_CellInterestingFactor[static_cast<size_t>(c) * static_cast<size_t>(n) + static_cast<size_t>(c)] = 1;
    TempArray_CellsSortByInterestingFactor[1].emplace_back(c, c);
    if (inSearch) lastCandidateInSearch = false;
    result.emplace_back(c, c, token);
    BumpCounter(debug_counterSumPossibleMoves, 1);
    return;
  }

  result.reserve(MAX_INTERESTING_POSSIBLE_MOVES_PER_TURN);
  if (inSearch && searchInterestInSync) {
    SyncSearchInterest();
    lastCandidatePath.assign(searchPath.begin(), searchPath.end());
    lastCandidateInSearch = true;
    searchInterest.AppendBest(result, token, restrictedMoveList, MAX_INTERESTING_POSSIBLE_MOVES_PER_TURN);
  } else {
    scratchInterest.Load(gameState);
    PublishInterest(scratchInterest, restrictedMoveList);
    if (inSearch) lastCandidateInSearch = false;
    scratchInterest.AppendBest(result, token, restrictedMoveList, MAX_INTERESTING_POSSIBLE_MOVES_PER_TURN);
  }
  BumpCounter(debug_counterSumPossibleMoves, static_cast<int>(result.size()));
}
