// LinkOpener: opens the address of a link in a text label when the user taps that link. It sits on
// the label's own object, makes the label take taps, and on a tap asks the label which link span
// (<link=ADDRESS>...</link>) lies under the pointer; plain text beside a link opens nothing. The
// canvas is always drawn as a screen overlay, so no camera takes part in the hit test.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

class LinkOpener : public Component, public IPointerClickHandler {
 public:
  void Awake() override;
  void OnPointerClick(PointerEventData& e) override;

  Text* text() const { return pText; }

  void VisitReferences(ReferenceVisitor& v) override { v(pText); }

 private:
  Ref<Text> pText;
};
