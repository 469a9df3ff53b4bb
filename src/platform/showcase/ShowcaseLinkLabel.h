// ShowcaseLinkLabel: on a click on its text, shows the identifier of the link under the pointer
// ("Link: ID", or "Link: none" beside the links). Links are shown, not opened.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

class ShowcaseLinkLabel : public Component, public IPointerClickHandler {
 public:
  Ref<Text> Label;
  void VisitReferences(ReferenceVisitor& v) override { v(Label); }
  void OnPointerClick(PointerEventData& e) override {
    Text* own = GetComponent<Text>();
    if (!own || !Label) return;
    std::string id = own->FindLinkAt(e.position);
    Label->SetText("Link: " + (id.empty() ? std::string("none") : id));
  }
};
