// ToggleSwitch: state and pictures.
#include "toolkit/controls/ToggleSwitch.h"

#include "platform/scene/GameObject.h"

// State and pictures change before the event is raised, so listeners already read the new state.
// Clicks and submits go through InternalToggle, which checks that the switch is usable; direct
// calls to Set skip that check.
void ToggleSwitch::Set(bool value, bool sendCallback) {
  const bool old = m_IsOn;
  m_IsOn = value;
  if (graphicOn) graphicOn->SetActive(value);
  if (graphicOff) graphicOff->SetActive(!value);
  if (old != value && sendCallback) onValueChanged.Invoke(value);
}

void ToggleSwitch::InternalToggle() {
  if (IsActive() && IsInteractable()) Set(!m_IsOn, true);
}

void ToggleSwitch::OnPointerClick(PointerEventData& e) {
  if (e.button == 0) InternalToggle();
}
