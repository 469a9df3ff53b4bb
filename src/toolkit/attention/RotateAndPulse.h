// RotateAndPulse: turns its object slowly about its own z axis and lets its size breathe toward random
// targets between MinScale and MaxScale, smoothly (a new target only once the size came close).
#pragma once

#include "toolkit/common/CommonBehaviour.h"

class RotateAndPulse : public CommonBehaviour {
 public:
  bool PreviewInEditMode = true;
  bool Rotate = true;
  float RotationSpeed = 4;  // degrees per second
  bool Pulse = true;
  float MinScale = 1;
  float MaxScale = 2;
  float ScaleSmoothTime = 0.5f;

  void Awake() override { targetScale = MinScale; }
  void Update() override;
  // After values were changed from outside: back to no rotation and scale 1 for the preview.
  void OnValidate();

  float TargetScale() const { return targetScale; }

 private:
  static constexpr float NEW_TARGET_DISTANCE = 0.05f;
  float targetScale = 1;
  float scaleVelocity = 0;
};
