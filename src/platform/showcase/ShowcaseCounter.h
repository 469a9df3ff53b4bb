// ShowcaseCounter: counts clicks on its object and shows "Taps: N" in a label.
#pragma once

#include <cstdio>

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

class ShowcaseCounter : public Component, public IPointerClickHandler {
 public:
  Ref<Text> Label;
  int Count = 0;
  void VisitReferences(ReferenceVisitor& v) override { v(Label); }
  void Start() override { Show(); }
  void OnPointerClick(PointerEventData&) override {
    ++Count;
    Show();
  }

 private:
  void Show() {
    if (!Label) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "Taps: %d", Count);
    Label->SetText(buf);
  }
};
