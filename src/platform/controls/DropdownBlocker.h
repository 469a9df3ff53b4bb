// DropdownBlocker: the invisible full-screen layer under an open dropdown list; a tap on it (anywhere
// outside the list) closes the list, and nothing beneath receives the tap.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

class Dropdown;

class DropdownBlocker : public Component, public IPointerClickHandler {
 public:
  Ref<Dropdown> owner;
  void OnPointerClick(PointerEventData& e) override;
  void VisitReferences(ReferenceVisitor& v) override { v(owner); }
};
