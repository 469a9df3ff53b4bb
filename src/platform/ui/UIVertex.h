// UIVertex: one vertex of a canvas mesh: position in the graphic's local space, colour, texture
// coordinate (may leave 0..1 on repeating textures).
#pragma once

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

struct UIVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv0;
};
