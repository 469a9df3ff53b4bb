// ParticleSystemShapeResizer: makes the emitter shape of the particle system on its object cover the
// object's rectangle, whatever its pivot, at creation and whenever the rectangle changes size. The
// particle system works in the object's local units, so the rectangle is measured there.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

class ParticleSystemShapeResizer : public Component {
 public:
  void Resize();
  void Awake() override { Resize(); }
  void OnRectTransformDimensionsChange() override { Resize(); }

 private:
  Vector3 temp[4];  // the rectangle's corners, reused
};
