// DropdownBlocker: closes its dropdown's list.
#include "platform/controls/DropdownBlocker.h"

#include "platform/controls/Dropdown.h"

void DropdownBlocker::OnPointerClick(PointerEventData&) {
  if (owner) owner->Hide();
}
