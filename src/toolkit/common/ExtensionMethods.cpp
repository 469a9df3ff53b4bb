// ExtensionMethods: the scalar and text helpers.
#include "toolkit/common/ExtensionMethods.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/RectTransform.h"

// Compares values within a threshold, converts between pivot-based and corner-based rectangles,
// and escapes text for addresses. AlmostEquals is strict, so a threshold of 0 matches nothing,
// while SafeEquals and Between accept a difference equal to the threshold.
bool ExtensionMethods::AlmostEquals(float a, float b, float threshold) { return std::fabs(a - b) < threshold; }

bool ExtensionMethods::AlmostEquals(Vector2 a, Vector2 b, float threshold) {
  return AlmostEquals(a.x, b.x, threshold) && AlmostEquals(a.y, b.y, threshold);
}

Rect ExtensionMethods::ToWorldRect(const RectTransform& t) {
  const Vector3 scale = t.lossyScale();
  const Vector2 size = Mul(t.rect().size(), {scale.x, scale.y});
  const Vector3 pos = t.position();
  // The position is that of the pivot: a 100 x 40 size with pivot (0.5, 0.5) at (200, 100) gives
  // the corner (150, 80).
  return Rect(Vector2{pos.x, pos.y} - Mul(size, t.pivot()), size);
}

Vector2 ExtensionMethods::GetLocalPositionAtScreenPos(const RectTransform& t, Vector2 p) {
  const Vector3 local = t.InverseTransformPoint({p.x, p.y, 0});
  const Vector2 size = t.rect().size();
  // Local coordinates start at the pivot; adding size * pivot moves the origin to the corner.
  return Vector2{local.x, local.y} + Mul(size, t.pivot());
}

bool ExtensionMethods::SafeEquals(Color c, Color o, float threshold) {
  return std::fabs(c.r - o.r) <= threshold && std::fabs(c.g - o.g) <= threshold &&
         std::fabs(c.b - o.b) <= threshold && std::fabs(c.a - o.a) <= threshold;
}

bool ExtensionMethods::Between(float v, float a, float b, float threshold) {
  // With a = 5, b = 1 and threshold 0.5, values from 0.5 to 5.5 pass.
  return v - std::max(a, b) <= threshold && std::min(a, b) - v <= threshold;
}

std::string ExtensionMethods::EscapeURL(std::optional<std::string_view> text) {
  if (!text) return {};
  static const char* HEX = "0123456789ABCDEF";
  std::string out;
  out.reserve(text->size() * 3);
  // The bytes must be unsigned: a negative char would make c >> 4 index before HEX. Byte 0xC3
  // becomes "%C3".
  for (unsigned char c : *text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += "%20";  // form encoding's "+", then every "+" replaced by "%20"
    } else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 15];
    }
  }
  return out;
}
