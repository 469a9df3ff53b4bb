// LayoutElement: overrides the sizes a layout group reads from its object (values below 0 are unset),
// or takes the object out of layout altogether.
#pragma once

#include "platform/scene/Component.h"

class LayoutElement : public Component {
 public:
  LayoutElement() { kinds = KIND_LAYOUT_ELEMENT; }
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};
