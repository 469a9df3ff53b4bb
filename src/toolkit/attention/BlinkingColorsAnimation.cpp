// BlinkingColorsAnimation: half blinks counted down each frame.
#include "toolkit/attention/BlinkingColorsAnimation.h"

#include "platform/time/Time.h"

// OnEnable shows Color1 and restarts the counters, Update swaps the colours whenever timeLeft runs
// out, and Stop puts ColorDisabled back. The flag act1 tells that the current half blink starts
// from Color1. TurnOn and TurnOff only switch the object and the component.
bool BlinkingColorsAnimation::FindGraphic() {
  if (!graphic) graphic = GetComponent<Graphic>();
  return static_cast<bool>(graphic);
}

void BlinkingColorsAnimation::TurnOn() {
  gameObject()->SetActive(true);
  SetEnabled(true);
}

void BlinkingColorsAnimation::TurnOff(bool inactivate, bool disable) {
  if (inactivate) gameObject()->SetActive(false);
  if (disable) SetEnabled(false);
}

void BlinkingColorsAnimation::Stop() {
  act1 = true;
  if (graphic) graphic->SetColor(ColorDisabled);
}

void BlinkingColorsAnimation::OnEnable() {
  if (!FindGraphic() || Loops <= 0) return;
  act1 = true;
  graphic->SetColor(Color1);
  halfLoopIndex = 0;
  timeLeft = BlinkIntervalSec;
}

void BlinkingColorsAnimation::Update() {
  if (!FindGraphic()) {
    SetEnabled(false);
    return;
  }
  timeLeft -= Time::deltaTime();
  if (timeLeft < 0) {
    graphic->SetColor(act1 ? Color2 : Color1);
    act1 = !act1;
    timeLeft = BlinkIntervalSec;
    ++halfLoopIndex;
    // Two halves make one blink, so Loops = 3 ends at the sixth swap. The return below keeps the
    // smooth step from painting over ColorDisabled.
    if (halfLoopIndex >= 2 * Loops) {
      Stop();
      SetEnabled(false);
      return;
    }
  }
  if (Smooth) {
    // As timeLeft falls, f rises from 0 to 1: an interval of 1 with 0.25 left gives 0.75. A zero
    // interval would divide by zero.
    const float f = BlinkIntervalSec == 0 ? 1 : 1 - timeLeft / BlinkIntervalSec;
    graphic->SetColor(act1 ? Color::Lerp(Color1, Color2, f) : Color::Lerp(Color2, Color1, f));
  }
}
