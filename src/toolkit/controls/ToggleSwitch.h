// ToggleSwitch: a two-state switch that shows one of two pictures. A primary click or a submit flips it
// while it is active and interactable; onValueChanged is raised with the new state when it changes.
#pragma once

#include "platform/controls/Selectable.h"
#include "platform/scene/Event.h"

class ToggleSwitch : public Selectable, public IPointerClickHandler {
 public:
  using ToggleEvent = Event<bool>;

  Ref<GameObject> graphicOn;
  Ref<GameObject> graphicOff;
  ToggleEvent onValueChanged;

  bool isOn() const { return m_IsOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void Set(bool value) { Set(value, true); }
  // Also brings the pictures in line when the state does not change.
  void Set(bool value, bool sendCallback);
  void InternalToggle();

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override { InternalToggle(); }
  void VisitReferences(ReferenceVisitor& v) override {
    Selectable::VisitReferences(v);
    v(graphicOn);
    v(graphicOff);
    v(onValueChanged);
  }

 private:
  bool m_IsOn = false;
};
