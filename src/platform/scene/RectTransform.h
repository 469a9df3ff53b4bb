// RectTransform: the placement of every scene object on the canvas. A rectangle given by anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own), an anchored position (pivot
// relative to the anchor reference point) and a size delta (size minus the anchors' span), plus local
// scale and rotation about the screen's normal (Z, degrees, counter-clockwise). World space of a
// screen-space canvas is screen pixels with the origin at the lower left.
//
// localPosition = parentRect.min + parentRect.size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// rect          = (-pivot * size, size) with size = parentRect.size * (anchorMax - anchorMin) + sizeDelta
// local matrix  = translate(localPosition) * rotate(z) * scale(localScale)
// Values are computed from the parent on demand; nothing is cached but the last size for the
// OnRectTransformDimensionsChange hook.
#pragma once

#include "platform/math/Matrix2D.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneVersion.h"

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMinValue; }
  void SetAnchorMin(Vector2 v) { SceneVersion::Assign(anchorMinValue, v); }
  Vector2 anchorMax() const { return anchorMaxValue; }
  void SetAnchorMax(Vector2 v) { SceneVersion::Assign(anchorMaxValue, v); }
  void SetAnchors(Vector2 min, Vector2 max) {
    SceneVersion::Assign(anchorMinValue, min);
    SceneVersion::Assign(anchorMaxValue, max);
  }
  Vector2 pivot() const { return pivotValue; }
  void SetPivot(Vector2 v) { SceneVersion::Assign(pivotValue, v); }
  Vector2 anchoredPosition() const { return anchoredPositionValue; }
  void SetAnchoredPosition(Vector2 v) { SceneVersion::Assign(anchoredPositionValue, v); }
  Vector2 sizeDelta() const { return sizeDeltaValue; }
  void SetSizeDelta(Vector2 v) { SceneVersion::Assign(sizeDeltaValue, v); }
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  // Sets the size along one axis, keeping anchors and pivot: sizeDelta = size - parent span.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 v);
  Vector3 localScale() const { return localScaleValue; }
  void SetLocalScale(Vector3 v) { SceneVersion::Assign(localScaleValue, v); }
  // Rotation about Z in degrees.
  float localRotation() const { return rotationZ; }
  void SetLocalRotation(float degrees) { SceneVersion::Assign(rotationZ, degrees); }
  Vector3 localEulerAngles() const { return {0, 0, rotationZ}; }
  void SetLocalEulerAngles(Vector3 e) { SceneVersion::Assign(rotationZ, e.z); }

  // The rectangle in local space (origin at the pivot).
  Rect rect() const;
  Matrix2D localMatrix() const;
  Matrix2D localToWorldMatrix() const;
  Matrix2D worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  // World position of the pivot.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  // World rotation about Z, degrees.
  float rotation() const;
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // Hierarchy, as on the object.
  RectTransform* parent() const;
  int childCount() const;
  RectTransform* GetChild(int index) const;
  void SetParent(RectTransform* newParent, bool worldPositionStays = true);

  // Engine internals.
  Rect ParentRect() const;
  Rect RectIn(const Rect& parentRect) const;
  Matrix2D LocalMatrixIn(const Rect& parentRect) const;
  // True when the size differs from the one seen at the previous call (the first call only records).
  bool TakeDimensionsChange();
  struct WorldPlacement {
    Vector2 position;
    float z = 0;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
  };
  WorldPlacement GetWorldPlacement() const;
  void SetWorldPlacement(const WorldPlacement& p);

 private:
  Vector2 anchorMinValue{0.5f, 0.5f};
  Vector2 anchorMaxValue{0.5f, 0.5f};
  Vector2 pivotValue{0.5f, 0.5f};
  Vector2 anchoredPositionValue{0, 0};
  Vector2 sizeDeltaValue{100, 100};
  float positionZ = 0;
  Vector3 localScaleValue{1, 1, 1};
  float rotationZ = 0;
  bool hasLastSize = false;
  Vector2 lastSize;
};
