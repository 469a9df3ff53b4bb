// LinkOpener: the tap on a link.
#include "toolkit/controls/LinkOpener.h"

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"

// Finds the label and makes it a raycast target so that taps arrive; OnPointerClick then opens the
// link under a primary click.
void LinkOpener::Awake() {
  pText = GetComponent<Text>();
  if (pText) pText->SetRaycastTarget(true);
}

void LinkOpener::OnPointerClick(PointerEventData& e) {
  if (!pText || e.button != 0) return;
  const std::string address = pText->FindLinkAt(e.position);
  if (!address.empty()) Application::OpenURL(address);
}
