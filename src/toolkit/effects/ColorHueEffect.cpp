// ColorHueEffect: hue replacement through HSV.
#include "toolkit/effects/ColorHueEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

// Each curve step reads the graphic's present colour, converts it to HSV, swaps in the new hue and
// converts back, so changes made to the colour elsewhere carry over.
void ColorHueEffect::Awake() {
  PropertyEffect::Awake();
  graphic = GetComponent<Graphic>();
}

void ColorHueEffect::SetProperty(float value) {
  if (!graphic) return;
  const Color old = graphic->color();
  float h, s, v;
  RGBToHSV(old, h, s, v);
  // Only the fraction counts: 1.25 and -0.75 both give hue 0.25.
  Color c = HSVToRGB(value - std::floor(value), s, v);
  c.a = old.a;
  graphic->SetColor(c);
}

void ColorHueEffect::RGBToHSV(Color c, float& h, float& s, float& v) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float d = max - min;
  v = max;
  s = max > 0 ? d / max : 0;
  // Grey has no hue; leaving here also avoids a division by zero below.
  if (d <= 0) {
    h = 0;
    return;
  }
  float sector;
  if (max == c.r)
    sector = (c.g - c.b) / d;
  else if (max == c.g)
    sector = 2 + (c.b - c.r) / d;
  else
    sector = 4 + (c.r - c.g) / d;
  h = sector / 6;
  // Between magenta and red the sector is negative: r 1, g 0, b 0.5 gives -0.5 / 6, wrapped to
  // about 0.917.
  if (h < 0) h += 1;
}

Color ColorHueEffect::HSVToRGB(float h, float s, float v) {
  const float scaled = (h - std::floor(h)) * 6;
  const int sector = static_cast<int>(scaled) % 6;
  const float f = scaled - std::floor(scaled);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}
