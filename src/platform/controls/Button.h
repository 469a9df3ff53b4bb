// Button: raises onClick when a press that began on it is released on it, with the primary button,
// while it is interactable, and the press did not turn into a drag (the pointer stayed within the drag
// threshold of where it went down).
#pragma once

#include "platform/controls/Selectable.h"
#include "platform/scene/Event.h"

class Button : public Selectable, public IPointerClickHandler {
 public:
  using ButtonClickedEvent = Event<>;
  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override { Press(); }
  void VisitReferences(ReferenceVisitor& v) override {
    Selectable::VisitReferences(v);
    v(onClick);
  }

 private:
  void Press();
};
