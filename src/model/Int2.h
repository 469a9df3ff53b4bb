// Int2: an integer cell coordinate (X column, Y row) or 2-vector, with equality, addition, subtraction,
// division by a scalar (truncating toward zero) and the text form "(X, Y)".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct Int2 {
  int32_t X = 0;
  int32_t Y = 0;

  constexpr Int2() = default;
  constexpr Int2(int32_t x, int32_t y) : X(x), Y(y) {}

  static const Int2 Zero;
  static const Int2 One;

  constexpr bool operator==(const Int2& o) const = default;
  constexpr Int2 operator+(const Int2& o) const { return {X + o.X, Y + o.Y}; }
  constexpr Int2 operator-(const Int2& o) const { return {X - o.X, Y - o.Y}; }
  // C++ integer division already truncates toward zero.
  constexpr Int2 operator/(int32_t d) const { return {X / d, Y / d}; }

  std::string ToString() const;
};

inline constexpr Int2 Int2::Zero{0, 0};
inline constexpr Int2 Int2::One{1, 1};

template <>
struct std::hash<Int2> {
  std::size_t operator()(const Int2& c) const noexcept {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(c.X)) << 32) |
                                 static_cast<uint32_t>(c.Y));
  }
};
