// Toggle: state, mark and click.
#include "platform/controls/Toggle.h"

// Keeps the stored state and the mark in step. Clicks and submits go through InternalToggle into
// Set, which stores and shows the state before raising onValueChanged, so listeners see the new
// value.
void Toggle::ShowMark() {
  if (graphic) graphic->SetEnabled(on);
}

void Toggle::Set(bool value, bool sendCallback) {
  const bool changed = on != value;
  on = value;
  ShowMark();
  if (changed && sendCallback) onValueChanged.Invoke(on);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark();
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  Set(!on, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != 0) return;
  if (PressMovedIntoDrag(e)) return;
  InternalToggle();
}
