// RectMask2D: clips everything below its object (its own graphics included) to its rectangle on
// screen (the axis-aligned box of its world corners). Clipped parts are neither drawn nor hit.
#pragma once

#include "platform/scene/Component.h"

class RectMask2D : public Component {
 public:
  RectMask2D() { kinds = KIND_RECT_MASK; }
};
