// InputEvent: one raw event from a backend or a script, in screen pixels with the origin at the lower
// left, queued for the frame loop, which applies the events of a frame in order.
#pragma once

#include "platform/math/Vector2.h"

enum class InputEventType {
  MouseDown, MouseUp, MouseMove, Wheel, KeyDown, KeyUp,
  TouchBegin, TouchMove, TouchEnd,
  Focus, Pause, Resize, Expose, Quit
};

struct InputEvent {
  InputEventType type = InputEventType::MouseMove;
  Vector2 position;
  Vector2 delta;        // wheel
  int button = 0;
  int keyCode = 0;
  int fingerId = 0;
  bool flag = false;    // Focus: has focus; Pause: paused
  int width = 0, height = 0;  // Resize
};
