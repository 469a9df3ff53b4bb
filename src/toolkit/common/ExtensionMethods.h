// ExtensionMethods: comparisons with a threshold, per-component vector arithmetic, rectangles on screen,
// colours, and the address escaping used for the support e-mail link.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

class RectTransform;

class ExtensionMethods {
 public:
  static bool AlmostEquals(float a, float b, float threshold);
  static bool AlmostEquals(Vector2 a, Vector2 b, float threshold);
  static Vector2 Mul(Vector2 v, Vector2 s) { return {v.x * s.x, v.y * s.y}; }
  // No guard against zero.
  static Vector2 Div(Vector2 v, Vector2 d) { return {v.x / d.x, v.y / d.y}; }
  // a and b may come in either order.
  static bool Between(float v, float a, float b, float threshold);
  // The rectangle on screen: size scaled by the lossy scale, minimum corner at position - size * pivot.
  static Rect ToWorldRect(const RectTransform& t);
  // A screen point in t's local space, measured from the rectangle's lower-left corner.
  static Vector2 GetLocalPositionAtScreenPos(const RectTransform& t, Vector2 p);
  static Color GetWithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
  // Inclusive per channel.
  static bool SafeEquals(Color c, Color o, float threshold);
  // Percent-encodes the UTF-8 bytes; spaces become "%20", never "+". No text gives the empty text.
  static std::string EscapeURL(std::optional<std::string_view> text);
};
