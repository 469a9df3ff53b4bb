// HorizontalOrVerticalLayoutGroup: children in a row or a column with spacing, optionally sized by the
// group (childControlWidth / Height) and stretched to share the free space (childForceExpand...).
#pragma once

#include "platform/controls/LayoutGroup.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical(isVertical) {}
  void CalculateLayoutInputAxis(int axis) override;
  void SetLayoutAxis(int axis) override;

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
  bool isVertical;
};
