// Effect: the base of the timed effects. One run lasts DurationSec and repeats Loops times; at the end
// the component switches itself off (and, if asked, its object) and raises OnFinished. It stands still
// while its pause flag (IsPlaying) is off, and TurnOn restarts it from the beginning.
#pragma once

#include <cstdint>

#include "platform/scene/Event.h"
#include "toolkit/common/PauseableCommonBehaviour.h"

class Effect : public PauseableCommonBehaviour {
 public:
  using EventWithEffectBaseParameter = Event<Effect*>;

  bool ExecuteInEditMode = false;
  float DurationSec = 2;
  float t = 0;
  int32_t Loops = 1;  // below 1 acts as 1
  int32_t CurrentLoop = 1;
  bool InactivateOnFinished = false;
  EventWithEffectBaseParameter OnFinished;

  // Activates the object, enables the component and the pause flags beneath, and starts from t = 0.
  virtual void TurnOn();
  // Disables the component, pauses everything beneath, and deactivates the object if so configured.
  virtual void TurnOff();
  // After values were changed from outside: restarts the preview when ExecuteInEditMode is set.
  virtual void OnValidate();

  void Update() override;
  void VisitReferences(ReferenceVisitor& v) override {
    PauseableCommonBehaviour::VisitReferences(v);
    v(OnFinished);
  }

 protected:
  // The guard shared by the per-frame steps: enabled and playing.
  bool Runs() const { return enabled() && isPlaying; }
};
