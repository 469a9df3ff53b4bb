// VornAI's candidate moves: every token raises the interest of the empty cells at the ends of its runs,
// and the most interesting cells (at most 21) are examined first.
#include <algorithm>
#include <bit>

#include "ai/StatCounter.h"
#include "ai/VornAI.h"

void VornAI::CreateTempArrays(int tableArraySize, int /*levelAI*/) {
  tempArraySize = tableArraySize;
  const size_t cells = static_cast<size_t>(std::max(0, tableArraySize)) * static_cast<size_t>(std::max(0, tableArraySize));
  TempArray_CellInterestingFactor.assign(cells, 0);
  // Reserved once per request so that filling the buckets never allocates inside the search.
  for (auto& bucket : TempArray_CellsSortByInterestingFactor) {
    bucket = std::vector<Int2>();
    bucket.reserve(cells);
  }
  const size_t padded = static_cast<size_t>(tableArraySize + 2) * static_cast<size_t>(tableArraySize + 2);
  interestPadded.assign(padded, 0);
  touched.clear();
  touched.reserve(cells);
  touchedRows.assign(static_cast<size_t>(std::max(0, tableArraySize)), 0);
}

void VornAI::EnsureTempArrays(int tableArraySize) {
  // A state of another size than the request's (a debug look after a resize) gets fresh scratch.
  if (tableArraySize != tempArraySize) CreateTempArrays(tableArraySize);
}

void VornAI::ClearInterest() {
  const int w = tempArraySize + 2;
  for (int index : touched) {
    interestPadded[static_cast<size_t>(index)] = 0;
    const int x = index % w - 1, y = index / w - 1;
    TempArray_CellInterestingFactor[static_cast<size_t>(y) * static_cast<size_t>(tempArraySize) + static_cast<size_t>(x)] = 0;
    touchedRows[static_cast<size_t>(y)] = 0;
  }
  touched.clear();
}

void VornAI::AddInterest(int index, int amount) {
  int& v = interestPadded[static_cast<size_t>(index)];
  if (v == 0) touched.push_back(index);
  v += amount;
}

void VornAI::CollectInterest(const PaddedBoard& board, const VornGameState& gameState) {
  for (const FMove& m : gameState.MoveList) {
    const uint8_t v = m.Value;
    if (v != 1 && v != 2) continue;
    const uint8_t other = static_cast<uint8_t>(3 - v);
    const int from = board.Index(m.Cell);
    const int fromParity = m.Cell.Y & 1;
    for (int d = 0; d < 6; ++d) {
      const int flip = PaddedBoard::ChangesRow(d) ? 1 : 0;
      int i = from, parity = fromParity, r = 0;
      uint8_t c;
      // Pass over the run of v; the first other cell ends the walk.
      for (;;) {
        i += board.Step(d, parity);
        parity ^= flip;
        c = board.At(i);
        if (c != v) break;
        ++r;
      }
      if (c == PaddedBoard::OFF_BOARD || c == other) continue;
      AddInterest(i, r + 1);
      const int f = i + board.Step(d, parity);
      const uint8_t cf = board.At(f);
      if (cf == PaddedBoard::OFF_BOARD) continue;
      if (cf == v) {
        AddInterest(i, 1);  // a gap inside a line
      } else if ((r == 1 || r == 2) && cf == 0) {
        AddInterest(f, 2);
      }
    }
  }
}

VornAI::MoveList VornAI::GetInterestingPossibleMoves(VornGameState& gameState, int /*levelAI*/, int /*turn*/,
                                                     bool isThisActPlayerTurn, const MoveList* restrictedMoveList) {
  MoveList result;
  BumpCounter(debug_counterGetPossibleMoves);
  const uint8_t token = isThisActPlayerTurn ? gameState.ActPlayer : static_cast<uint8_t>(3 - gameState.ActPlayer);
  const int n = gameState.TableArraySize;
  EnsureTempArrays(n);
  ClearInterest();
  if (n <= 0) return result;

  if (gameState.MoveList.empty()) {
    const int c = n / 2;
    const int index = (c + 1) * (n + 2) + c + 1;
    AddInterest(index, 1);
    TempArray_CellInterestingFactor[static_cast<size_t>(c) * static_cast<size_t>(n) + static_cast<size_t>(c)] = 1;
    result.emplace_back(c, c, token);
    BumpCounter(debug_counterSumPossibleMoves, 1);
    return result;
  }

  const PaddedBoard* board = &searchBoard;
  if (!IsSearchState(gameState)) {
    scratchBoard.Load(gameState);
    board = &scratchBoard;
  }
  CollectInterest(*board, gameState);

  // Publish the values and list the cells by row (lower Y first), then by X.
  const int w = n + 2;
  const bool rowMasks = n <= 64;
  for (int index : touched) {
    const int x = index % w - 1, y = index / w - 1;
    TempArray_CellInterestingFactor[static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)] =
        interestPadded[static_cast<size_t>(index)];
    if (rowMasks) touchedRows[static_cast<size_t>(y)] |= uint64_t{1} << x;
  }
  auto isRestricted = [&](int x, int y) {
    if (!restrictedMoveList) return false;
    for (const FMove& r : *restrictedMoveList)
      if (r.Cell.X == x && r.Cell.Y == y) return true;
    return false;
  };
  for (auto& bucket : TempArray_CellsSortByInterestingFactor) bucket.clear();
  auto bucketCell = [&](int x, int y) {
    if (isRestricted(x, y)) return;
    const int v = interestPadded[static_cast<size_t>((y + 1) * w + x + 1)];
    TempArray_CellsSortByInterestingFactor[static_cast<size_t>(std::min(v, CELL_MAX_INTERESTING_FACTOR))].emplace_back(x, y);
  };
  if (rowMasks) {
    for (int y = 0; y < n; ++y)
      for (uint64_t bits = touchedRows[static_cast<size_t>(y)]; bits; bits &= bits - 1)
        bucketCell(std::countr_zero(bits), y);
  } else {
    std::sort(touched.begin(), touched.end());
    for (int index : touched) bucketCell(index % w - 1, index / w - 1);
  }

  result.reserve(MAX_INTERESTING_POSSIBLE_MOVES_PER_TURN);
  const size_t cap = MAX_INTERESTING_POSSIBLE_MOVES_PER_TURN;
  for (int b = CELL_MAX_INTERESTING_FACTOR; b >= 1 && result.size() < cap; --b) {
    for (const Int2& cell : TempArray_CellsSortByInterestingFactor[static_cast<size_t>(b)]) {
      result.emplace_back(cell, token);
      if (result.size() == cap) break;
    }
  }
  BumpCounter(debug_counterSumPossibleMoves, static_cast<int>(result.size()));
  return result;
}
