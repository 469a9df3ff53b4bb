// AnchorZoom: zoom that keeps the anchor point.
#include "screen/AnchorZoom.h"

#include "platform/scene/RectTransform.h"

// Moving the pivot onto the anchor point, scaling about it and moving the pivot back, as the zoom is
// usually described, comes down to this: the anchor point is the rectangle's local point -A / s
// (A the anchored position, s the old scale), so with the new scale z it stays on the anchor point
// when the anchored position becomes A * z / s.
void AnchorZoom::SetZoom(RectTransform& t, float zoom) {
  const Vector3 s = t.localScale();
  const Vector2 a = t.anchoredPosition();
  // A zero scale leaves no point to keep; the rectangle is then scaled about its anchor point.
  const float fx = s.x != 0 ? zoom / s.x : 0;
  const float fy = s.y != 0 ? zoom / s.y : 0;
  t.SetLocalScale({zoom, zoom, 0});
  t.SetAnchoredPosition({a.x * fx, a.y * fy});
}
