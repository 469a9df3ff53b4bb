// InterestTracker: the interest of every cell for the candidate moves (each token, walking each of the six
// directions over its own run, raises the empty cell that ends the run and sometimes the cell beyond), and
// the cells ordered by it. Load() computes it for a position; Place() and Remove() keep it up to date as
// the search changes its copy: only the walks that pass through the changed cell are redone. The
// ordering (higher interest first, 24 and above equal, then lower Y, then lower X) is kept in bit masks
// per interest value on boards up to 64 wide, and found by a scan on larger ones.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ai/PaddedBoard.h"
#include "model/FMove.h"
#include "model/VornGameState.h"

class InterestTracker {
 public:
  static constexpr int MAX_BUCKET = 24;

  void Load(const VornGameState& gameState);
  // The cell was empty and now holds value (1 or 2).
  void Place(Int2 cell, uint8_t value);
  // The cell's token is taken back.
  void Remove(Int2 cell);

  int Interest(int x, int y) const { return interest[static_cast<size_t>(board.Index(x, y))]; }
  int TableArraySize() const { return n; }
  // Appends (cell, token) for the most interesting cells not on restricted, best first, until the
  // list holds cap moves.
  void AppendBest(std::vector<FMove>& result, uint8_t token, const std::vector<FMove>* restricted, size_t cap) const;

 private:
  struct Walk {
    int From;
    int Parity;
    int Dir;
  };

  int n = -1;
  bool masks = false;
  PaddedBoard board;
  std::vector<int> interest;  // by bordered index
  // Per interest value 1..24 (24: 24 or more): the cells by row as X bits, and the rows holding any.
  std::vector<uint64_t> bucketRows;  // [bucket * n + y]
  std::array<uint64_t, MAX_BUCKET + 1> bucketRowsUsed{};
  std::vector<Walk> walks;  // scratch of Place and Remove
  std::vector<int16_t> cellX, cellY;  // by bordered index

  void Resize(int tableArraySize);
  void Add(int index, int amount);
  void MoveBucket(int index, int from, int to);
  // Applies sign times the interest that a token of value v at from gives walking in dir.
  void Contribute(int from, int parity, int dir, uint8_t v, int sign);
  // The walks of other tokens that pass through or stop at the cell (their result depends on it).
  void CollectWalksThrough(int index, int parity);
  bool IsRestricted(const std::vector<FMove>* restricted, int x, int y) const;
};
