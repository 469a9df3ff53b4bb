"""Writes the pictures shared by every skin: board marks, HUD pieces, banner, buttons, icons, menu art.

Colours follow one palette: navy panels, gold accents, white glyphs. Pictures the game tints (HUD
background and outline, banner, icons) are white and greys; their sizes and nine-slice borders are
listed in src/scene/art/ArtCatalog.cpp, which the art test checks against the files.
"""
import sys
sys.dont_write_bytecode = True  # keep the assets folder free of caches
import math
import os

from svgkit import (Svg, Rng, ROOT, f, hex_points, poly_path, rounded_rect_path, chamfer_rect_points,
                    star_points)

HEX_W, HEX_H = 128.0, 147.80166625976562
NAVY_D, NAVY, NAVY_L = "#0f1a36", "#1f3566", "#3d63b8"
GOLD_L, GOLD, GOLD_D, GOLD_O = "#fff0a8", "#ffc83d", "#d98e16", "#6e4300"



def shade_hex(hexcol, k):
    return "#" + "".join(f"{max(0, min(255, int(int(hexcol[i:i + 2], 16) * k))):02x}" for i in (1, 3, 5))


def circle_path(cx, cy, r, ccw=False):
    sw = 0 if ccw else 1
    return (f"M{f(cx - r)} {f(cy)} A{f(r)} {f(r)} 0 1 {sw} {f(cx + r)} {f(cy)} "
            f"A{f(r)} {f(r)} 0 1 {sw} {f(cx - r)} {f(cy)} Z")


def gear_path(cx, cy, teeth, r_out, r_root, tooth_frac=0.5, top_frac=0.62, rot=0.0):
    """Closed outline of a gear; each tooth's sides are straight, its top narrower than its base."""
    out = []
    step = 2 * math.pi / teeth
    for k in range(teeth):
        a0 = rot + k * step
        half_base = step * tooth_frac / 2
        half_top = half_base * top_frac
        for a, r in ((a0 - step / 2 + 0.0001, r_root), (a0 - half_base, r_root), (a0 - half_top, r_out),
                     (a0 + half_top, r_out), (a0 + half_base, r_root)):
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_path(out)


# ---------------------------------------------------------------- board marks
def centre_sign():
    s = Svg(HEX_W, HEX_H, "Vorn centre sign: marks the middle cell under the tokens; hexagon bounding box "
                          "128 x 147.8017, centre (64, 73.9).")
    cx, cy = 64, HEX_H / 2
    ring = poly_path(hex_points(cx, cy, 30))
    s.path(ring, fill="none", stroke="#000000", stroke_width=10, stroke_opacity=0.22, stroke_linejoin="round")
    s.path(ring, fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.6, stroke_linejoin="round")
    s.circle(cx, cy, 9, fill="#000000", fill_opacity=0.22)
    s.circle(cx, cy, 6.5, fill="#ffffff", fill_opacity=0.65)
    for x, y in hex_points(cx, cy, 48, pointy=False):
        s.circle(x, y, 5, fill="#000000", fill_opacity=0.18)
        s.circle(x, y, 3.2, fill="#ffffff", fill_opacity=0.5)
    return s


def selection_frame():
    s = Svg(HEX_W, HEX_H, "Vorn selection frame: the safe-move cell marker, hexagon bounding box 128 x 147.8017.")
    cx, cy = 64, HEX_H / 2
    hexa = hex_points(cx, cy, 68)
    s.path(poly_path(hexa), fill="#ffd34d", fill_opacity=0.16)
    s.path(poly_path(hexa), fill="none", stroke="#000000", stroke_width=9, stroke_opacity=0.45, stroke_linejoin="round")
    s.path(poly_path(hexa), fill="none", stroke="#ffd34d", stroke_width=4, stroke_linejoin="round")
    # thick brackets on the six corners
    d = []
    for k in range(6):
        v, a, b = hexa[k], hexa[(k - 1) % 6], hexa[(k + 1) % 6]
        pa = (v[0] + (a[0] - v[0]) * 0.28, v[1] + (a[1] - v[1]) * 0.28)
        pb = (v[0] + (b[0] - v[0]) * 0.28, v[1] + (b[1] - v[1]) * 0.28)
        d.append(f"M{f(pa[0])} {f(pa[1])} L{f(v[0])} {f(v[1])} L{f(pb[0])} {f(pb[1])}")
    s.path(" ".join(d), fill="none", stroke="#000000", stroke_width=13, stroke_opacity=0.5, stroke_linejoin="round",
           stroke_linecap="round")
    s.path(" ".join(d), fill="none", stroke="#ffe27a", stroke_width=8, stroke_linejoin="round", stroke_linecap="round")
    s.path(" ".join(d), fill="none", stroke="#ffffff", stroke_width=2.5, stroke_opacity=0.8, stroke_linejoin="round",
           stroke_linecap="round")
    return s


# ---------------------------------------------------------------- HUD
def hud_background(computer):
    kind = "computer" if computer else "human"
    s = Svg(128, 128, f"Vorn HUD background ({kind}): nine-slice 128 x 128, border 48; white, tinted by the "
                      "player's colour at alpha 0.6.")
    shape = poly_path(chamfer_rect_points(2, 2, 124, 124, 30)) if computer else rounded_rect_path(2, 2, 124, 124, 40)
    s.path(shape, fill="#ffffff")
    # lighter top lip and darker foot, both inside the borders so stretching keeps them
    s.path(shape, fill=s.lin(0, 2, 0, 126, [(0, "#ffffff", 0), (0.62, "#000000", 0), (1, "#000000", 0.28)]))
    inner = poly_path(chamfer_rect_points(8, 8, 112, 112, 27)) if computer else rounded_rect_path(8, 8, 112, 112, 34)
    s.path(inner, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.9)
    s.path(shape, fill="none", stroke="#000000", stroke_width=3, stroke_opacity=0.35)
    if computer:  # rivets in the corners
        for x, y in ((22, 22), (106, 22), (22, 106), (106, 106)):
            s.circle(x, y + 1, 4.5, fill="#000000", fill_opacity=0.3)
            s.circle(x, y, 4, fill="#ffffff")
    rel = s.save(f"hud/hud_background{'_computer' if computer else ''}.svg")
    return rel


def hud_outline(computer):
    kind = "computer" if computer else "human"
    s = Svg(128, 128, f"Vorn HUD outline ({kind}): nine-slice 128 x 128, border 48, centre empty; white, tinted "
                      "by the player's highlight colour while it is that player's turn.")
    if computer:
        outer = poly_path(chamfer_rect_points(3, 3, 122, 122, 30))
        core = poly_path(chamfer_rect_points(6, 6, 116, 116, 28))
    else:
        outer = rounded_rect_path(3, 3, 122, 122, 41)
        core = rounded_rect_path(6, 6, 116, 116, 38)
    s.path(outer, fill="none", stroke="#ffffff", stroke_width=6, stroke_opacity=0.35)
    s.path(core, fill="none", stroke="#ffffff", stroke_width=6)
    rel = s.save(f"hud/hud_outline{'_computer' if computer else ''}.svg")
    return rel


def turn_triangle():
    s = Svg(64, 64, "Vorn turn marker: a triangle pointing up (toward the board from player 1's HUD; "
                    "turn it 180 degrees for player 2), 64 x 64.")
    tri = "M32 10 Q35 8 37.5 12 L56 46 Q58 51 52 52 L12 52 Q6 51 8 46 L26.5 12 Q29 8 32 10 Z"
    s.path(tri, fill="#000000", fill_opacity=0.35, transform="translate(0 3)")
    s.path(tri, fill=s.lin(0, 8, 0, 52, [(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)]), stroke=GOLD_O, stroke_width=3,
           stroke_linejoin="round")
    s.path("M31 17 L20 38", stroke="#ffffff", stroke_width=4, stroke_opacity=0.7, stroke_linecap="round")
    return s


def gold_fill(s, y0, y1):
    return s.lin(0, y0, 0, y1, [(0, GOLD_L), (0.35, GOLD), (1, GOLD_D)])


def trophy():
    s = Svg(128, 128, "Vorn trophy: the tournament win count sits beside it, 128 x 128.")
    # handles behind the cup
    for sx in (1, -1):
        tr = None if sx == 1 else "translate(128 0) scale(-1 1)"
        d = "M34 30 C10 28 10 62 40 66"
        s.path(d, fill="none", stroke=GOLD_O, stroke_width=13, stroke_linecap="round", transform=tr)
        s.path(d, fill="none", stroke=GOLD_D, stroke_width=8, stroke_linecap="round", transform=tr)
    cup = "M28 20 L100 20 C100 52 90 74 64 80 C38 74 28 52 28 20 Z"
    s.path(cup, fill=gold_fill(s, 20, 80), stroke=GOLD_O, stroke_width=4, stroke_linejoin="round")
    s.ellipse(64, 20, 36, 6, fill=GOLD_D, stroke=GOLD_O, stroke_width=3)
    s.path("M40 30 C40 50 46 64 56 72", fill="none", stroke="#ffffff", stroke_width=6, stroke_opacity=0.55, stroke_linecap="round")
    s.polygon(star_points(64, 46, 13, 5.5), fill=GOLD_L, stroke=GOLD_D, stroke_width=2, stroke_linejoin="round")
    s.path("M56 80 L72 80 L70 94 L58 94 Z", fill=gold_fill(s, 80, 94), stroke=GOLD_O, stroke_width=3, stroke_linejoin="round")
    s.path(rounded_rect_path(40, 92, 48, 10, 3), fill=gold_fill(s, 92, 102), stroke=GOLD_O, stroke_width=3)
    s.path(rounded_rect_path(32, 101, 64, 19, 4), fill=s.lin(0, 101, 0, 120, [(0, "#4a3a78"), (1, "#2a1f4c")]),
           stroke="#160f2e", stroke_width=3)
    s.rect(48, 107, 32, 6, fill=GOLD, stroke=GOLD_O, stroke_width=1.5)
    return s


def cog_wheel():
    s = Svg(128, 128, "Vorn cog wheel: turns while the computer thinks; rotate about the centre (64, 64), 128 x 128.")
    g = gear_path(64, 64, 10, 58, 46, 0.52, 0.64)
    s.path(g, fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    s.path(g + " " + circle_path(64, 64, 15, ccw=True), fill_rule="evenodd",
           fill=s.lin(30, 6, 98, 122, [(0, "#ffffff"), (0.5, "#cfd7e4"), (1, "#8390a8")]), stroke="#27324a",
           stroke_width=3.5, stroke_linejoin="round")
    s.path(circle_path(64, 64, 32) + " " + circle_path(64, 64, 15, ccw=True), fill_rule="evenodd",
           fill=s.lin(30, 32, 98, 96, [(0, "#8390a8"), (1, "#e8edf5")]), stroke="#27324a", stroke_width=2.5)
    for k in range(5):
        a = math.radians(90 + 72 * k)
        s.circle(64 + 23.5 * math.cos(a), 64 - 23.5 * math.sin(a), 3.5, fill="#27324a")
    return s


# ---------------------------------------------------------------- banner and its decorations
def banner():
    W, H = 512, 256
    s = Svg(W, H, "Vorn end-of-game banner: nine-slice 512 x 256, borders left 112, right 112, top 128, bottom 120; "
                  "grey, tinted by the result colour. Title on the plate (y 30 to 160), subtitle on the dark band "
                  "(y 166 to 216); stretching keeps the ribbon ends whole.")
    for mirror in (False, True):
        tr = "translate(512 0) scale(-1 1)" if mirror else None
        # the notch's inner edge is upright between y 124 and 140, so the middle slice can stretch
        tail = "M56 64 L2 64 L26 124 L26 140 L2 204 L64 204 Z"
        s.path(tail, fill=s.lin(0, 64, 0, 204, [(0, "#a0a0a0"), (1, "#747474")]), stroke="#000000", stroke_width=3,
               stroke_opacity=0.45, stroke_linejoin="round", transform=tr)
        s.path("M44 204 L64 226 L64 204 Z", fill="#3e3e3e", stroke="#000000", stroke_width=2, stroke_opacity=0.45,
               stroke_linejoin="round", transform=tr)
    plate = rounded_rect_path(44, 20, W - 88, 204, 26)
    # mid greys: tinted by the bright result colours they stay dark enough for a white title
    s.path(plate, fill=s.lin(0, 20, 0, 224, [(0, "#c4c4c4"), (0.45, "#9e9e9e"), (0.55, "#9a9a9a"), (1, "#7a7a7a")]))
    s.path(rounded_rect_path(44, 20, W - 88, 80, 26), fill="#ffffff", fill_opacity=0.14)
    s.path(rounded_rect_path(58, 164, W - 116, 50, 16), fill="#000000", fill_opacity=0.5)
    s.path(rounded_rect_path(52, 28, W - 104, 188, 20), fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.7)
    s.path(plate, fill="none", stroke="#000000", stroke_width=4, stroke_opacity=0.5)
    return s.save("banner/banner.svg")


def star_deco():
    s = Svg(128, 128, "Vorn winner star: shown on a winner's banner, 128 x 128.")
    p = star_points(64, 68, 58, 25)
    s.polygon(p, fill="#000000", fill_opacity=0.3, transform="translate(0 4)")
    s.polygon(p, fill=s.lin(0, 10, 0, 126, [(0, GOLD_L), (0.45, GOLD), (1, GOLD_D)]), stroke=GOLD_O, stroke_width=4,
              stroke_linejoin="round")
    s.polygon(star_points(64, 68, 34, 15), fill="#ffffff", fill_opacity=0.25)
    s.path("M52 36 L58 24", stroke="#ffffff", stroke_width=5, stroke_opacity=0.8, stroke_linecap="round")
    return s


def crown_deco():
    s = Svg(128, 128, "Vorn tournament crown: shown on a tournament winner's banner, 128 x 128.")
    crown = "M14 44 L40 70 L64 26 L88 70 L114 44 L104 100 L24 100 Z"
    s.path(crown, fill="#000000", fill_opacity=0.3, transform="translate(0 4)")
    s.path(crown, fill=s.lin(0, 26, 0, 100, [(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)]), stroke=GOLD_O, stroke_width=4,
           stroke_linejoin="round")
    s.path(rounded_rect_path(22, 98, 84, 16, 4), fill=s.lin(0, 98, 0, 114, [(0, GOLD), (1, GOLD_D)]), stroke=GOLD_O,
           stroke_width=4)
    for x, y, c in ((14, 44, "#ff5a6e"), (64, 26, "#5ad1ff"), (114, 44, "#ff5a6e")):
        s.circle(x, y, 8, fill=c, stroke=GOLD_O, stroke_width=3)
        s.circle(x - 2.5, y - 2.5, 2.5, fill="#ffffff", fill_opacity=0.8)
    for x, c in ((44, "#5ad1ff"), (64, "#ff5a6e"), (84, "#5ad1ff")):
        s.path(poly_path([(x, 80), (x + 7, 87), (x, 94), (x - 7, 87)]), fill=c, stroke=GOLD_O, stroke_width=2)
    return s


# ---------------------------------------------------------------- buttons
def button_round(kind):
    cols = {"blue": (NAVY_L, NAVY, NAVY_D), "gold": (GOLD_L, GOLD, "#b06d0c"), "red": ("#ff8a8a", "#e0404a", "#7a1420")}[kind]
    s = Svg(128, 128, f"Vorn round button plate ({kind}), 128 x 128; the icon goes on top at about 60 percent size.")
    s.circle(64, 68, 60, fill="#000000", fill_opacity=0.35)
    s.circle(64, 64, 60, fill=cols[2])
    s.circle(64, 62, 55, fill=s.lin(0, 8, 0, 118, [(0, cols[0]), (1, cols[1])]))
    s.path("M18 56 C24 24 104 24 110 56 C96 44 32 44 18 56 Z", fill="#ffffff", fill_opacity=0.28)
    s.circle(64, 62, 53.5, fill="none", stroke="#ffffff", stroke_width=2.5, stroke_opacity=0.35)
    return s.save(f"ui/button_round_{kind}.svg")


def button_plate(kind):
    cols = {"blue": (NAVY_L, NAVY, NAVY_D), "gold": (GOLD_L, GOLD, "#b06d0c"), "green": ("#9af07a", "#3dba4e", "#1d6b2a")}[kind]
    s = Svg(128, 128, f"Vorn button plate ({kind}): nine-slice 128 x 128, border 44.")
    s.path(rounded_rect_path(2, 8, 124, 118, 34), fill="#000000", fill_opacity=0.35)
    s.path(rounded_rect_path(2, 2, 124, 118, 34), fill=cols[2])
    # shading only inside the top and bottom borders, so the stretched middle stays even
    s.path(rounded_rect_path(6, 5, 116, 108, 30), fill=s.lin(0, 0, 0, 128, [(5 / 128, cols[0]), (44 / 128, cols[1]),
                                                                            (84 / 128, cols[1]), (113 / 128, shade_hex(cols[1], 0.9))]))
    s.path(rounded_rect_path(12, 9, 104, 30, 15), fill="#ffffff", fill_opacity=0.22)
    rel = s.save(f"ui/button_plate_{kind}.svg")
    return rel


def panel():
    s = Svg(192, 192, "Vorn popup panel: nine-slice 192 x 192, border 64.")
    s.path(rounded_rect_path(4, 10, 184, 178, 44), fill="#000000", fill_opacity=0.4)
    s.path(rounded_rect_path(4, 4, 184, 178, 44), fill="#0b1430")
    s.path(rounded_rect_path(9, 9, 174, 168, 39), fill=s.lin(0, 0, 0, 192, [(9 / 192, "#2c4a8c"), (64 / 192, "#203a72"),
                                                                             (128 / 192, "#203a72"), (177 / 192, "#182c58")]))
    s.path(rounded_rect_path(9, 9, 174, 168, 39), fill="none", stroke=GOLD, stroke_width=3, stroke_opacity=0.85)
    s.path(rounded_rect_path(16, 16, 160, 40, 20), fill="#ffffff", fill_opacity=0.06)
    rel = s.save("ui/panel.svg")
    return rel


# ---------------------------------------------------------------- icons (128 x 128, white glyphs)
def icon(name, what, draw, path=None):
    """draw(s) adds glyph elements without colours; they are drawn once as a soft shadow and once in white.
    Saved as icons/NAME.svg unless another path is given."""
    s = Svg(128, 128, f"Vorn icon {name}: {what}; white glyph with a soft shadow, 128 x 128, tint to recolour.")
    s.add('<g fill="#000000" stroke="#000000" opacity="0.3" transform="translate(0 4)">')
    draw(s)
    s.add("</g>")
    s.add('<g fill="#ffffff" stroke="#ffffff">')
    draw(s)
    s.add("</g>")
    return s.save(path or f"icons/{name}.svg")


LINE = dict(fill="none", stroke_width=14, stroke_linecap="round", stroke_linejoin="round")


def glyph_menu(s):
    s.path("M28 36 H100 M28 64 H100 M28 92 H100", **LINE)


def glyph_home(s):
    s.path("M20 62 L64 24 L108 62", **LINE)
    s.path("M34 60 L34 104 L56 104 L56 80 L72 80 L72 104 L94 104 L94 60 L64 36 Z", stroke="none")


def glyph_settings(s):
    s.path(gear_path(64, 64, 8, 52, 40, 0.5, 0.7, rot=math.pi / 8) + " " + circle_path(64, 64, 17, ccw=True),
           fill_rule="evenodd", stroke="none")


def glyph_magnifier(s, plus):
    s.path(circle_path(54, 54, 32), fill="none", stroke_width=12)
    s.path("M78 78 L106 106", fill="none", stroke_width=18, stroke_linecap="round")
    s.path("M40 54 H68" + (" M54 40 V68" if plus else ""), fill="none", stroke_width=10, stroke_linecap="round")


def glyph_flag(s):
    s.path("M32 18 V112", fill="none", stroke_width=10, stroke_linecap="round")
    s.path("M36 22 C52 12 70 34 102 22 L102 72 C70 84 52 62 36 72 Z", stroke="none")


def glyph_balance(s):
    # a balance at rest, both pans level: an even game
    s.path("M64 30 V100", fill="none", stroke_width=10, stroke_linecap="round")
    s.path("M40 106 H88", fill="none", stroke_width=12, stroke_linecap="round")
    s.circle(64, 24, 9, stroke="none")
    s.path("M20 38 H108", fill="none", stroke_width=9, stroke_linecap="round")
    s.path("M24 40 L10 74 M24 40 L38 74 M104 40 L90 74 M104 40 L118 74", fill="none", stroke_width=4,
           stroke_linecap="round")
    s.path("M4 74 H44 A20 14 0 0 1 4 74 Z M84 74 H124 A20 14 0 0 1 84 74 Z", stroke="none")


def glyph_undo(s):
    s.path("M44 42 H74 C94 42 104 56 104 70 C104 86 92 98 74 98 H46", **LINE)
    s.path("M16 42 L46 18 L46 66 Z", stroke="none")


def glyph_ok(s):
    s.path("M26 66 L52 92 L102 38", fill="none", stroke_width=17, stroke_linecap="round", stroke_linejoin="round")


def glyph_close(s):
    s.path("M36 36 L92 92 M92 36 L36 92", fill="none", stroke_width=17, stroke_linecap="round")


def glyph_back(s):
    s.path("M102 64 H34 M62 34 L30 64 L62 94", **LINE)


def glyph_play(s):
    s.path("M44 26 L100 64 L44 102 Z", stroke="none", stroke_linejoin="round")
    s.path("M44 26 L100 64 L44 102 Z", fill="none", stroke_width=10, stroke_linejoin="round")


def glyph_sound(s):
    s.path("M18 50 H38 L64 28 V100 L38 78 H18 Z", stroke="none")
    s.path("M80 46 C88 54 88 74 80 82 M92 34 C108 50 108 78 92 94", fill="none", stroke_width=9, stroke_linecap="round")


def glyph_info(s):
    s.circle(64, 30, 10, stroke="none")
    s.path("M50 52 H68 V98 M48 100 H82", fill="none", stroke_width=13, stroke_linecap="round", stroke_linejoin="round")


def glyph_more(s):
    for x in (30, 64, 98):
        s.circle(x, 64, 12, stroke="none")


def glyph_share(s):
    s.path("M40 64 L88 34 M40 64 L88 94", fill="none", stroke_width=9)
    for x, y in ((38, 64), (90, 32), (90, 96)):
        s.circle(x, y, 16, stroke="none")


def glyph_star(s):
    s.polygon(star_points(64, 68, 54, 23), stroke="none")
    s.polygon(star_points(64, 68, 54, 23), fill="none", stroke_width=8, stroke_linejoin="round")


def glyph_quit(s):
    s.path("M44 32 A40 40 0 1 0 84 32", fill="none", stroke_width=13, stroke_linecap="round")
    s.path("M64 16 V62", fill="none", stroke_width=13, stroke_linecap="round")


def glyph_mail(s):
    s.path(rounded_rect_path(18, 32, 92, 64, 10), fill="none", stroke_width=10)
    s.path("M26 42 L64 70 L102 42", fill="none", stroke_width=10, stroke_linecap="round", stroke_linejoin="round")


ICONS = [
    ("menu", "main menu button", glyph_menu),
    ("home", "main menu button (house)", glyph_home),
    ("settings", "settings button", glyph_settings),
    ("zoom_in", "zoom in button", lambda s: glyph_magnifier(s, True)),
    ("zoom_out", "zoom out button", lambda s: glyph_magnifier(s, False)),
    ("give_up", "give up button (white flag)", glyph_flag),
    ("tie", "tie offer button (a balance, level)", glyph_balance),
    ("undo", "undo button", glyph_undo),
    ("redo", "redo button", None),
    ("ok", "OK / confirm button", glyph_ok),
    ("close", "close button", glyph_close),
    ("back", "back button", glyph_back),
    ("play", "continue / start button", glyph_play),
    ("sound", "sound popup button", glyph_sound),
    ("info", "about button", glyph_info),
    ("more", "more button", glyph_more),
    ("share", "share button", glyph_share),
    ("rate", "rate button (star)", glyph_star),
    ("quit", "quit button", glyph_quit),
    ("mail", "support e-mail button", glyph_mail),
]


def glyph_redo(s):
    s.add('<g transform="translate(128 0) scale(-1 1)">')
    glyph_undo(s)
    s.add("</g>")


# ---------------------------------------------------------------- main menu
def menu_background():
    W = H = 1024
    s = Svg(W, H, "Vorn main menu background: 1024 x 1024, repeats horizontally (the menu pans it with the time of day).")
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#0c1433"), (0.45, "#1f3670"), (0.75, "#3b5fa8"), (1, "#6a8fd0")]))
    rng = Rng(5)
    for _ in range(70):  # stars in the upper sky
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.45)
        r, op = rng.uniform(0.8, 2.4), rng.uniform(0.3, 0.9)
        for xx in (x, x - W if x > W - 4 else None, x + W if x < 4 else None):
            if xx is not None:
                s.circle(xx, y, r, fill="#ffffff", fill_opacity=op)
    # floating hexagon tiles and tokens, wrapped at the left and right edges
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(120, H - 60)
        size = rng.uniform(28, 92)
        kind = rng.next()
        op = 0.10 + 0.25 * (y / H)
        for xx in (x, x - W, x + W):
            if xx + size < 0 or xx - size > W:
                continue
            if kind < 0.55:
                s.polygon(hex_points(xx, y, size, rot=rng.uniform(-8, 8) * 0), fill="#ffffff", fill_opacity=op * 0.6,
                          stroke="#ffffff", stroke_width=3, stroke_opacity=op)
            else:
                col = "#ff5a5f" if kind < 0.78 else "#ffd166"
                s.circle(xx, y, size * 0.55, fill=col, fill_opacity=min(0.9, op * 2.2))
                s.circle(xx - size * 0.16, y - size * 0.18, size * 0.18, fill="#ffffff", fill_opacity=min(0.6, op * 1.5))
    # rolling hills of hexagon cells at the bottom, periodic in x
    for layer, (base, amp, col, op) in enumerate(((860, 40, "#233f7a", 0.9), (930, 30, "#162a58", 1.0))):
        pts = [(x, base + amp * math.sin(2 * math.pi * (x / W) * (2 + layer) + layer)) for x in range(0, W + 1, 16)]
        s.path(poly_path([(0, H)] + pts + [(W, H)]), fill=col, fill_opacity=op)
    return s


def logo():
    W, H = 720, 240
    s = Svg(W, H, "Vorn logo: the word VORN drawn as shapes, the O a red token on a golden hexagon, 720 x 240.")
    v = "M20 50 L74 50 L110 150 L146 50 L200 50 L138 200 L82 200 Z"
    r = ("M400 50 L482 50 C540 50 562 80 562 106 C562 132 548 148 526 156 L568 200 L512 200 L478 162 L452 162 "
         "L452 200 L400 200 Z M452 90 L452 124 L482 124 C502 124 510 116 510 107 C510 98 502 90 482 90 Z")
    n = "M584 200 L584 50 L628 50 L660 124 L660 50 L704 50 L704 200 L662 200 L630 126 L630 200 Z"
    for d in (v, r, n):
        s.path(d, fill="#000000", fill_opacity=0.35, transform="translate(0 8)", fill_rule="evenodd")
    for d in (v, r, n):
        s.path(d, fill=s.lin(0, 50, 0, 200, [(0, "#ffffff"), (0.5, "#e8eefc"), (1, "#aebde6")]), stroke=NAVY_D,
               stroke_width=8, stroke_linejoin="round", fill_rule="evenodd")
    cx, cy = 300, 125
    s.polygon(hex_points(cx, cy, 92), fill="#000000", fill_opacity=0.35, transform="translate(0 8)")
    s.polygon(hex_points(cx, cy, 92), fill=s.lin(0, 33, 0, 217, [(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)]), stroke=NAVY_D,
              stroke_width=8, stroke_linejoin="round")
    s.circle(cx, cy, 58, fill=s.rad(cx - 18, cy - 20, 84, [(0, "#ff8a80"), (0.5, "#e53935"), (1, "#8e1b1b")]),
             stroke=NAVY_D, stroke_width=6)
    s.circle(cx, cy, 36, fill="none", stroke="#000000", stroke_width=3, stroke_opacity=0.2)
    s.ellipse(cx - 20, cy - 26, 20, 11, fill="#ffffff", fill_opacity=0.5, transform=f"rotate(-30 {cx - 20} {cy - 26})")
    return s


def main():
    out = [centre_sign().save("board/centre_sign.svg"), selection_frame().save("board/selection_frame.svg")]
    for c in (False, True):
        out += [hud_background(c), hud_outline(c)]
    out += [turn_triangle().save("hud/turn_triangle.svg"), trophy().save("hud/trophy.svg"), cog_wheel().save("hud/cog_wheel.svg")]
    out += [banner(), star_deco().save("banner/star.svg"), crown_deco().save("banner/crown.svg")]
    out += [button_round(k) for k in ("blue", "gold", "red")] + [button_plate(k) for k in ("blue", "gold", "green")] + [panel()]
    for name, what, fn in ICONS:
        out.append(icon(name, what, fn or glyph_redo))
    out += [menu_background().save("menu/menu_background.svg"), logo().save("menu/logo.svg")]
    return out


if __name__ == "__main__":
    for w in main():
        print(w)
