// MouseClickInfo: one press and release on the board, queued by GameController's input callback until
// the frame's input handling takes it.
#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

struct MouseClickInfo {
  Vector2 MouseDownPosition;  // screen pixels, origin lower left
  Vector2 MouseUpPosition;    // screen pixels, origin lower left
  int32_t MouseButton = 0;    // 0 primary (and every touch), 1 secondary
};
