// AvatarArt: builds each avatar from parts. A computer avatar is a robot bust: shoulders, the level's
// headgear and head, a dark face screen, and on the screen eyes and mouth drawn in the level's glow colour
// for the mood, plus the mood's extras (sweat, sparkles, thought bubbles, hourglass). Only what nanosvg
// draws is used: paths, circles, rects, gradients defined before use, group transforms.
#include "scene/art/AvatarArt.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "log/FloatText.h"

namespace {

// Turns an avatar index into one SVG string by appending shapes to a single Svg object, which
// keeps gradients and shapes apart until the end. AvatarSvg checks the index and passes it to
// Human or RobotSvg; the part functions then write coordinates on a 256 by 256 canvas. The order
// of their calls is the paint order, so later shapes cover earlier ones, and much of the drawing
// relies on that. Shapes find a gradient by its id. Screen and Face read the same ROBOTS row,
// which keeps eyes and mouth on the screen.
constexpr std::string_view OUTLINE = "#141a2e";

// Locale-independent number text with at most two decimals.
std::string Num(double v) {
  // The trimming below relies on the decimals being there: 12.50 becomes 12.5 and 7.00 becomes 7,
  // while a bare 100 would shrink to 1.
  std::string s = FloatText::Fixed(v, 2);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 rounds to -0.00 and is trimmed to -0, so it is written as plain
  // 0.
  return s == "-0" ? "0" : s;
}

struct Pt {
  double X, Y;
};

// Collects gradients in Defs and shapes in Body. Because Text puts all of Defs first, a part may
// add a gradient at any moment, even between two shapes, and it still stands before its use.
class Svg {
 public:
  std::string Defs, Body;

  // y0 and y1 are canvas coordinates, not fractions of the painted shape. Shapes sharing an id
  // therefore share one run of colour, and a shape wholly below y1 gets the flat bottom colour.
  // Each id must be used once per picture.
  void LinearV(std::string_view id, double y0, double y1, std::string_view top, std::string_view bottom) {
    Defs += "<linearGradient id=\"" + std::string(id) + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + Num(y0) +
            "\" x2=\"0\" y2=\"" + Num(y1) + "\"><stop offset=\"0\" stop-color=\"" + std::string(top) +
            "\"/><stop offset=\"1\" stop-color=\"" + std::string(bottom) + "\"/></linearGradient>";
  }
  // Adds markup as it stands; the caller must close any group it opens.
  void Raw(std::string_view s) { Body += s; }
  // Neither string is escaped, so both must already be valid attribute text, normally from Poly,
  // Fill or Stroke.
  void Path(std::string_view d, std::string_view attrs) { Body += "<path d=\"" + std::string(d) + "\" " + std::string(attrs) + "/>"; }
  void Circle(double cx, double cy, double r, std::string_view attrs) {
    Body += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" " + std::string(attrs) + "/>";
  }
  void Ellipse(double cx, double cy, double rx, double ry, std::string_view attrs) {
    Body += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) + "\" " +
            std::string(attrs) + "/>";
  }
  void Rect(double x, double y, double w, double h, double r, std::string_view attrs) {
    Body += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\" rx=\"" +
            Num(r) + "\" ry=\"" + Num(r) + "\" " + std::string(attrs) + "/>";
  }
  // GameModeArt cuts this text apart at the bare defs tags and the closing svg tag, so it needs
  // exactly one defs block without attributes. The index appears only in the comment and has no
  // effect on the drawing.
  std::string Text(int index) const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">"
           "<!-- Vorn avatar " + std::to_string(index) + " -->"
           "<defs>" + Defs + "</defs>" + Body + "</svg>";
  }
};

// The still empty string marks the first point, which gets M while the others get L: (0,0),
// (10,0), (10,5) gives "M0 0 L10 0 L10 5 Z".
std::string Poly(std::initializer_list<Pt> pts) {
  std::string d;
  for (const Pt& p : pts) d += (d.empty() ? "M" : " L") + Num(p.X) + " " + Num(p.Y);
  return d + " Z";
}

// The outline is centred on the shape's edge, so the default 6 adds 3 units outside and covers 3
// inside. An outline of 0 leaves the stroke out.
std::string Fill(std::string_view paint, double outline = 6) {
  std::string a = "fill=\"" + std::string(paint) + "\"";
  if (outline > 0) a += " stroke=\"" + std::string(OUTLINE) + "\" stroke-width=\"" + Num(outline) + "\" stroke-linejoin=\"round\"";
  return a;
}

// The fill has to be switched off, since SVG would otherwise fill an open line with black. Callers
// that append another attribute must begin it with a space.
std::string Stroke(std::string_view colour, double width) {
  return "fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" + Num(width) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

// One robot per computer level.
struct Robot {
  std::string_view Light, Mid, Dark;  // head colours, top to bottom, and the shoulders
  std::string_view Glow;              // eyes and mouth on the face screen
  // Top-left corner, size and corner radius of the face screen. In each row X plus half the width
  // is 128, for example 78 + 100 / 2, which keeps the face on the middle line of the head.
  double ScreenX, ScreenY, ScreenW, ScreenH, ScreenR;
};

// The row number is the level, so the order of the rows is part of the avatar index.
constexpr Robot ROBOTS[6] = {
    {"#d5dbe3", "#a3adba", "#6c7787", "#b4ff8a", 78, 98, 100, 72, 8},     // 0 Debug: crash-test box
    {"#a8f5c8", "#5fd39a", "#2f9464", "#7ff3ff", 80, 104, 96, 66, 30},    // 1 Novice: round, one antenna
    {"#a9d6ff", "#4fa3f7", "#2566b8", "#9ff0ff", 74, 100, 108, 74, 20},   // 2 Normal: rounded box, two antennas
    {"#d7c2ff", "#9b6cf0", "#5e37b0", "#ff9cf2", 66, 102, 124, 68, 18},   // 3 Advanced: hexagon, radar dish
    {"#ffc0a0", "#f0683c", "#a83416", "#ffd36e", 76, 108, 104, 70, 12},   // 4 Hard: angular, horns
    {"#7c84a8", "#3a3f58", "#1e2133", "#ffe27a", 72, 102, 112, 70, 30},   // 5 Pro: sleek, crown
};

constexpr std::string_view GOLD_L = "#fff0a8", GOLD = "#ffc83d", GOLD_D = "#c98414";
// Replaces the level's own glow in mood 1, so a beaten robot has the same eye and mouth colour at
// each level.
constexpr std::string_view BEATEN_GLOW = "#ff7a7a";

void Shoulders(Svg& s, const Robot& r) {
  s.LinearV("body", 200, 256, r.Mid, r.Dark);
  // The neck comes before the shoulders, whose top edge at y 210 hides its lower 10 units.
  s.Rect(104, 186, 48, 34, 6, Fill("#3a4156", 5));
  // The shape runs down to y 262, past the canvas edge at 256, so its bottom outline is cut off
  // and the bust seems to continue below the picture.
  s.Path("M34 262 L34 238 Q36 212 72 210 L184 210 Q220 212 222 238 L222 262 Z", Fill("url(#body)"));
  s.Path("M70 226 L186 226", Stroke("#ffffff", 4) + " stroke-opacity=\"0.3\"");
}

// The highlight sits up and to the left and scales with the ball: for r 12 at (128, 26) it is
// centred at (123.8, 21.8) with radius 3.84, well inside the rim.
void Ball(Svg& s, double x, double y, double r, std::string_view colour) {
  s.Circle(x, y, r, Fill(colour, 5));
  s.Circle(x - r * 0.35, y - r * 0.35, r * 0.32, "fill=\"#ffffff\" fill-opacity=\"0.75\"");
}

// Headgear behind the head, the head itself and the parts on it.
void Head(Svg& s, int level, const Robot& r) {
  s.LinearV("head", 60, 210, r.Light, r.Mid);
  // Each case draws what belongs behind the head first, then the head, then the details on it.
  // Moving the head shape earlier would lay ears and antenna feet over it.
  switch (level) {
    case 0: {
      // The same line is drawn twice, 11 wide in dark and 5 wide in grey, which leaves a dark edge
      // of 3 units on each side.
      s.Path("M128 74 L128 48 L152 32", Stroke(OUTLINE, 11));
      s.Path("M128 74 L128 48 L152 32", Stroke("#c9ced6", 5));
      Ball(s, 152, 30, 8, "#ff5a4f");
      for (double x : {50.0, 206.0}) {  // crash-test targets as ears
        s.Circle(x, 134, 17, Fill("#ffd23f", 5));
        // This quarter disc fills the upper right of the target and the next one the lower left.
        // Their dark colour repeats the value of OUTLINE, so a change there must be made here too.
        s.Path("M" + Num(x) + " 134 L" + Num(x) + " 117 A17 17 0 0 1 " + Num(x + 17) + " 134 Z", "fill=\"#141a2e\"");
        s.Path("M" + Num(x) + " 134 L" + Num(x) + " 151 A17 17 0 0 1 " + Num(x - 17) + " 134 Z", "fill=\"#141a2e\"");
      }
      s.Rect(58, 72, 140, 126, 12, Fill("url(#head)"));
      s.Rect(70, 180, 116, 12, 3, "fill=\"#ffd23f\"");
      // Seven slanted stripes start at x 70 to 166. The last one ends at 182, inside the strip's
      // right edge at 186; an eighth would reach 198 and stick out.
      for (int k = 0; k < 7; ++k) {
        double x = 70 + k * 16;
        s.Path(Poly({{x + 2, 192}, {x + 10, 180}, {x + 16, 180}, {x + 8, 192}}), "fill=\"#141a2e\"");
      }
      // The frame is drawn again after the stripes so that it covers their ends.
      s.Rect(70, 180, 116, 12, 3, Stroke(OUTLINE, 3));
      for (double x : {68.0, 188.0}) s.Circle(x, 84, 4, "fill=\"#6c7787\"");
      break;
    }
    case 1: {
      s.Path("M128 66 L128 34", Stroke(OUTLINE, 12));
      s.Path("M128 66 L128 34", Stroke("#d8e2ea", 6));
      Ball(s, 128, 26, 12, "#ff6b5b");
      // The ear centres lie exactly on the edge of the head circle (128 - 76 = 52, 128 + 76 =
      // 204), so the head hides their inner halves.
      for (double x : {52.0, 204.0}) s.Circle(x, 140, 15, Fill(r.Dark, 5));
      s.Circle(128, 140, 76, Fill("url(#head)"));
      s.Path("M78 92 Q100 70 128 68", Stroke("#ffffff", 6) + " stroke-opacity=\"0.45\"");
      break;
    }
    case 2: {
      // sx mirrors the drawing about x 128: the antenna feet land at 96 and 160, the tips at 76
      // and 180.
      for (double sx : {-1.0, 1.0}) {
        std::string d = "M" + Num(128 + sx * 32) + " 70 L" + Num(128 + sx * 52) + " 32";
        s.Path(d, Stroke(OUTLINE, 11));
        s.Path(d, Stroke("#d8e2ea", 5));
        Ball(s, 128 + sx * 52, 28, 9, "#ffd23f");
      }
      s.Rect(34, 114, 20, 48, 6, Fill(r.Dark, 5));
      s.Rect(202, 114, 20, 48, 6, Fill(r.Dark, 5));
      s.Rect(48, 68, 160, 134, 38, Fill("url(#head)"));
      s.Path("M70 86 Q80 76 96 75", Stroke("#ffffff", 6) + " stroke-opacity=\"0.45\"");
      break;
    }
    case 3: {
      s.Path("M128 82 L128 56", Stroke(OUTLINE, 11));
      s.Path("M128 82 L128 56", Stroke("#d8e2ea", 5));
      s.Path("M88 36 Q128 84 168 36 Q128 52 88 36 Z", Fill("#e6e9f2", 5));
      s.Path("M128 50 L142 24", Stroke(OUTLINE, 4));
      Ball(s, 143, 22, 6, "#ff9cf2");
      for (double sx : {-1.0, 1.0})
        s.Path(Poly({{128 + sx * 82, 118}, {128 + sx * 110, 96}, {128 + sx * 98, 150}}), Fill(r.Dark, 5));
      s.Path(Poly({{66, 82}, {190, 82}, {218, 140}, {190, 198}, {66, 198}, {38, 140}}), Fill("url(#head)"));
      s.Path("M70 94 L186 94", Stroke("#ffffff", 5) + " stroke-opacity=\"0.4\"");
      break;
    }
    case 4: {
      for (double sx : {-1.0, 1.0})
        s.Path(Poly({{128 + sx * 66, 80}, {128 + sx * 94, 18}, {128 + sx * 96, 86}}), Fill(r.Dark, 5));
      for (double sx : {-1.0, 1.0})
        s.Path(Poly({{128 + sx * 84, 120}, {128 + sx * 100, 126}, {128 + sx * 100, 150}, {128 + sx * 84, 156}}), Fill("#5b6275", 5));
      s.Path(Poly({{42, 76}, {214, 76}, {198, 186}, {162, 208}, {94, 208}, {58, 186}}), Fill("url(#head)"));
      s.Path(Poly({{62, 92}, {194, 92}, {186, 108}, {70, 108}}), Fill(r.Dark, 4));
      s.Path("M64 84 L192 84", Stroke("#ffffff", 4) + " stroke-opacity=\"0.4\"");
      break;
    }
    default: {
      s.LinearV("gold", 20, 80, GOLD_L, GOLD_D);
      // The gold gradient ends at y 80 and these ears start at about 126, so they show only its
      // darkest colour, while the crown runs through the whole range.
      for (double sx : {-1.0, 1.0}) s.Circle(128 + sx * 80, 140, 14, Fill("url(#gold)", 5));
      s.Ellipse(128, 140, 80, 76, Fill("url(#head)"));
      s.Path(Poly({{84, 76}, {90, 30}, {110, 52}, {128, 20}, {146, 52}, {166, 30}, {172, 76}}), Fill("url(#gold)", 5));
      // The jewels sit on the crown's three peaks. Comparing with 128 is exact because x comes
      // straight from the literals in the list.
      for (double x : {90.0, 128.0, 166.0}) s.Circle(x, x == 128 ? 20 : 30, 6, Fill(x == 128 ? "#5ad1ff" : "#ff5a6e", 3));
      s.Path("M74 104 Q86 80 112 72", Stroke("#ffffff", 5) + " stroke-opacity=\"0.3\"");
      break;
    }
  }
}

void Screen(Svg& s, int level, const Robot& r) {
  // The gradient follows the screen's own top and bottom, so each level shows the full change from
  // dark to lighter whatever its height.
  s.LinearV("screen", r.ScreenY, r.ScreenY + r.ScreenH, "#0b1222", "#1d2a48");
  s.Rect(r.ScreenX, r.ScreenY, r.ScreenW, r.ScreenH, r.ScreenR, Fill("url(#screen)", 5));
  // Grown by 2 on each side and 4 wide, the gold line covers the band from the screen's edge to 4
  // units outside. It hides the outer half of the dark outline and leaves the inner half as a thin
  // rim.
  if (level == 5) s.Rect(r.ScreenX - 2, r.ScreenY - 2, r.ScreenW + 4, r.ScreenH + 4, r.ScreenR + 2, Stroke(GOLD, 4));
  s.Rect(r.ScreenX + 6, r.ScreenY + 5, r.ScreenW - 12, 8, 4, "fill=\"#ffffff\" fill-opacity=\"0.08\"");
}

void Drop(Svg& s, double x, double y, double k = 1) {
  s.Path("M" + Num(x) + " " + Num(y - 16 * k) + " C" + Num(x + 11 * k) + " " + Num(y - 2 * k) + " " + Num(x + 9 * k) + " " +
             Num(y + 9 * k) + " " + Num(x) + " " + Num(y + 9 * k) + " C" + Num(x - 9 * k) + " " + Num(y + 9 * k) + " " +
             Num(x - 11 * k) + " " + Num(y - 2 * k) + " " + Num(x) + " " + Num(y - 16 * k) + " Z",
         Fill("#7fd0ff", 4));
  s.Circle(x - 3 * k, y + 1 * k, 2.5 * k, "fill=\"#ffffff\" fill-opacity=\"0.8\"");
}

// Four curves join the tips, each with the centre as control point, which pulls the sides inward.
// With r 22 the middle of a side is only 5.5 units from the centre on either axis.
void Sparkle(Svg& s, double x, double y, double r) {
  std::string d = "M" + Num(x) + " " + Num(y - r) + " Q" + Num(x) + " " + Num(y) + " " + Num(x + r) + " " + Num(y) + " Q" +
                  Num(x) + " " + Num(y) + " " + Num(x) + " " + Num(y + r) + " Q" + Num(x) + " " + Num(y) + " " + Num(x - r) +
                  " " + Num(y) + " Q" + Num(x) + " " + Num(y) + " " + Num(x) + " " + Num(y - r) + " Z";
  s.Path(d, Fill("#ffe27a", 3));
}

// (x, y) is the neck and k scales the shape, but not the outline width or the corner radius. The
// two caps come last to cover the flat ends of the glass.
void Hourglass(Svg& s, double x, double y, double k) {
  s.Path(Poly({{x - 14 * k, y - 20 * k}, {x + 14 * k, y - 20 * k}, {x + 2 * k, y}, {x + 14 * k, y + 20 * k},
               {x - 14 * k, y + 20 * k}, {x - 2 * k, y}}),
         Fill("#e8f6ff", 4));
  s.Path(Poly({{x - 9 * k, y - 14 * k}, {x + 9 * k, y - 14 * k}, {x, y - 5 * k}}), "fill=\"#ffc83d\"");
  s.Path(Poly({{x, y + 8 * k}, {x + 10 * k, y + 17 * k}, {x - 10 * k, y + 17 * k}}), "fill=\"#ffc83d\"");
  s.Rect(x - 20 * k, y - 27 * k, 40 * k, 8 * k, 3, Fill("#c98414", 4));
  s.Rect(x - 20 * k, y + 19 * k, 40 * k, 8 * k, 3, Fill("#c98414", 4));
}

void SmallGear(Svg& s, double x, double y, double scale) {
  std::string d;
  for (int k = 0; k < 8; ++k) {
    for (int j = 0; j < 4; ++j) {
      static constexpr double A[4] = {-0.2, -0.1, 0.1, 0.2};
      static constexpr double R[4] = {15, 21, 21, 15};
      // A tooth takes 45 degrees. Its foot points lie at 19.8 degrees either side of its middle
      // and its tip points at 9.9, so the 32 points run round in rising order and the outline does
      // not cross itself.
      double a = (k + A[j] * 2.2) * 3.14159265358979 / 4;
      d += (d.empty() ? "M" : " L") + Num(x + scale * R[j] * std::cos(a)) + " " + Num(y + scale * R[j] * std::sin(a));
    }
  }
  s.Path(d + " Z", Fill("#d5dbe3", 4));
  s.Circle(x, y, 6 * scale, Fill("#6c7787", 4));
}

// Eyes and mouth for the mood, centred on the face screen.
void Face(Svg& s, const Robot& r, int mood) {
  const double cx = r.ScreenX + r.ScreenW / 2, cy = r.ScreenY + r.ScreenH / 2;
  // Only the eye distance grows with the screen; the heights are fixed offsets from its centre.
  // Level 0 has its centre at (128, 134), so its eyes are at x 103 and 153, y 126, and its mouth
  // is around y 152.
  const double ex = r.ScreenW * 0.25, ey = cy - 8, my = cy + 18;
  const std::string_view glow = mood == 1 ? BEATEN_GLOW : r.Glow;
  // A string copy, because the attribute texts below are joined with +, which a string_view does
  // not offer here.
  const std::string g(glow);
  // Calls the given drawing once per eye, with its centre x and a side of -1 for left or 1 for
  // right, so that a mood can mirror the eyes or treat them differently.
  auto eyes = [&](auto&& one) { one(cx - ex, -1.0); one(cx + ex, 1.0); };
  switch (mood) {
    case 0:
      eyes([&](double x, double) { s.Circle(x, ey, 12, "fill=\"" + g + "\""); });
      s.Path("M" + Num(cx - 16) + " " + Num(my) + " L" + Num(cx + 16) + " " + Num(my), Stroke(glow, 8));
      break;
    case 1:
      eyes([&](double x, double) {
        s.Path("M" + Num(x - 11) + " " + Num(ey - 11) + " L" + Num(x + 11) + " " + Num(ey + 11) + " M" + Num(x + 11) + " " +
                   Num(ey - 11) + " L" + Num(x - 11) + " " + Num(ey + 11),
               Stroke(glow, 8));
      });
      // The control point lies above the ends, which bends the mouth into a frown: the ends are at
      // my + 8 and the middle rises to my - 1.
      s.Path("M" + Num(cx - 18) + " " + Num(my + 8) + " Q" + Num(cx) + " " + Num(my - 10) + " " + Num(cx + 18) + " " + Num(my + 8),
             Stroke(glow, 7));
      break;
    case 2:
      eyes([&](double x, double) {
        s.Path("M" + Num(x - 13) + " " + Num(ey + 5) + " Q" + Num(x) + " " + Num(ey - 18) + " " + Num(x + 13) + " " + Num(ey + 5),
               Stroke(glow, 8));
      });
      s.Path("M" + Num(cx - 22) + " " + Num(my - 6) + " L" + Num(cx + 22) + " " + Num(my - 6) + " Q" + Num(cx + 20) + " " +
                 Num(my + 16) + " " + Num(cx) + " " + Num(my + 16) + " Q" + Num(cx - 20) + " " + Num(my + 16) + " " +
                 Num(cx - 22) + " " + Num(my - 6) + " Z",
             "fill=\"" + g + "\" stroke=\"" + g + "\" stroke-width=\"3\" stroke-linejoin=\"round\"");
      for (double sx : {-1.0, 1.0}) s.Ellipse(cx + sx * (ex + 12), my - 2, 7, 4, "fill=\"#ff7ab0\" fill-opacity=\"0.7\"");
      break;
    case 3:
      eyes([&](double x, double side) {
        s.Circle(x, ey, 13, Stroke(glow, 5));
        // The pupils are shifted up and to the right, towards the thought bubble that Extras puts
        // in that corner.
        s.Circle(x + 5, ey - 5, 6.5, "fill=\"" + g + "\"");
        if (side > 0)
          s.Path("M" + Num(x - 12) + " " + Num(ey - 20) + " L" + Num(x + 12) + " " + Num(ey - 24), Stroke(glow, 5));
      });
      s.Path("M" + Num(cx + 2) + " " + Num(my + 2) + " L" + Num(cx + 18) + " " + Num(my - 2), Stroke(glow, 6));
      break;
    case 4:
      eyes([&](double x, double side) {
        s.Path("M" + Num(x - 12) + " " + Num(ey + 2) + " L" + Num(x + 12) + " " + Num(ey + 2), Stroke(glow, 9));
        // side mirrors the brows: the inner end is 14 units towards the nose and 8 units higher
        // than the outer end.
        s.Path("M" + Num(x - side * 14) + " " + Num(ey - 16) + " L" + Num(x + side * 10) + " " + Num(ey - 8), Stroke(glow, 6));
      });
      s.Path("M" + Num(cx - 20) + " " + Num(my + 2) + " L" + Num(cx - 10) + " " + Num(my - 5) + " L" + Num(cx) + " " +
                 Num(my + 2) + " L" + Num(cx + 10) + " " + Num(my - 5) + " L" + Num(cx + 20) + " " + Num(my + 2),
             Stroke(glow, 5));
      break;
    default:
      eyes([&](double x, double) {
        // The sweep flag 0 takes the arc through the lower half of the circle, leaving a flat top
        // for the lid drawn next. With 1 the eye would be the upper half.
        s.Path("M" + Num(x - 13) + " " + Num(ey - 1) + " A13 13 0 0 0 " + Num(x + 13) + " " + Num(ey - 1) + " Z", "fill=\"" + g + "\"");
        s.Path("M" + Num(x - 15) + " " + Num(ey - 3) + " L" + Num(x + 15) + " " + Num(ey - 3), Stroke(glow, 5));
      });
      s.Path("M" + Num(cx - 9) + " " + Num(my + 2) + " L" + Num(cx + 9) + " " + Num(my + 2), Stroke(glow, 6));
      break;
  }
}

// Runs after the tilt group is closed, so these places are plain canvas coordinates and do not
// turn with the head. Mood 0 adds nothing.
void Extras(Svg& s, int mood) {
  switch (mood) {
    case 1:
      Drop(s, 216, 86, 1.9);
      break;
    case 2:
      Sparkle(s, 32, 56, 22);
      Sparkle(s, 226, 50, 26);
      Sparkle(s, 24, 188, 15);
      Sparkle(s, 234, 178, 16);
      break;
    case 3:  // a thought bubble
      s.Circle(196, 70, 7, Fill("#ffffff", 4));
      s.Circle(212, 50, 10, Fill("#ffffff", 4));
      s.Ellipse(222, 24, 30, 20, Fill("#ffffff", 4));
      for (int k = -1; k <= 1; ++k) s.Circle(222 + k * 12, 24, 4, "fill=\"#141a2e\"");
      break;
    case 4:  // thinking hard: the gear and the hourglass (the hourglass belongs to thinking only)
      SmallGear(s, 220, 36, 1.45);
      Hourglass(s, 34, 52, 1.1);
      break;
    case 5:  // waiting for the player: a green arrow pointing at the board, nothing that reads as busy
      s.Path("M206 22 L238 22 L238 46 L252 46 L222 78 L192 46 L206 46 Z", Fill("#7be08a", 4));
      break;
    default:
      break;
  }
}

// level and mood index tables and switches without a check here, so both must be within 0..5;
// AvatarSvg ensures that.
std::string RobotSvg(int level, int mood, int index) {
  const auto& r = ROBOTS[level];
  Svg s;
  Shoulders(s, r);
  // A beaten robot slumps, a triumphant one leans back.
  const char* tilt = mood == 1 ? "rotate(-9 128 200)" : mood == 2 ? "rotate(5 128 200)" : nullptr;
  // The pivot (128, 200) is at the neck, so head, screen and face turn together while the
  // shoulders, already drawn, stay level. A negative angle leans to the left.
  if (tilt) s.Raw(std::string("<g transform=\"") + tilt + "\">");
  Head(s, level, r);
  Screen(s, level, r);
  Face(s, r, mood);
  // Must test the same condition as the opening tag, or the groups would not balance.
  if (tilt) s.Raw("</g>");
  Extras(s, mood);
  return s.Text(index);
}

std::string Human() {
  Svg s;
  s.LinearV("shirt", 196, 256, "#3cc8b4", "#1f8a80");
  s.LinearV("skin", 60, 200, "#f8d2ae", "#e7a97e");
  s.Path("M30 262 L30 240 Q34 206 84 200 L172 200 Q222 206 226 240 L226 262 Z", Fill("url(#shirt)"));
  s.Path("M100 200 L128 232 L156 200 Z", Fill("#f2f4f8", 5));
  s.Rect(110, 172, 36, 36, 10, Fill("#e7a97e", 5));
  // Drawn before the face, which spans x 62 to 194 and so covers the inner half of each ear.
  for (double x : {60.0, 196.0}) s.Ellipse(x, 132, 13, 18, Fill("#eab28a", 5));
  s.Ellipse(128, 124, 66, 74, Fill("url(#skin)"));
  // The hair follows the face because its lower edge forms the hairline across the forehead.
  s.Path("M62 124 C52 70 96 40 136 46 C176 50 204 76 194 126 C186 104 172 90 150 84 C132 98 100 100 76 96 C68 104 64 112 62 124 Z",
         Fill("#4a2f22", 5));
  s.Path("M100 66 Q120 56 144 60", Stroke("#ffffff", 5) + " stroke-opacity=\"0.25\"");
  for (double x : {102.0, 154.0}) {
    s.Ellipse(x, 128, 8, 10, "fill=\"#2a1c16\"");
    // The glint is shifted the same way in both eyes, not mirrored, as if from one light.
    s.Circle(x + 2.5, 124.5, 3, "fill=\"#ffffff\"");
    s.Path("M" + Num(x - 12) + " 108 Q" + Num(x) + " 100 " + Num(x + 12) + " 108", Stroke("#4a2f22", 5));
  }
  s.Path("M104 160 Q128 180 152 160", Stroke("#8a3b2e", 6));
  for (double x : {88.0, 168.0}) s.Ellipse(x, 152, 9, 5, "fill=\"#ff8a8a\" fill-opacity=\"0.45\"");
  return s.Text(AVATAR_HUMAN_INDEX);
}

}  // namespace

std::string AvatarSvg(int index) {
  if (index < 0 || index >= AVATAR_COUNT) throw std::out_of_range("AvatarSvg: index must be 0..36");
  // Has to come before the division below: 36 / 6 is 6, one past the last row of ROBOTS.
  if (index == AVATAR_HUMAN_INDEX) return Human();
  // Reverses level x 6 + mood: index 17 gives level 2 and mood 5.
  return RobotSvg(index / 6, index % 6, index);
}
