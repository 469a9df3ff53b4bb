// HorizontalOrVerticalLayoutGroup: totals along and across the main axis, and the placement of the
// children (shrinking from preferred toward minimum sizes when space is short, sharing surplus by
// flexibility when it is plentiful).
#include "platform/controls/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/controls/LayoutUtility.h"
#include "platform/math/Mathf.h"
#include "platform/scene/RectTransform.h"

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  if (controlSize) {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    min = preferred = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    flexible = 0;
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputAxis(int axis) {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const bool across = isVertical != (axis == 1);
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    if (across) {
      totalMin = std::max(min + pad, totalMin);
      totalPreferred = std::max(preferred + pad, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!across && !rectChildren().empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAxis(int axis) {
  const Rect r = transform()->rect();
  const float size = axis == 0 ? r.width : r.height;
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool across = isVertical != (axis == 1);
  auto own = [axis](RectTransform* c) { return axis == 0 ? c->sizeDelta().x : c->sizeDelta().y; };

  if (across) {
    const float inner = size - pad;
    for (RectTransform* child : rectChildren()) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, control, expand, min, preferred, flexible);
      const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      const float start = GetStartOffset(axis, required);
      if (control)
        SetChildAlongAxis(child, axis, start, required);
      else
        SetChildAlongAxis(child, axis, start + (required - own(child)) * alignment);
    }
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float flexibleMultiplier = 0;
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    if (TotalFlexible(axis) == 0)
      pos = GetStartOffset(axis, TotalPreferred(axis) - pad);
    else
      flexibleMultiplier = surplus / TotalFlexible(axis);
  }
  float minMaxLerp = 0;
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    const float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control)
      SetChildAlongAxis(child, axis, pos, childSize);
    else
      SetChildAlongAxis(child, axis, pos + (childSize - own(child)) * alignment);
    pos += childSize + spacing;
  }
}
