// Effect: run, loop and end.
#include "toolkit/effects/Effect.h"

#include <algorithm>

#include "platform/time/Time.h"

// Update adds the frame time to t and, once DurationSec is reached, starts the next loop or ends
// the run.
void Effect::TurnOn() {
  gameObject()->SetActive(true);
  SetEnabled(true);
  SetIsPlaying(true);
  t = 0;
  CurrentLoop = 1;
}

void Effect::TurnOff() {
  SetEnabled(false);
  SetIsPlaying(false);
  if (InactivateOnFinished) gameObject()->SetActive(false);
}

void Effect::OnValidate() {
  if (ExecuteInEditMode) TurnOn();
}

void Effect::Update() {
  if (!Runs()) return;
  t += Time::deltaTime();
  if (t < DurationSec) return;
  if (CurrentLoop < std::max(Loops, 1)) {
    ++CurrentLoop;
    t = 0;  // the overshoot is dropped
  } else {
    // Switched off before the event, so a listener that calls TurnOn leaves the effect running.
    TurnOff();
    OnFinished.Invoke(this);
  }
}
