// LayoutGroup: the base of the layout groups. In the layout phase it gathers its active children that
// take part in layout, reports its own minimum, preferred and flexible sizes (children first) and then
// places and sizes the children inside its rectangle (parents first). Children are anchored at the
// group's top-left corner.
#pragma once

#include <vector>

#include "platform/controls/ILayoutElement.h"
#include "platform/controls/RectOffset.h"
#include "platform/ui/Text.h"
#include "platform/scene/Component.h"

class LayoutGroup : public Component, public ILayoutElement {
 public:
  LayoutGroup() { wantsLayout = true; }
  LayoutGroup(const LayoutGroup& o) : Component(o), ILayoutElement(), padding(o.padding), childAlignment(o.childAlignment) {}

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float GetMinSize(int axis) const override { return totalMin[axis]; }
  float GetPreferredSize(int axis) const override { return totalPreferred[axis]; }
  float GetFlexibleSize(int axis) const override { return totalFlexible[axis]; }

  void CalculateLayout() override;
  void SetLayout() override;

 protected:
  virtual void CalculateLayoutInputAxis(int axis) = 0;
  virtual void SetLayoutAxis(int axis) = 0;

  const std::vector<RectTransform*>& rectChildren() const { return children; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // 0 at the start of the axis (left, top), 0.5 centre, 1 end.
  float GetAlignmentOnAxis(int axis) const;
  // Where content of the given size (padding excluded) starts along the axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places the child at pos from the top-left corner along the axis, and sizes it when size >= 0.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
  float TotalMin(int axis) const { return totalMin[axis]; }
  float TotalPreferred(int axis) const { return totalPreferred[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible[axis]; }

 private:
  void CollectChildren();

  std::vector<RectTransform*> children;
  float totalMin[2] = {0, 0};
  float totalPreferred[2] = {0, 0};
  float totalFlexible[2] = {0, 0};
};
