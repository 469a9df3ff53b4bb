// ContentSizeFitter: applying the reported size.
#include "platform/controls/ContentSizeFitter.h"

#include "platform/controls/LayoutUtility.h"
#include "platform/scene/RectTransform.h"

// Gives the object's own rectangle the minimum or preferred size that LayoutUtility reports, first
// the width and then the height. An unconstrained axis is left alone, so whoever else sets it
// keeps control.
void ContentSizeFitter::FitAxis(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return;
  RectTransform* t = transform();
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(t, axis)
                                              : LayoutUtility::GetPreferredSize(t, axis);
  t->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayout() {
  FitAxis(0, horizontalFit);
  FitAxis(1, verticalFit);
}
