// MoveObjectAlongPolygon2D: moves a child object (Subject) along the path through the marker objects
// below PointsFolder, gliding or jumping between markers, in order or at random, for Loops laps; then,
// by default, switches its own object off.
#pragma once

#include <cstdint>

#include "platform/scene/RectTransform.h"
#include "toolkit/common/CommonBehaviour.h"
#include "toolkit/graphics/MoveObjectMode.h"
#include "toolkit/graphics/Polygon2D.h"

class MoveObjectAlongPolygon2D : public CommonBehaviour {
 public:
  Ref<RectTransform> Subject;
  float Speed = 1;  // path units per second; negative runs backwards
  int32_t Loops = 1000000;
  int32_t loopIndex = 0;
  bool InactivateOnFinished = true;
  MoveObjectMode MoveMode = MoveObjectMode::Continous;
  Ref<RectTransform> PointsFolder;  // the mover's own transform when empty
  int32_t PointsCount = 0;
  float T = 0;  // distance travelled within the current lap

  // Rebuilds the path from the markers' current places.
  void Refresh();
  // Puts the subject at that fraction (clamped to 0..1) of the path.
  void SetPercent(float percent);
  // After values were changed from outside: restart the lap count and re-measure.
  void OnValidate();

  const Polygon2D& polygon() const { return path; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override { refreshNeeded = true; }
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  static constexpr float MIN_MAGNITUDE = 0.0012f;
  void PlaceSubject(Vector2 p);
  void Advance(float L, int32_t n);

  Polygon2D path;
  bool refreshNeeded = true;
  int32_t prevPointIndex = -1;
};
