// FMove: one placed token, a cell and its value (1 player 1, 2 player 2). FMove::Empty (cell (0, 0),
// value 0) stands for no move: a cancelled search or a cleared result.
#pragma once

#include <cstdint>
#include <string>

#include "model/Int2.h"

struct FMove {
  Int2 Cell;
  uint8_t Value = 0;

  constexpr FMove() = default;
  constexpr FMove(int32_t x, int32_t y, uint8_t value) : Cell(x, y), Value(value) {}
  constexpr FMove(Int2 cell, uint8_t value) : Cell(cell), Value(value) {}

  static const FMove Empty;

  constexpr bool operator==(const FMove& o) const = default;

  // "x:07 y:12 value:1", for log lines.
  std::string ToString() const;
};

inline constexpr FMove FMove::Empty{0, 0, 0};
