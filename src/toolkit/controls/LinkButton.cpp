// LinkButton: the click, then the address.
#include "toolkit/controls/LinkButton.h"

#include "platform/app/Application.h"

void LinkButton::OnPointerClick(PointerEventData& e) {
  HandleThenOpen([&] { Button::OnPointerClick(e); });
}

void LinkButton::OnSubmit() {
  HandleThenOpen([&] { Button::OnSubmit(); });
}

void LinkButton::HandleThenOpen(const std::function<void()>& handling) {
  // The button alone knows whether this was a click; its click event tells, after its own listeners.
  bool clicked = false;
  const int probe = onClick.AddListener([&clicked] { clicked = true; });
  handling();
  onClick.RemoveListener(probe);
  if (clicked && !Url.empty()) Application::OpenURL(Url);
}
