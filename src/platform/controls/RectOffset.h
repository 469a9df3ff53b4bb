// RectOffset: padding inside a rectangle, in canvas units.
#pragma once

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;

  constexpr RectOffset() = default;
  constexpr RectOffset(int left, int right, int top, int bottom) : left(left), right(right), top(top), bottom(bottom) {}
  constexpr int horizontal() const { return left + right; }
  constexpr int vertical() const { return top + bottom; }
};
