// Color: an RGBA colour as floats 0..1 (tints, vertex colours before packing), with named colours.
#pragma once

#include <algorithm>

// Holds four independent channels that default to opaque white, which leaves a colour unchanged
// when multiplied in as a tint. The channels are not clamped, so a value outside 0..1 is kept
// until something else limits it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }

  static constexpr Color Lerp(Color x, Color y, float t) {
    // Limits t, not the channels: t = 1.5 returns y.
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Works per channel, alpha included, so two half-transparent colours give alpha 0.25.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};
