// GameModeArt: each picture is a round plate with one or two avatars placed on it by group transforms.
// The avatars' gradient names repeat when two are combined; they are the same gradients, so the first
// definition serves both.
#include "scene/art/GameModeArt.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "scene/art/AvatarArt.h"

#include "log/FloatText.h"

namespace {

// The part of an SVG text between its root element's tags.
std::string Inner(const std::string& svg) {
  const size_t start = svg.find('>', svg.find("<svg")) + 1;
  return svg.substr(start, svg.rfind("</svg>") - start);
}

// The avatar's definitions must come before every use, so they are moved to the front.
struct Parts {
  std::string Defs, Body;
};

Parts Split(const std::string& svg) {
  std::string inner = Inner(svg);
  const size_t d0 = inner.find("<defs>"), d1 = inner.find("</defs>");
  if (d0 == std::string::npos) return {"", inner};
  return {inner.substr(d0 + 6, d1 - d0 - 6), inner.substr(0, d0) + inner.substr(d1 + 7)};
}

std::string Num(double v) {
  return FloatText::Fixed(v, 1);
}

std::string Star(double cx, double cy, double r) {
  std::string d;
  for (int k = 0; k < 10; ++k) {
    const double a = -1.5707963267948966 + k * 3.141592653589793 / 5;
    const double rr = k % 2 ? r * 0.45 : r;
    d += (k ? " L" : "M") + Num(cx + rr * std::cos(a)) + " " + Num(cy + rr * std::sin(a));
  }
  return "<path d=\"" + d + " Z\" fill=\"#ffc83d\" stroke=\"#6e4300\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
}

std::string Picture(int index, const std::string& defs, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">"
         "<!-- Vorn game mode " + std::to_string(index) + " -->"
         "<defs><linearGradient id=\"plate\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"6\" x2=\"0\" y2=\"250\">"
         "<stop offset=\"0\" stop-color=\"#2c4a8c\"/><stop offset=\"1\" stop-color=\"#15254f\"/></linearGradient>" +
         defs + "</defs>"
         "<circle cx=\"128\" cy=\"128\" r=\"122\" fill=\"url(#plate)\" stroke=\"#ffc83d\" stroke-width=\"6\"/>"
         "<circle cx=\"128\" cy=\"128\" r=\"112\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\" stroke-opacity=\"0.2\"/>" +
         body + "</svg>";
}

}  // namespace

std::string GameModeSvg(int index) {
  if (index < 0 || index >= GAME_MODE_PICTURE_COUNT) throw std::out_of_range("GameModeSvg: index must be 0..6");
  if (index <= 1) {
    const Parts human = Split(AvatarSvg(AVATAR_HUMAN_INDEX));
    std::string body;
    if (index == 0) {  // side by side
      body = "<g transform=\"translate(14 60) scale(0.56)\">" + human.Body + "</g>" +
             "<g transform=\"translate(100 60) scale(0.56)\">" + human.Body + "</g>";
    } else {  // across the table: the far player upside down, a board between them
      body = "<g transform=\"translate(79.4 138) scale(0.38)\">" + human.Body + "</g>" +
             "<g transform=\"translate(79.4 26) scale(0.38) rotate(180 128 128)\">" + human.Body + "</g>" +
             "<rect x=\"34\" y=\"119\" width=\"188\" height=\"18\" rx=\"6\" ry=\"6\" fill=\"#c38d55\" stroke=\"#24140a\" "
             "stroke-width=\"3\"/>";
    }
    return Picture(index, human.Defs, body);
  }
  const int level = index - 1;  // the game modes 2..6 play the computer at levels 1..5
  const Parts robot = Split(AvatarSvg(level * 6));
  std::string body = "<g transform=\"translate(34 18) scale(0.74)\">" + robot.Body + "</g>";
  const double spacing = 30, left = 128 - spacing * (level - 1) / 2.0;
  for (int k = 0; k < level; ++k) body += Star(left + k * spacing, 220, 14);
  return Picture(index, robot.Defs, body);
}
