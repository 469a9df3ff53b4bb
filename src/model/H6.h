// H6: one direction's step. DX[0] is the X change when leaving an even row, DX[1] when leaving an odd
// row (odd rows lie half a cell further right); DY is the Y change.
#pragma once

#include <array>

struct H6 {
  std::array<int, 2> DX{};
  int DY = 0;

  constexpr H6() = default;
  constexpr H6(int dx0, int dx1, int dy) : DX{dx0, dx1}, DY(dy) {}
};
