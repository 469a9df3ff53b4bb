// AnimationHelper: ties the drawing-rate votes to the clip animation on its object: half rate while
// active, full rate for the length of a started clip. Clip events call AnimationFinished and
// AnimationProgress, which raise the matching events.
#pragma once

#include "platform/scene/Event.h"
#include "toolkit/fps/FPSController.h"

class AnimationHelper : public CommonBehaviour {
 public:
  using EventWithFloatParameter = Event<float>;

  Ref<::FPSController> FPSController;
  Event<> OnAnimationFinished;
  EventWithFloatParameter OnAnimationProgress;

  void StartAnimation();
  void StopAnimation();
  void AnimationFinished() { OnAnimationFinished.Invoke(); }
  void AnimationProgress(float percentage) { OnAnimationProgress.Invoke(percentage); }

  void Awake() override { EnsureNotNull(FPSController); }
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(ReferenceVisitor& v) override {
    CommonBehaviour::VisitReferences(v);
    v(FPSController);
    v(OnAnimationFinished);
    v(OnAnimationProgress);
  }

 private:
  static constexpr float IDLE_VOTE_SEC = 3600;
};
