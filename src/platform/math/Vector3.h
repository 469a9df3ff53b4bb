// Vector3: a 3D point or scale; the canvas is flat, so z is carried but never drawn.
#pragma once

#include <cmath>

#include "platform/math/Vector2.h"

// Three floats that convert implicitly from and to Vector2, so flat code can pass either type. The
// trip through Vector2 loses z: (3, 4, 5) becomes (3, 4) and comes back as (3, 4, 0).
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }

  constexpr Vector2 xy() const { return {x, y}; }
  constexpr operator Vector2() const { return {x, y}; }
  // Counts z, so (2, 3, 6) has length 7, while its Vector2 form is shorter.
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  // z takes part here as well: two points at the same place on the canvas but with different z are
  // unequal.
  constexpr bool operator==(const Vector3&) const = default;
};
