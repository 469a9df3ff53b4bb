"""Writes the pictures of the sound popup, the about and more screens and sharing: the volume slider's
track, fill and knob, the icons of the web, developer and music buttons, and the picture shared with a
recommendation. Sizes and nine-slice borders are listed in src/scene/art/ArtCatalog.cpp.
"""
import sys
sys.dont_write_bytecode = True  # keep the assets folder free of caches
import math

from make_ui import icon as ui_icon
from svgkit import Svg, Rng, f, hex_points, rounded_rect_path

NAVY_D, NAVY, NAVY_L = "#0f1a36", "#1f3566", "#3d63b8"
GOLD_L, GOLD, GOLD_D = "#fff0a8", "#ffc83d", "#d98e16"
RED_L, RED, RED_D = "#ff8a80", "#e53935", "#8e1b1b"


def slider_bar(name, what, top, mid, bottom, edge):
    """A bar 128 x 48 with rounded ends inside the borders (24 left and right, 16 top, 20 bottom); the rows
    16..28 are the same all along, so it stretches to any length and height."""
    s = Svg(128, 48, f"Vorn volume slider {what}: nine-slice 128 x 48, border 24 left and right, 16 top, 20 bottom.")
    s.path(rounded_rect_path(2, 4, 124, 40, 12), fill="#000000", fill_opacity=0.3)
    s.path(rounded_rect_path(2, 4, 124, 36, 12), fill=edge)
    s.path(rounded_rect_path(5, 7, 118, 30, 9), fill=s.lin(0, 7, 0, 37, [(0, top), (0.3, mid), (0.7, mid), (1, bottom)]))
    s.path(rounded_rect_path(14, 8, 100, 6, 3), fill="#ffffff", fill_opacity=0.18)
    return s.save(f"popups/slider_{name}.svg")


def slider_knob():
    s = Svg(96, 96, "Vorn volume slider knob: 96 x 96, a golden disc with a ring.")
    s.circle(48, 53, 40, fill="#000000", fill_opacity=0.35)
    s.circle(48, 48, 40, fill=GOLD_D)
    s.circle(48, 46, 36, fill=s.lin(0, 10, 0, 82, [(0, GOLD_L), (0.55, GOLD), (1, GOLD_D)]))
    s.circle(48, 46, 20, fill="none", stroke=NAVY_D, stroke_width=4, stroke_opacity=0.35)
    s.ellipse(38, 30, 14, 7, fill="#ffffff", fill_opacity=0.5, transform="rotate(-25 38 30)")
    return s.save("popups/slider_knob.svg")


def icon(name, what, draw):
    """White glyph over a soft shadow, 128 x 128, as the shared icons are drawn."""
    return ui_icon(name, what, draw, f"popups/icon_{name}.svg")


def glyph_web(s):
    s.circle(64, 64, 44, fill="none", stroke_width=9)
    s.ellipse(64, 64, 18, 44, fill="none", stroke_width=8)
    s.path("M22 50 H106 M22 78 H106 M64 20 V108", fill="none", stroke_width=7)


def glyph_developer(s):
    # a hexagon cell with angle brackets: the maker's other games
    s.polygon(hex_points(64, 64, 50), fill="none", stroke_width=9, stroke_linejoin="round")
    s.path("M52 46 L36 64 L52 82 M76 46 L92 64 L76 82", fill="none", stroke_width=9, stroke_linecap="round",
           stroke_linejoin="round")


def glyph_music(s):
    s.path("M50 30 L98 20 V82", fill="none", stroke_width=9, stroke_linejoin="round")
    s.path("M50 30 V92", fill="none", stroke_width=9)
    s.ellipse(38, 94, 16, 12, stroke="none", transform="rotate(-20 38 94)")
    s.ellipse(86, 84, 16, 12, stroke="none", transform="rotate(-20 86 84)")


def token(s, cx, cy, r, light, mid, dark):
    s.circle(cx, cy + r * 0.12, r, fill="#000000", fill_opacity=0.35)
    s.circle(cx, cy, r, fill=s.rad(cx - r * 0.3, cy - r * 0.35, r * 1.45, [(0, light), (0.5, mid), (1, dark)]))
    s.circle(cx, cy, r * 0.62, fill="none", stroke="#000000", stroke_width=r * 0.06, stroke_opacity=0.2)
    s.ellipse(cx - r * 0.34, cy - r * 0.44, r * 0.34, r * 0.19, fill="#ffffff", fill_opacity=0.5,
              transform=f"rotate(-30 {f(cx - r * 0.34)} {f(cy - r * 0.44)})")


def share_card():
    """1200 x 630, the usual size of a shared link's picture: a board with a winning line of five."""
    W, H = 1200, 630
    s = Svg(W, H, "Vorn recommendation picture: 1200 x 630, five red tokens in a line on a hexagon board.")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0c1433"), (0.6, "#1f3670"), (1, "#3b5fa8")]))
    rng = Rng(11)
    for _ in range(60):
        s.circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0.8, 2.2), fill="#ffffff",
                 fill_opacity=rng.uniform(0.2, 0.7))
    r = 46  # hexagon radius: cells 79.7 wide, rows 69 apart
    cw, rh = r * math.sqrt(3), r * 1.5
    cells = {}
    for row in range(-1, 10):
        for col in range(-1, 17):
            cx = 40 + col * cw + (cw / 2 if row % 2 else 0)
            cy = 20 + row * rh
            cells[(col, row)] = (cx, cy)
            s.polygon(hex_points(cx, cy, r - 2), fill="#ffffff", fill_opacity=0.07, stroke="#ffffff",
                      stroke_width=2, stroke_opacity=0.22)
    # the winning line runs down-right across five rows: (5,2) (5,3) (6,4) (6,5) (7,6)
    line = [(5, 2), (5, 3), (6, 4), (6, 5), (7, 6)]
    x0, y0 = cells[line[0]]
    x1, y1 = cells[line[-1]]
    s.path(f"M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}", stroke=GOLD, stroke_width=26, stroke_linecap="round",
           stroke_opacity=0.55, fill="none")
    for c in line:
        token(s, *cells[c], r * 0.8, RED_L, RED, RED_D)
    for c in ((7, 3), (4, 4), (8, 5), (6, 3), (9, 6), (4, 6)):
        token(s, *cells[c], r * 0.8, GOLD_L, GOLD, GOLD_D)
    return s.save("popups/share_card.svg")


def main():
    out = [slider_bar("track", "track", "#0a1228", "#142248", "#1c2c58", NAVY_D),
           slider_bar("fill", "fill", GOLD_L, GOLD, GOLD_D, "#6e4300"),
           slider_knob(),
           icon("web", "web site button (globe)", glyph_web),
           icon("developer", "developer page button", glyph_developer),
           icon("music", "music volume (note)", glyph_music),
           share_card()]
    for rel in out:
        print(rel)


if __name__ == "__main__":
    main()
