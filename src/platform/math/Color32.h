// Color32: an RGBA colour as bytes, the form vertices carry.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/math/Color.h"

// Converts colours between floats and bytes. Both conversions are implicit, so either type can be
// passed where the other is expected.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

  operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Color32&) const = default;

  static uint8_t ToByte(float v) {
    // Clamping first keeps the cast within a byte: 1.7 gives 255, and 0.5 gives 127.5, rounded to
    // 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  }
};
