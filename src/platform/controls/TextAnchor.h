// TextAnchor: where content sits inside a rectangle (layout groups' child alignment).
#pragma once

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
