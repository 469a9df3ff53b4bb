// AnchorZoom: GameController's SetZoom. Scales a rectangle to a zoom about the point of it that lies on
// its anchor reference point, so that point stays put on screen while pivot and anchors are unchanged.
#pragma once

class RectTransform;

class AnchorZoom {
 public:
  static void SetZoom(RectTransform& t, float zoom);
};
