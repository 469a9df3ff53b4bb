// AlphaEffect: drives the group opacity of its object (and all it contains) along the curve. TurnOn
// shows opacity 0 at once, before the first step.
#pragma once

#include "platform/ui/CanvasGroup.h"
#include "toolkit/effects/PropertyEffect.h"

class AlphaEffect : public PropertyEffect {
 public:
  void SetProperty(float value) override;
  void TurnOn() override;
  void VisitReferences(ReferenceVisitor& v) override {
    PropertyEffect::VisitReferences(v);
    v(canvasGroup);
  }

 private:
  Ref<CanvasGroup> canvasGroup;  // found on the object at the first SetProperty
};
