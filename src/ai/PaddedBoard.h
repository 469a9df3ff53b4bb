// PaddedBoard: a copy of a board's cells with a border of OFF_BOARD cells around it, so that a walk
// along a line stops at the edge without bounds checks. Cells are indexed (Y + 1) * Width + X + 1;
// Step(d, parity) is the index change of one step in direction d from a row of that parity (the
// parity flips with every step that changes the row).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Int2.h"
#include "model/VornGameState.h"

class PaddedBoard {
 public:
  static constexpr uint8_t OFF_BOARD = 3;

  // Sizes the board for N × N cells, all empty.
  void Resize(int tableArraySize);
  // Copies every cell of the position (resizing when its size differs).
  void Load(const VornGameState& gameState);

  int Index(int x, int y) const { return (y + 1) * width + x + 1; }
  int Index(Int2 c) const { return Index(c.X, c.Y); }
  void Set(Int2 c, uint8_t value) { cells[static_cast<size_t>(Index(c))] = value; }
  uint8_t At(int index) const { return cells[static_cast<size_t>(index)]; }
  int Step(int dir, int parity) const { return step[static_cast<size_t>(dir)][static_cast<size_t>(parity)]; }
  // Whether a step in dir changes the row (and so the parity).
  static bool ChangesRow(int dir) { return dir >= 1 && dir <= 4; }
  int TableArraySize() const { return n; }
  int Width() const { return width; }
  size_t CellCount() const { return cells.size(); }

 private:
  int n = -1;
  int width = 0;
  std::vector<uint8_t> cells;
  std::array<std::array<int, 2>, 6> step{};
};
