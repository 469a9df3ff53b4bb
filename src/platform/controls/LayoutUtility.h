// LayoutUtility: the sizes an object reports to the layout group above it (axis 0 horizontal, 1
// vertical). A LayoutElement's set values win; otherwise the largest of what the object's layout
// elements report (layout groups; text labels and sprite images their preferred size); 0 when nothing
// reports.
#pragma once

class RectTransform;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  // True when a LayoutElement takes the object out of layout.
  static bool IgnoresLayout(const RectTransform* rect);
};
