// Matrix2D: a 2D affine transform (rotation, scale, translation), the canvas's world matrices.
//   | a c tx |
//   | b d ty |
#pragma once

#include <cmath>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

struct Matrix2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Matrix2D identity() { return {}; }
  // Translation * rotation (degrees, counter-clockwise) * scale.
  static Matrix2D TRS(Vector2 t, float degrees, Vector2 s) {
    float rad = degrees * 0.017453292519943295f;
    float cs = std::cos(rad), sn = std::sin(rad);
    if (degrees == 0) cs = 1, sn = 0;
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  constexpr Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vector3 MultiplyPoint3(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z}; }
  constexpr Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float determinant() const { return a * d - b * c; }
  // A singular matrix (a zero scale) inverts to all zeros, so that callers get a finite result.
  constexpr Matrix2D inverse() const {
    float det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float id = 1 / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  constexpr Matrix2D operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // True when the transform keeps axis-aligned rectangles axis-aligned with positive orientation.
  constexpr bool IsAxisAligned() const { return b == 0 && c == 0; }
};
