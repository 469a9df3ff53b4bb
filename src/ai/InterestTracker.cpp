// InterestTracker: the walks that make interest, their upkeep around a changed cell, and the ordering.
#include "ai/InterestTracker.h"

#include <algorithm>
#include <bit>

namespace {

// Gives empty cells a number for how strongly the runs of tokens around them point at them, and
// lists cells by that number. Contribute holds the one rule: sign +1 credits a walk, and -1
// withdraws the same amounts as long as the board along the walk is unchanged. Place and Remove
// therefore withdraw the affected walks, change the board and credit them again. Add applies each
// amount and keeps the bucket masks in step for AppendBest.
bool IsToken(uint8_t v) { return v == 1 || v == 2; }
// 1 when a step in dir flips the row's parity, ready to be XORed into it.
int Flip(int dir) { return PaddedBoard::ChangesRow(dir) ? 1 : 0; }

}  // namespace

void InterestTracker::Resize(int tableArraySize) {
  n = tableArraySize;
  board.Resize(n);
  interest.assign(board.CellCount(), 0);
  // A row's cells and the set of used rows must each fit in one 64-bit word.
  masks = n <= 64;
  bucketRows.assign(static_cast<size_t>(MAX_BUCKET + 1) * static_cast<size_t>(std::max(n, 0)), 0);
  bucketRowsUsed.fill(0);
  cellX.assign(board.CellCount(), 0);
  cellY.assign(board.CellCount(), 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      cellX[static_cast<size_t>(board.Index(x, y))] = static_cast<int16_t>(x);
      cellY[static_cast<size_t>(board.Index(x, y))] = static_cast<int16_t>(y);
    }
  walks.reserve(static_cast<size_t>(6 * (n + 2)));
}

void InterestTracker::Load(const VornGameState& gameState) {
  if (gameState.TableArraySize != n) {
    Resize(gameState.TableArraySize);
  } else {
    std::fill(interest.begin(), interest.end(), 0);
    std::fill(bucketRows.begin(), bucketRows.end(), 0);
    bucketRowsUsed.fill(0);
  }
  // The whole board comes first, because each walk reads the cells around its token.
  board.Load(gameState);
  for (const FMove& m : gameState.MoveList) {
    if (!IsToken(m.Value)) continue;
    const int from = board.Index(m.Cell);
    for (int d = 0; d < 6; ++d) Contribute(from, m.Cell.Y & 1, d, m.Value, +1);
  }
}

void InterestTracker::Place(Int2 cell, uint8_t value) {
  const int index = board.Index(cell);
  const int parity = cell.Y & 1;
  walks.clear();
  CollectWalksThrough(index, parity);
  // Must run before the cell is set, while the walks still see what they were credited for. It
  // also takes the cell's own interest back to 0, so AppendBest does not offer it once occupied.
  for (const Walk& w : walks) Contribute(w.From, w.Parity, w.Dir, board.At(w.From), -1);
  board.Set(cell, value);
  for (const Walk& w : walks) Contribute(w.From, w.Parity, w.Dir, board.At(w.From), +1);
  if (IsToken(value))
    for (int d = 0; d < 6; ++d) Contribute(index, parity, d, value, +1);
}

void InterestTracker::Remove(Int2 cell) {
  const int index = board.Index(cell);
  const int parity = cell.Y & 1;
  const uint8_t value = board.At(index);
  walks.clear();
  CollectWalksThrough(index, parity);
  for (const Walk& w : walks) Contribute(w.From, w.Parity, w.Dir, board.At(w.From), -1);
  if (IsToken(value))
    for (int d = 0; d < 6; ++d) Contribute(index, parity, d, value, -1);
  board.Set(cell, 0);
  for (const Walk& w : walks) Contribute(w.From, w.Parity, w.Dir, board.At(w.From), +1);
}

// The changed cell itself is not read, so the list holds both before and after the change.
void InterestTracker::CollectWalksThrough(int index, int parity) {
  // A walk in direction d reaches the cell when the cells before it are its token's run, or that run
  // and then one empty cell (the cell is then the one beyond). Search backwards, against d.
  for (int d = 0; d < 6; ++d) {
    const int back = 5 - d;
    const int flip = Flip(d);
    int k = index + board.Step(back, parity);
    int pk = parity ^ flip;
    uint8_t v = board.At(k);
    if (v == 0) {
      k += board.Step(back, pk);
      pk ^= flip;
      v = board.At(k);
    }
    if (!IsToken(v)) continue;
    // Each token of the run has its own walk in d that reaches the cell, so all of them are
    // recorded.
    while (board.At(k) == v) {
      walks.push_back({k, pk, d});
      k += board.Step(back, pk);
      pk ^= flip;
    }
  }
}

// Take three tokens in a row with two empty cells after them: the walks from the far, middle and
// near token add 3, 2 and 1 to the first empty cell, 6 in all, and the first two add 2 each to the
// cell beyond.
void InterestTracker::Contribute(int from, int parity, int dir, uint8_t v, int sign) {
  const uint8_t other = static_cast<uint8_t>(3 - v);
  const int flip = Flip(dir);
  int i = from, p = parity, r = 0;
  uint8_t c;
  // Pass over the run of v; the first other cell ends the walk.
  for (;;) {
    i += board.Step(dir, p);
    p ^= flip;
    c = board.At(i);
    if (c != v) break;
    ++r;
  }
  if (c == PaddedBoard::OFF_BOARD || c == other) return;
  Add(i, sign * (r + 1));
  // By now p is the parity of the row of i, as the step needs.
  const int f = i + board.Step(dir, p);
  const uint8_t cf = board.At(f);
  if (cf == PaddedBoard::OFF_BOARD) return;
  if (cf == v) {
    Add(i, sign);  // a gap inside a line
  } else if ((r == 1 || r == 2) && cf == 0) {
    Add(f, 2 * sign);
  }
}

void InterestTracker::Add(int index, int amount) {
  int& v = interest[static_cast<size_t>(index)];
  // Values from 24 up share a bucket, so a rise from 25 to 27 moves nothing.
  const int from = std::min(v, MAX_BUCKET);
  v += amount;
  const int to = std::min(v, MAX_BUCKET);
  if (masks && from != to) MoveBucket(index, from, to);
}

void InterestTracker::MoveBucket(int index, int from, int to) {
  const int x = cellX[static_cast<size_t>(index)], y = cellY[static_cast<size_t>(index)];
  const uint64_t bit = uint64_t{1} << x;
  if (from > 0) {
    uint64_t& row = bucketRows[static_cast<size_t>(from * n + y)];
    row &= ~bit;
    if (row == 0) bucketRowsUsed[static_cast<size_t>(from)] &= ~(uint64_t{1} << y);
  }
  if (to > 0) {
    bucketRows[static_cast<size_t>(to * n + y)] |= bit;
    bucketRowsUsed[static_cast<size_t>(to)] |= uint64_t{1} << y;
  }
}

bool InterestTracker::IsRestricted(const std::vector<FMove>* restricted, int x, int y) const {
  if (!restricted) return false;
  for (const FMove& r : *restricted)
    if (r.Cell.X == x && r.Cell.Y == y) return true;
  return false;
}

void InterestTracker::AppendBest(std::vector<FMove>& result, uint8_t token, const std::vector<FMove>* restricted,
                                 size_t cap) const {
  // The equality tests below would miss a list that came in already longer than cap.
  if (result.size() >= cap) return;
  // Bucket 0 is not visited, so cells without interest are not offered.
  for (int b = MAX_BUCKET; b >= 1; --b) {
    if (masks) {
      // Taking the lowest set bit first gives lower Y, then lower X, the same order as the scan
      // below.
      for (uint64_t rows = bucketRowsUsed[static_cast<size_t>(b)]; rows; rows &= rows - 1) {
        const int y = std::countr_zero(rows);
        for (uint64_t bits = bucketRows[static_cast<size_t>(b * n + y)]; bits; bits &= bits - 1) {
          const int x = std::countr_zero(bits);
          if (IsRestricted(restricted, x, y)) continue;
          result.emplace_back(x, y, token);
          if (result.size() == cap) return;
        }
      }
    } else {
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          if (std::min(Interest(x, y), MAX_BUCKET) != b || IsRestricted(restricted, x, y)) continue;
          result.emplace_back(x, y, token);
          if (result.size() == cap) return;
        }
    }
  }
}
