// RotateAndPulse: rotation and the smoothed pulse.
#include "toolkit/attention/RotateAndPulse.h"

#include <cmath>

#include "platform/time/Time.h"
#include "toolkit/common/CommonMath.h"

// Turns the object by speed times frame time and damps its scale toward targetScale, with
// scaleVelocity carrying the motion between frames.
void RotateAndPulse::Update() {
  const float dt = Time::deltaTime();
  RectTransform* t = transform();
  if (Rotate) t->SetLocalRotation(t->localRotation() + RotationSpeed * dt);
  if (Pulse) {
    const float s = CommonMath::SmoothDamp(t->localScale().x, targetScale, scaleVelocity, ScaleSmoothTime, dt);
    t->SetLocalScale({s, s, s});
    // Damping slows near its target, so coming close is enough: 1.46 counts as reaching 1.5.
    if (std::fabs(s - targetScale) < NEW_TARGET_DISTANCE) targetScale = CommonMath::GetRandomFloat(MinScale, MaxScale);
  }
}

void RotateAndPulse::OnValidate() {
  if (!PreviewInEditMode) return;
  transform()->SetLocalRotation(0);
  transform()->SetLocalScale({1, 1, 1});
}
