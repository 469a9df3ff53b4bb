// Touch: one finger on the screen as Input reports it (screen pixels, origin at the lower left).
#pragma once

#include "platform/math/Vector2.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};
