// PropertyEffect: an Effect that drives one property along a curve of (time, value) points, after an
// optional delay, forwards or backwards. Concrete effects supply SetProperty.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vector2.h"
#include "toolkit/effects/Effect.h"
#include "toolkit/effects/FunctionFloat.h"

class PropertyEffect : public Effect {
 public:
  float FunctionDelay = 0;
  std::vector<Vector2> Function;  // at least 2 points with strictly rising x
  bool Backwards = false;

  // Rebuilds the curve and DurationSec from Function. Too few points turn the effect off with duration
  // 0; a refused curve is logged and the previous one kept.
  void RefreshFunc();
  const std::optional<FunctionFloat>& func() const { return curve; }

  void TurnOn() override;
  void Awake() override;
  void Update() override;
  virtual void SetProperty(float value) = 0;

 private:
  std::optional<FunctionFloat> curve;
};
