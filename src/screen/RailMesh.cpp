// RailMesh: ring corners and screen-laid texture coordinates.
#include "screen/RailMesh.h"

namespace {
constexpr float NEAR_ZERO = 0.0001f;
constexpr float SAFE_SIZE = 0.0002f;

// Keeps the sign, because a negative size mirrors the texture: 0 and 0.00005 become 0.0002,
// -0.00005 becomes -0.0002, and 0.5 passes unchanged.
float Guard(float v) {
  if (v >= 0 && v < NEAR_ZERO) return SAFE_SIZE;
  if (v < 0 && v >= -NEAR_ZERO) return -SAFE_SIZE;
  return v;
}
}  // namespace

Rect RailMesh::GuardUVRect(Rect value) {
  value.width = Guard(value.width);
  value.height = Guard(value.height);
  return value;
}

// The offsets are not clamped: a 400 x 300 rectangle at the origin with offsets of 100 has its
// inner corners from (100, 100) to (300, 200), but offsets larger together than the rectangle make
// the inner edges cross.
std::array<Vector2, RailMesh::VERTEX_COUNT> RailMesh::Corners(const Rect& r, Vector2 offsetMin, Vector2 offsetMax) {
  const float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
  const float ix0 = x0 + offsetMin.x, iy0 = y0 + offsetMin.y, ix1 = x1 - offsetMax.x, iy1 = y1 - offsetMax.y;
  return {Vector2{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {ix0, iy0}, {ix0, iy1}, {ix1, iy1}, {ix1, iy0}};
}

UIVertex RailMesh::CreateUIVertex(Color color, Vector2 screenPosition, const Placement& placement,
                                    const Rect& uvRect) {
  UIVertex v;
  const Vector2 local = screenPosition - placement.worldPosition;
  // Undoes localToWorld by shift and scale alone, which matches only an unrotated transform; both
  // scale parts must be non-zero.
  v.position = {local.x / placement.lossyScale.x, local.y / placement.lossyScale.y, 0};
  v.color = Color32(color);
  // With uvRect (0, 0, 300, 300) a screen x of 450 gives 1.5, the middle of the second repeat.
  v.uv0 = {(uvRect.x + screenPosition.x) / uvRect.width, (uvRect.y + screenPosition.y) / uvRect.height};
  return v;
}

void RailMesh::Build(const Rect& r, Vector2 offsetMin, Vector2 offsetMax, Color color, const Placement& placement,
                     const Rect& uvRect, std::array<UIVertex, VERTEX_COUNT>& out) {
  const auto corners = Corners(r, offsetMin, offsetMax);
  for (int i = 0; i < VERTEX_COUNT; ++i)
    out[i] = CreateUIVertex(color, placement.localToWorld.MultiplyPoint(corners[i]), placement, uvRect);
}
