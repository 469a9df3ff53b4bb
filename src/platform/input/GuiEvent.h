// GuiEvent: one raw input event as the immediate-mode GUI hook (Component::OnGUI) receives it.
// Positions are in screen pixels with the origin at the top left (convert with FlipY).
#pragma once

#include "platform/math/Vector2.h"

enum class GuiEventType { MouseDown, MouseUp, MouseDrag, ScrollWheel, KeyDown, KeyUp };

struct GuiEvent {
  GuiEventType type = GuiEventType::MouseDown;
  Vector2 mousePosition;  // top-left origin
  int button = 0;         // 0 primary (and every single touch), 1 secondary, 2 middle
  int keyCode = 0;
  Vector2 delta;          // wheel or drag delta
  int clickCount = 1;
};
