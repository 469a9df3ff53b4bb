// PropertyEffect: the curve and its application each frame.
#include "toolkit/effects/PropertyEffect.h"

#include <stdexcept>

#include "log/Mydebug.h"
#include "toolkit/common/ListPool.h"

void PropertyEffect::Awake() {
  Effect::Awake();
  RefreshFunc();
}

void PropertyEffect::RefreshFunc() {
  if (Function.size() <= 1) {
    curve.reset();
    TurnOff();
    DurationSec = 0;
    return;
  }
  ListPool<float>::ScopedList p;
  for (Vector2 point : Function) {
    p->push_back(point.x);
    p->push_back(point.y);
  }
  try {
    FunctionFloat built{std::span<const float>(*p)};  // built first: a refused curve keeps the old one
    curve = std::move(built);
    DurationSec = curve->LastX();
  } catch (const std::runtime_error& e) {
    Mydebug::LogError(LogContext(*this), e.what());
  }
}

void PropertyEffect::TurnOn() {
  Effect::TurnOn();
  t = -FunctionDelay;
}

void PropertyEffect::Update() {
  if (!Runs()) return;
  Effect::Update();
  // Also in the frame in which the effect ends, so that the curve's final value is applied.
  if (curve) SetProperty(curve->Get(Backwards ? curve->LastX() - t : t));
}
