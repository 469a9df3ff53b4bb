// VerticalLayoutGroup: children in a column, top to bottom.
#pragma once

#include "platform/controls/HorizontalOrVerticalLayoutGroup.h"

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};
