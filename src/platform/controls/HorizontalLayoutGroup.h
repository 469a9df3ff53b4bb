// HorizontalLayoutGroup: children in a row, left to right.
#pragma once

#include "platform/controls/HorizontalOrVerticalLayoutGroup.h"

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
