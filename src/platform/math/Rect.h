// Rect: an axis-aligned rectangle given by its minimum corner and its size (y grows upwards).
#pragma once

#include "platform/math/Vector2.h"

// Stores one corner and the size, and derives the far edges and the centre on each call, so
// changing x or y moves the rectangle without resizing it. Sizes are not checked: with a zero or
// negative width or height, Contains is false for every point.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : x(x), y(y), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    // Edges 2, 3, 10, 5 give a size of 8 by 2.
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }

  // Minimum edges closed, maximum edges open.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    // The comparisons are strict, so rectangles that only share an edge, such as x 0..10 and
    // 10..20, do not overlap.
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};
