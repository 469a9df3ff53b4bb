// Toggle: a checkbox. A click (as for a button) flips isOn; the mark graphic is shown while it is on;
// onValueChanged is raised with the new state when it changes.
#pragma once

#include "platform/controls/Selectable.h"
#include "platform/scene/Event.h"

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  using ToggleEvent = Event<bool>;

  Ref<Graphic> graphic;  // the mark
  ToggleEvent onValueChanged;

  bool isOn() const { return on; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override { InternalToggle(); }
  void OnEnable() override;
  void VisitReferences(ReferenceVisitor& v) override {
    Selectable::VisitReferences(v);
    v(graphic);
    v(onValueChanged);
  }

 private:
  void Set(bool value, bool sendCallback);
  void InternalToggle();
  void ShowMark();
  bool on = false;
};
