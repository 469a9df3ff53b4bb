// AlphaEffect: the group opacity.
#include "toolkit/effects/AlphaEffect.h"

#include "platform/scene/GameObject.h"

// Looks the canvas group up on demand, so TurnOn can write opacity 0 before any curve step.
void AlphaEffect::SetProperty(float value) {
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
  if (canvasGroup) canvasGroup->SetAlpha(value);
}

void AlphaEffect::TurnOn() {
  SetProperty(0);
  PropertyEffect::TurnOn();
}
