// Button: the click rule.
#include "platform/controls/Button.h"

// Clicks and submits both end in Press, which checks activity and interactability before invoking.
void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || PressMovedIntoDrag(e)) return;
  Press();
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}
