// ColorBlock: the tints of a control's colour transition per state, a multiplier and the fade time.
#pragma once

#include "platform/math/Color.h"

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds of unscaled time
};
