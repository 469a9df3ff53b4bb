// LinkButton: a button that opens a fixed address. A click (or a submit) does the button's own
// handling first, its listeners included, then opens Url when it is set and the button really
// clicked: a right click, a press that became a drag or a button that is not interactable opens
// nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/controls/Button.h"

class LinkButton : public Button {
 public:
  std::string Url;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;

 private:
  void HandleThenOpen(const std::function<void()>& handling);
};
