// PanoramaArt: the sky is drawn as horizontal bands, each a left-to-right gradient through the times of
// day, blending from the zenith's colours at the top to the horizon's; sun, moon, stars and clouds sit
// in their part of the day; two rows of hills, whose outlines repeat with the picture's width, close it
// at the bottom.
#include "scene/art/PanoramaArt.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr double W = PANORAMA_SIZE, H = PANORAMA_SIZE;
constexpr double HORIZON = 700;
constexpr int SKY_BANDS = 48;
constexpr double PI = 3.14159265358979;

struct Rgb {
  double R, G, B;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t}; }

std::string Hex(Rgb c) {
  static const char* digits = "0123456789abcdef";
  std::string s = "#";
  for (double v : {c.R, c.G, c.B}) {
    const int i = static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255));
    s += digits[i >> 4];
    s += digits[i & 15];
  }
  return s;
}

std::string Num(double v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
  return std::string(buf, res.ptr);
}

Rgb FromHex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

// The times of day across the width: where each stands and its zenith and horizon colours. The first
// and last are the same night, so the edges meet.
struct Stop {
  double At;
  Rgb Zenith, Horizon, Hills, FrontHills;
};

const Stop STOPS[] = {
    {0.00, FromHex(0x060a20), FromHex(0x1b2858), FromHex(0x0e1630), FromHex(0x080d1e)},
    {0.12, FromHex(0x070b24), FromHex(0x22305f), FromHex(0x0f1832), FromHex(0x090e20)},
    {0.26, FromHex(0x40609e), FromHex(0xf6b27c), FromHex(0x4a5e48), FromHex(0x2c3d2e)},
    {0.50, FromHex(0x2a76d2), FromHex(0xb3def6), FromHex(0x5d9a46), FromHex(0x3d7430)},
    {0.74, FromHex(0x2e2766), FromHex(0xf27c4c), FromHex(0x4a3848), FromHex(0x2c2032)},
    {0.88, FromHex(0x070b24), FromHex(0x22305f), FromHex(0x0f1832), FromHex(0x090e20)},
    {1.00, FromHex(0x060a20), FromHex(0x1b2858), FromHex(0x0e1630), FromHex(0x080d1e)},
};

// A left-to-right gradient through the stops, of the colour `pick` gives at height t (0 zenith, 1 horizon).
template <class Pick>
std::string Gradient(const std::string& id, Pick pick) {
  std::string g = "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"" +
                  Num(W) + "\" y2=\"0\">";
  for (const Stop& s : STOPS) g += "<stop offset=\"" + Num(s.At * 100) + "%\" stop-color=\"" + Hex(pick(s)) + "\"/>";
  return g + "</linearGradient>";
}

std::string Sky(std::string& defs) {
  std::string body;
  const double band = HORIZON / SKY_BANDS;
  for (int i = 0; i < SKY_BANDS; ++i) {
    // Most of the change happens near the horizon.
    const double t = std::pow((i + 0.5) / SKY_BANDS, 2.2);
    const std::string id = "sky" + std::to_string(i);
    defs += Gradient(id, [t](const Stop& s) { return Mix(s.Zenith, s.Horizon, t); });
    // Each band reaches a little under the next, so no seam shows between them; the last one reaches
    // under the hills' lowest dips.
    const double height = i + 1 == SKY_BANDS ? H - i * band : band + 3;
    body += "<rect x=\"0\" y=\"" + Num(i * band) + "\" width=\"" + Num(W) + "\" height=\"" + Num(height) +
            "\" fill=\"url(#" + id + ")\"/>";
  }
  return body;
}

// Stars only where it is night, away from the edges' neighbours so nothing is cut at the seam.
std::string Stars() {
  std::string s;
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int i = 0; i < 70; ++i) {
    const double u = next();
    const double x = u < 0.5 ? 8 + u * 2 * 140 : W - 8 - (u - 0.5) * 2 * 140;
    const double y = 20 + next() * 560;
    const double r = 1.2 + next() * 2.2;
    s += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + Num(r) + "\" fill=\"#ffffff\" fill-opacity=\"" +
         Num(0.35 + next() * 0.6) + "\"/>";
  }
  return s;
}

std::string Celestial() {
  std::string s;
  // The moon, a crescent cut by a disc of the night sky.
  s += "<circle cx=\"70\" cy=\"170\" r=\"40\" fill=\"#f4f1dc\"/><circle cx=\"88\" cy=\"158\" r=\"36\" fill=\"#08102a\"/>";
  // Morning sun rising, day sun high with a halo, evening sun setting.
  s += "<circle cx=\"" + Num(0.27 * W) + "\" cy=\"" + Num(HORIZON - 10) + "\" r=\"54\" fill=\"#ffd27a\"/>";
  s += "<circle cx=\"" + Num(0.5 * W) + "\" cy=\"190\" r=\"96\" fill=\"#fff6c8\" fill-opacity=\"0.3\"/>";
  s += "<circle cx=\"" + Num(0.5 * W) + "\" cy=\"190\" r=\"62\" fill=\"#fff3b0\"/>";
  s += "<circle cx=\"" + Num(0.73 * W) + "\" cy=\"" + Num(HORIZON - 20) + "\" r=\"58\" fill=\"#ff9a52\"/>";
  return s;
}

std::string Cloud(double x, double y, double scale, double opacity) {
  // Opaque circles: overlapping translucent ones would show their outlines.
  std::string s = "<g fill=\"" + Hex(Mix(FromHex(0xb3def6), FromHex(0xffffff), opacity)) + "\">";
  const double parts[][3] = {{0, 0, 34}, {34, -14, 40}, {72, 0, 32}, {36, 12, 30}};
  for (const auto& p : parts)
    s += "<circle cx=\"" + Num(x + p[0] * scale) + "\" cy=\"" + Num(y + p[1] * scale) + "\" r=\"" +
         Num(p[2] * scale) + "\"/>";
  return s + "</g>";
}

// Hills whose outline repeats with the width (whole periods only), filled down to the bottom edge.
std::string Hills(const std::string& fill, double base, double a1, int f1, double a2, int f2, double phase) {
  std::string d = "M0 " + Num(H);
  for (int i = 0; i <= 160; ++i) {
    const double x = W * i / 160;
    const double y = base + a1 * std::sin(2 * PI * f1 * x / W) + a2 * std::sin(2 * PI * f2 * x / W + phase);
    d += " L" + Num(x) + " " + Num(y);
  }
  d += " L" + Num(W) + " " + Num(H) + " Z";
  return "<path d=\"" + d + "\" fill=\"url(#" + fill + ")\"/>";
}

}  // namespace

std::string PanoramaSvg() {
  std::string defs, body;
  body += Sky(defs);
  body += Stars();
  body += Celestial();
  body += Cloud(0.38 * W, 300, 1.0, 0.85) + Cloud(0.56 * W, 380, 0.8, 0.8) + Cloud(0.64 * W, 260, 0.6, 0.7);
  defs += Gradient("hills", [](const Stop& s) { return s.Hills; });
  defs += Gradient("front", [](const Stop& s) { return s.FrontHills; });
  body += Hills("hills", HORIZON + 10, 28, 3, 14, 7, 1.0);
  body += Hills("front", HORIZON + 120, 36, 2, 18, 5, 2.3);
  const std::string size = Num(W);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size + "\" viewBox=\"0 0 " +
         size + " " + size + "\"><defs>" + defs + "</defs>" + body + "</svg>";
}
