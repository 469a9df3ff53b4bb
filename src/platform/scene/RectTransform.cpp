// RectTransform: the rectangle arithmetic.
#include "platform/scene/RectTransform.h"

#include "platform/scene/GameObject.h"

// Computes rectangles and placements from the stored anchors, pivot, size delta, anchored
// position, rotation and scale. No rectangle or matrix is cached: each query asks the parent,
// which asks its own, up to the root. The setters for derived values work backwards to the stored
// values that give the requested result. An object's rectangle is expressed in its own space, with
// the pivot at the origin.
Vector2 RectTransform::offsetMin() const {
  return anchoredPositionValue - Vector2::Scale(sizeDeltaValue, pivotValue);
}

// With anchored x 10, size delta 100 and pivot 0.25, offsetMin gives 10 - 25 = -15 and offsetMax
// gives 10 + 75 = 85.
Vector2 RectTransform::offsetMax() const {
  return anchoredPositionValue + Vector2::Scale(sizeDeltaValue, Vector2::one() - pivotValue);
}

// Moves one edge and keeps offsetMax. From -15 and 85 with pivot 0.25, setting 5 makes the offset
// 20, the size delta 80 and the anchored position 10 + 15 = 25; the edges are then 5 and 85.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  SetSizeDelta(sizeDeltaValue - offset);
  SetAnchoredPosition(anchoredPositionValue + Vector2::Scale(offset, Vector2::one() - pivotValue));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  SetSizeDelta(sizeDeltaValue + offset);
  SetAnchoredPosition(anchoredPositionValue + Vector2::Scale(offset, pivotValue));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 parentSize = ParentRect().size();
  int i = static_cast<int>(axis);
  // The anchors already contribute this share of the parent, so only the rest goes into the size
  // delta: parent 200, anchors 0.25 to 0.75 and size 150 give 150 - 100 = 50.
  float span = i == 0 ? parentSize.x * (anchorMaxValue.x - anchorMinValue.x)
                      : parentSize.y * (anchorMaxValue.y - anchorMinValue.y);
  Vector2 delta = sizeDeltaValue;
  (i == 0 ? delta.x : delta.y) = size - span;
  SetSizeDelta(delta);
}

Rect RectTransform::ParentRect() const {
  RectTransform* p = parent();
  return p ? p->rect() : Rect();
}

Rect RectTransform::RectIn(const Rect& pr) const {
  Vector2 size = Vector2::Scale(pr.size(), anchorMaxValue - anchorMinValue) + sizeDeltaValue;
  // Starting at minus pivot times size puts the pivot at zero: size 100 with pivot 0.25 runs from
  // -25 to 75.
  return Rect(-Vector2::Scale(pivotValue, size), size);
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

static Vector2 LocalXY(const RectTransform& t, const Rect& pr) {
  // The reference point lies between the anchors at the pivot's fraction: anchors 0.5 and 1 with
  // pivot 0.5 give 0.75 of the parent's size, measured from its minimum.
  Vector2 ref{t.anchorMin().x + (t.anchorMax().x - t.anchorMin().x) * t.pivot().x,
         t.anchorMin().y + (t.anchorMax().y - t.anchorMin().y) * t.pivot().y};
  return pr.min() + Vector2::Scale(pr.size(), ref) + t.anchoredPosition();
}

Vector3 RectTransform::localPosition() const {
  Vector2 xy = LocalXY(*this, ParentRect());
  return {xy.x, xy.y, positionZ};
}

void RectTransform::SetLocalPosition(Vector3 v) {
  Vector2 now = LocalXY(*this, ParentRect());
  // Anchored and local position differ by an offset that does not depend on the position, so
  // adding the difference is exact up to rounding.
  SetAnchoredPosition(anchoredPositionValue + (Vector2{v.x, v.y} - now));
  SceneVersion::Assign(positionZ, v.z);
}

Matrix2D RectTransform::LocalMatrixIn(const Rect& pr) const {
  return Matrix2D::TRS(LocalXY(*this, pr), rotationZ, {localScaleValue.x, localScaleValue.y});
}

Matrix2D RectTransform::localMatrix() const { return LocalMatrixIn(ParentRect()); }

Matrix2D RectTransform::localToWorldMatrix() const {
  RectTransform* p = parent();
  Matrix2D local = localMatrix();
  // The local matrix stands on the right, so it is applied to a point first and the ancestors'
  // matrices after it.
  return p ? p->localToWorldMatrix() * local : local;
}

Vector3 RectTransform::position() const {
  RectTransform* p = parent();
  Vector3 lp = localPosition();
  if (!p) return lp;
  Vector2 w = p->localToWorldMatrix().MultiplyPoint(lp.xy());
  // Only x and y pass through the parents; z stays the local value, and SetPosition stores it the
  // same way.
  return {w.x, w.y, lp.z};
}

void RectTransform::SetPosition(Vector3 world) {
  RectTransform* p = parent();
  Vector2 local = p ? p->worldToLocalMatrix().MultiplyPoint(world.xy()) : world.xy();
  SetLocalPosition({local.x, local.y, world.z});
}

float RectTransform::rotation() const {
  RectTransform* p = parent();
  return (p ? p->rotation() : 0) + rotationZ;
}

// Multiplies the scales axis by axis and ignores rotation between the levels.
Vector3 RectTransform::lossyScale() const {
  RectTransform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScaleValue) : localScaleValue;
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
  return localToWorldMatrix().MultiplyPoint3(local);
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
  return worldToLocalMatrix().MultiplyPoint3(world);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  Matrix2D m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3(corners[i]);
}

RectTransform* RectTransform::parent() const {
  GameObject* go = gameObject();
  return go && go->parent() ? go->parent()->transform() : nullptr;
}

int RectTransform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

RectTransform* RectTransform::GetChild(int index) const { return gameObject()->GetChild(index)->transform(); }

void RectTransform::SetParent(RectTransform* newParent, bool worldPositionStays) {
  gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

// The first call only records the size and reports no change. Later calls report a difference
// once, since the new size is stored at the same time.
bool RectTransform::TakeDimensionsChange() {
  Vector2 size = rect().size();
  if (!hasLastSize) {
    hasLastSize = true;
    lastSize = size;
    return false;
  }
  if (size == lastSize) return false;
  lastSize = size;
  return true;
}

RectTransform::WorldPlacement RectTransform::GetWorldPlacement() const {
  Vector3 p = position();
  return {p.xy(), p.z, rotation(), lossyScale()};
}

// Turns world values into local ones under the current parent: rotation 30 under 10 becomes 20,
// scale 2 under 4 becomes 0.5. Anchors and size delta are untouched, so a stretched rectangle
// takes its size from the new parent.
void RectTransform::SetWorldPlacement(const WorldPlacement& w) {
  RectTransform* p = parent();
  float parentRotation = p ? p->rotation() : 0;
  Vector3 parentScale = p ? p->lossyScale() : Vector3::one();
  // A parent scale of 0 cannot be divided out, so the world scale is then used as the local one.
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  SetLocalRotation(w.rotation - parentRotation);
  SetLocalScale({div(w.scale.x, parentScale.x), div(w.scale.y, parentScale.y), div(w.scale.z, parentScale.z)});
  SetPosition({w.position.x, w.position.y, w.z});
}
