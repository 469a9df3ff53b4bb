// PolygonClipper: cuts triangles for drawing. SDL_RenderGeometry refuses a whole call when one UV lies
// outside 0..1, so a triangle whose UVs cross tile borders is split into pieces that each lie in one
// tile: for repeating textures their UVs are brought back to 0..1, for clamped ones the pieces beyond
// the texture take its edge (as a clamping sampler would). Masks: pieces are clipped to a screen
// rectangle. Positions, colours and UVs are interpolated along cut edges. Works on small fixed
// arrays: no allocation.
#pragma once

#include "platform/math/Rect.h"

struct ClipVertex {
  float x, y;        // screen, origin lower left
  float r, g, b, a;  // 0..255
  float u, v;        // texture coordinates, v upwards
};

struct ClipPolygon {
  static constexpr int MAX = 24;
  ClipVertex v[MAX];
  int count = 0;
};

class PolygonClipper {
 public:
  enum Field { X = 0, Y = 1, U = 6, V = 7 };
  // Keeps the part of poly with field >= bound (keepAbove) or <= bound.
  static void ClipAgainst(const ClipPolygon& in, ClipPolygon& out, Field field, float bound, bool keepAbove);
  static void ClipToRect(const ClipPolygon& in, ClipPolygon& out, const Rect& r);
  // Calls emit(piece) for each tile piece of the shape (a convex polygon), UVs made tile-local (repeat)
  // or held at the texture's edge (clampToEdge); either way every UV of a piece lies in 0..1. A
  // rectangle whose UVs follow its axes is cut into rectangles.
  template <class Emit>
  static void SplitByTiles(const ClipPolygon& shape, Emit&& emit, bool clampToEdge = false);
  template <class Emit>
  static void SplitByTiles(const ClipVertex tri[3], Emit&& emit, bool clampToEdge = false) {
    ClipPolygon shape;
    shape.count = 3;
    for (int k = 0; k < 3; ++k) shape.v[k] = tri[k];
    SplitByTiles(shape, emit, clampToEdge);
  }
};

#include <cmath>

template <class Emit>
void PolygonClipper::SplitByTiles(const ClipPolygon& shape, Emit&& emit, bool clampToEdge) {
  constexpr float EPS = 1e-4f;
  float u0 = shape.v[0].u, u1 = u0, v0 = shape.v[0].v, v1 = v0;
  for (int k = 1; k < shape.count; ++k) {
    u0 = std::fmin(u0, shape.v[k].u), u1 = std::fmax(u1, shape.v[k].u);
    v0 = std::fmin(v0, shape.v[k].v), v1 = std::fmax(v1, shape.v[k].v);
  }
  int i0 = static_cast<int>(std::floor(u0 + EPS)), i1 = static_cast<int>(std::ceil(u1 - EPS)) - 1;
  int j0 = static_cast<int>(std::floor(v0 + EPS)), j1 = static_cast<int>(std::ceil(v1 - EPS)) - 1;
  if (i1 < i0) i1 = i0;
  if (j1 < j0) j1 = j0;
  const ClipPolygon& base = shape;
  ClipPolygon a, b;
  for (int i = i0; i <= i1; ++i) {
    const ClipPolygon* col = &base;
    if (i0 != i1) {
      ClipAgainst(base, a, U, static_cast<float>(i), true);
      ClipAgainst(a, b, U, static_cast<float>(i + 1), false);
      col = &b;
      if (col->count < 3) continue;
    }
    ClipPolygon colCopy = *col;
    for (int j = j0; j <= j1; ++j) {
      ClipPolygon piece;
      if (j0 != j1) {
        ClipPolygon t;
        ClipAgainst(colCopy, t, V, static_cast<float>(j), true);
        ClipAgainst(t, piece, V, static_cast<float>(j + 1), false);
        if (piece.count < 3) continue;
      } else {
        piece = colCopy;
      }
      // Cut points carry rounding errors of the interpolation; 0..1 is held exactly.
      for (int k = 0; k < piece.count; ++k) {
        float u = clampToEdge ? piece.v[k].u : piece.v[k].u - static_cast<float>(i);
        float v = clampToEdge ? piece.v[k].v : piece.v[k].v - static_cast<float>(j);
        piece.v[k].u = u < 0 ? 0 : (u > 1 ? 1 : u);
        piece.v[k].v = v < 0 ? 0 : (v > 1 ? 1 : v);
      }
      emit(piece);
    }
  }
}
