// RailMesh: the tiled rail's mesh, a rectangular ring between a rectangle and an inner rectangle inset by
// two offsets, as 8 vertices and 8 triangles whose texture coordinates follow the vertices' screen
// positions (the texture repeats every uvRect width x height pixels). TableRail builds its graphic's
// mesh with it.
#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/math/Matrix2D.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIVertex.h"

class RailMesh {
 public:
  static constexpr int VERTEX_COUNT = 8;
  // Left side, top, right side, bottom; vertices 0-3 are the outer corners clockwise from lower left,
  // 4-7 the inner ones in the same order.
  static constexpr std::array<int, 24> triangleIndices = {0, 1, 4, 4, 1, 5, 5, 1, 2, 2, 6, 5,
                                                          7, 6, 2, 3, 7, 2, 3, 0, 4, 3, 4, 7};

  // Where the graphic lies on screen when its mesh is built.
  struct Placement {
    Matrix2D localToWorld;
    Vector2 worldPosition;
    Vector2 lossyScale;
  };

  // Nearly zero sizes are pushed to +-0.0002 so that the texture coordinates never divide by zero.
  static Rect GuardUVRect(Rect value);
  // The 8 local corner points of the ring.
  static std::array<Vector2, VERTEX_COUNT> Corners(const Rect& r, Vector2 offsetMin, Vector2 offsetMax);
  // A vertex at a screen position: back to the graphic's space, texture laid out in screen pixels.
  static UIVertex CreateUIVertex(Color color, Vector2 screenPosition, const Placement& placement, const Rect& uvRect);
  // All 8 vertices, into reused storage.
  static void Build(const Rect& r, Vector2 offsetMin, Vector2 offsetMax, Color color, const Placement& placement,
                    const Rect& uvRect, std::array<UIVertex, VERTEX_COUNT>& out);
};
