// Vector2: a 2D point or direction in canvas or screen units, with the usual arithmetic.
#pragma once

#include <cmath>

// A plain pair of floats handled by value: the arithmetic operators return new vectors, and only
// the compound assignments change the object they are called on.
struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Comparing this with a squared limit avoids the square root, as the capped SmoothDamp does.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not clamped, unlike in Color::Lerp: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Division by zero is not caught and gives infinities or NaN, so callers test the divisor first.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, with no tolerance for rounding.
  constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
