"""Writes the table skins: assets/skins/<name>/{background,grid,rail_sliced,rail_tiled,token1,token2}.svg.

Pictures that the game tints (grid, tokens, rail_tiled) are drawn in white and greys, so that the skin's
colour (src/scene/art/SkinPalette.cpp) gives them their hue; the others carry their own colours.
"""
import sys
sys.dont_write_bytecode = True  # keep the assets folder free of caches
import math

from svgkit import Svg, Rng, f, hex_points, poly_path, wave_path, chamfer_rect_points

CELL_W = 128.0
HEX_R = 73.90083312988281
ROW_H = 110.85124969482422
GRID_H = 2 * ROW_H  # one cell across, two rows up
RAIL = 192          # rail_sliced size; nine-slice border 64 on every side
RAIL_BORDER = 64
RAIL_BODY = 46      # visible frame; the rest of the border is its shadow on the table


# ---------------------------------------------------------------- grid
def lattice_edges_and_vertices(pad):
    """Unique hexagon edges and vertices of the board lattice that touch the tile, in board units (y up)."""
    edges, verts = {}, {}
    for row in range(-1, 3):
        for col in range(-2, 3):
            cx = (col + 0.5 + (0.5 if row % 2 else 0)) * CELL_W
            cy = (row + 0.6666667) * ROW_H
            ring = [(cx + HEX_R * math.cos(math.radians(30 + 60 * k)), cy + HEX_R * math.sin(math.radians(30 + 60 * k)))
                    for k in range(6)]
            for k in range(6):
                a, b = ring[k], ring[(k + 1) % 6]
                key = tuple(sorted([(round(a[0], 2), round(a[1], 2)), (round(b[0], 2), round(b[1], 2))]))
                if max(a[0], b[0]) >= -pad and min(a[0], b[0]) <= CELL_W + pad and \
                        max(a[1], b[1]) >= -pad and min(a[1], b[1]) <= GRID_H + pad:
                    edges[key] = (a, b)
                if -pad <= a[0] <= CELL_W + pad and -pad <= a[1] <= GRID_H + pad:
                    verts[(round(a[0], 2), round(a[1], 2))] = a
    return list(edges.values()), list(verts.values())


def grid_svg(name, layers, dots=None):
    """layers: list of (stroke width, opacity); dots: (radius, opacity) at every vertex."""
    s = Svg(CELL_W, GRID_H, f"Vorn grid tile, skin {name}: one cell across, two rows up ({f(CELL_W)} x {f(GRID_H)}). "
                            "The lower edge is board y = 0; row 0 centre at (64, 73.9) from the lower left, "
                            "row 1 centre on the left and right edges. White, tinted by the skin's grid colour.")
    pad = max(w for w, _ in layers) + 2
    edges, verts = lattice_edges_and_vertices(pad)
    flip = lambda p: (p[0], GRID_H - p[1])
    for width, op in layers:
        d = " ".join("M{} {} L{} {}".format(*map(f, (*flip(a), *flip(b)))) for a, b in edges)
        s.path(d, fill="none", stroke="#ffffff", stroke_width=width, stroke_opacity=op, stroke_linecap="round")
    if dots:
        r, op = dots
        for v in verts:
            x, y = flip(v)
            s.circle(x, y, r, fill="#ffffff", fill_opacity=op)
    return s


# ---------------------------------------------------------------- backgrounds (tiling both ways)
def wrapped(pos, size, reach):
    """The copies of a coordinate needed so an element of the given reach tiles seamlessly."""
    out = [pos]
    if pos - reach < 0:
        out.append(pos + size)
    if pos + reach > size:
        out.append(pos - size)
    return out


WOOD_TILE = 800  # design units: 6.25 cells, so the wood's repeat never lines up with the grid's


def wood_background():
    W = WOOD_TILE
    s = Svg(W, W, f"Vorn table background, skin wood: honey oak, tiles in both directions ({W} x {W}). "
                  "Larger than a few cells and not a whole number of them, so its repeat does not follow the grid.")
    s.rect(0, 0, W, W, fill="#c38d55")
    rng = Rng(23)
    # The grain's common drift across the tile: whole periods, so the left and right edges meet.
    drift_terms = [(k, rng.uniform(4, 12) / k, rng.uniform(0, 6.3)) for k in (1, 2, 3, 5)]
    def drift(x):
        return sum(a * math.sin(2 * math.pi * k * x / W + p) for k, a, p in drift_terms)
    def line(y0, width, col, op, wobble):
        k1, k2 = int(rng.uniform(2, 5)), int(rng.uniform(5, 11))
        a1, a2, p1, p2 = rng.uniform(1, wobble), rng.uniform(0.3, wobble / 3), rng.uniform(0, 6.3), rng.uniform(0, 6.3)
        for yy in wrapped(y0, W, 70):  # drift, wobble and half the widest stroke stay within it
            fn = lambda x, yy=yy: (yy + drift(x) + a1 * math.sin(2 * math.pi * k1 * x / W + p1)
                                   + a2 * math.sin(2 * math.pi * k2 * x / W + p2))
            s.path(wave_path(-8, W + 8, 8, fn), fill="none", stroke=col, stroke_width=width, stroke_opacity=op)
    # broad figure bands at uneven spacing, light and dark
    y = 0.0
    while y < W - 20:
        line(y, rng.uniform(16, 46), "#a8713e" if rng.next() < 0.5 else "#d29c62", rng.uniform(0.14, 0.34), 10)
        y += rng.uniform(40, 120)
    # fine grain, faint: at phone size stronger grain competes with the grid lines
    y = 0.0
    while y < W:
        dark = rng.next() < 0.7
        line(y, rng.uniform(0.8, 2.4), "#8a5428" if dark else "#e2b27a",
             rng.uniform(0.1, 0.26) if dark else rng.uniform(0.12, 0.25), 4)
        y += rng.uniform(6, 30)
    # pores: short dashes along the grain
    for _ in range(300):
        x, y = rng.uniform(0, W), rng.uniform(0, W)
        ln = rng.uniform(4, 12)
        tilt = rng.uniform(-0.6, 0.6)
        for xx in wrapped(x, W, ln):
            for yy in wrapped(y, W, 2):
                s.line(xx - ln / 2, yy, xx + ln / 2, yy + tilt, stroke="#6e4020",
                       stroke_width=1.2, stroke_opacity=0.25, stroke_linecap="round")
    return s


def night_background():
    W = 512
    s = Svg(W, W, "Vorn table background, skin night: deep blue felt with faint stars, tiles in both directions (512 x 512).")
    s.rect(0, 0, W, W, fill="#101a38")
    rng = Rng(11)
    for _ in range(7):
        x, y, r = rng.uniform(0, W), rng.uniform(0, W), rng.uniform(90, 170)
        col = "#243a78" if rng.next() < 0.6 else "#33266a"
        for xx in wrapped(x, W, r):
            for yy in wrapped(y, W, r):
                s.circle(xx, yy, r, fill=s.rad(xx, yy, r, [(0, col, 0.55), (1, col, 0)]))
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(0, W)
        r, op = rng.uniform(0.6, 1.7), rng.uniform(0.25, 0.8)
        for xx in wrapped(x, W, 3):
            for yy in wrapped(y, W, 3):
                s.circle(xx, yy, r, fill="#dfe9ff", fill_opacity=op)
    for _ in range(6):
        x, y = rng.uniform(12, W - 12), rng.uniform(12, W - 12)
        s.circle(x, y, 7, fill=s.rad(x, y, 7, [(0, "#cfe0ff", 0.5), (1, "#cfe0ff", 0)]))
        s.path(f"M{f(x - 7)} {f(y)} H{f(x + 7)} M{f(x)} {f(y - 7)} V{f(y + 7)}", stroke="#e8f0ff", stroke_width=1,
               stroke_opacity=0.7, stroke_linecap="round")
        s.circle(x, y, 1.6, fill="#ffffff")
    return s


def contrast_background():
    W = 512
    s = Svg(W, W, "Vorn table background, skin contrast: plain charcoal with a faint weave, tiles in both directions (512 x 512).")
    s.rect(0, 0, W, W, fill="#17191e")
    d = " ".join(f"M0 {k * 16 + 8} H{W}" for k in range(W // 16))
    s.path(d, stroke="#ffffff", stroke_width=1, stroke_opacity=0.025)
    d = " ".join(f"M{k * 16 + 8} 0 V{W}" for k in range(W // 16))
    s.path(d, stroke="#ffffff", stroke_width=1, stroke_opacity=0.02)
    return s


# ---------------------------------------------------------------- rails
def frame_band(s, i0, i1, fills, chamfer=0.0, W=RAIL, H=RAIL):
    """A mitred band of the frame between insets i0 and i1; fills[side](s, y0, y1) gives each side's paint,
    side in 'top', 'right', 'bottom', 'left' and the coordinates measured from that side inward."""
    c = chamfer
    o = [(i0, i0), (W - i0, i0), (W - i0, H - i0), (i0, H - i0)]
    n = [(i1, i1), (W - i1, i1), (W - i1, H - i1), (i1, H - i1)]
    h = c / 2
    if c:
        tops = [(i0 + h, i0 + h), (i0 + c, i0), (W - i0 - c, i0), (W - i0 - h, i0 + h)]
        rights = [(W - i0 - h, i0 + h), (W - i0, i0 + c), (W - i0, H - i0 - c), (W - i0 - h, H - i0 - h)]
        bottoms = [(W - i0 - h, H - i0 - h), (W - i0 - c, H - i0), (i0 + c, H - i0), (i0 + h, H - i0 - h)]
        lefts = [(i0 + h, H - i0 - h), (i0, H - i0 - c), (i0, i0 + c), (i0 + h, i0 + h)]
    else:
        tops, rights, bottoms, lefts = [o[0], o[1]], [o[1], o[2]], [o[2], o[3]], [o[3], o[0]]
    polys = {"top": tops + [n[1], n[0]], "right": rights + [n[2], n[1]],
             "bottom": bottoms + [n[3], n[2]], "left": lefts + [n[0], n[3]]}
    grads = {"top": (0, i0, 0, i1), "bottom": (0, H - i0, 0, H - i1), "left": (i0, 0, i1, 0), "right": (W - i0, 0, W - i1, 0)}
    for side in ("top", "right", "bottom", "left"):
        s.path(poly_path(polys[side]), fill=fills[side](s, *grads[side]))


def side_grad(stops_by_side):
    return {side: (lambda s, x1, y1, x2, y2, st=st: s.lin(x1, y1, x2, y2, st)) for side, st in stops_by_side.items()}


def shade(hexcol, k):
    c = [int(hexcol[i:i + 2], 16) for i in (1, 3, 5)]
    c = [max(0, min(255, int(round(v * k if k < 1 else v + (255 - v) * (k - 1))))) for v in c]
    return "#" + "".join(f"{v:02x}" for v in c)


def rail_sliced(name, base, lip, inlay, outline, shadow_op, note):
    s = Svg(RAIL, RAIL, f"Vorn rail frame, skin {name}: nine-slice {RAIL} x {RAIL}, border {RAIL_BORDER} on every side, "
                        f"centre empty. The outer {RAIL_BODY} units are the frame, the rest its shadow on the table. {note}")
    light = {"top": 1.18, "left": 1.0, "right": 0.86, "bottom": 0.72}
    outer = side_grad({k: [(0, shade(lip, v)), (0.12, shade(base, v * 1.08)), (0.75, shade(base, v)), (1, shade(base, v * 0.78))]
                       for k, v in light.items()})
    frame_band(s, 0, RAIL_BODY - 6, outer, chamfer=12)
    inl = side_grad({k: [(0, shade(inlay, v)), (1, shade(inlay, v * 0.8))] for k, v in light.items()})
    frame_band(s, RAIL_BODY - 6, RAIL_BODY - 2, inl)
    dark = side_grad({k: [(0, shade(base, 0.45)), (1, shade(base, 0.35))] for k in light})
    frame_band(s, RAIL_BODY - 2, RAIL_BODY, dark)
    sh = side_grad({k: [(0, "#000000", shadow_op), (1, "#000000", 0)] for k in light})
    frame_band(s, RAIL_BODY, RAIL_BORDER, sh)
    s.path(poly_path(chamfer_rect_points(0.75, 0.75, RAIL - 1.5, RAIL - 1.5, 11.7)), fill="none", stroke=outline,
           stroke_width=1.5, stroke_linejoin="round")
    return s


def rail_tiled(name, kind):
    T = 128
    s = Svg(T, T, f"Vorn rail texture, skin {name}: tiles in both directions ({T} x {T}); white, tinted by the skin's "
                  "tiled-rail colour and laid over the rail frame.")
    rng = Rng(3 + len(name))
    if kind == "grain":
        for i in range(18):
            y0 = i * T / 18 + rng.uniform(-2, 2)
            k, a, p = int(rng.uniform(1, 3)), rng.uniform(2, 5), rng.uniform(0, 6.3)
            w, op = rng.uniform(0.8, 2.4), rng.uniform(0.4, 1)
            for yy in wrapped(y0, T, 8):
                s.path(wave_path(-4, T + 4, 4, lambda x, yy=yy: yy + a * math.sin(2 * math.pi * k * x / T + p)),
                       fill="none", stroke="#ffffff", stroke_width=w, stroke_opacity=op)
    elif kind == "brushed":
        for i in range(32):
            y = i * 4 + rng.uniform(0, 2)
            s.line(-2, y, T + 2, y, stroke="#ffffff", stroke_width=rng.uniform(0.5, 1.4), stroke_opacity=rng.uniform(0.2, 0.7))
        for x in (32, 96):
            for y in (32, 96):
                s.circle(x, y, 5, fill="#ffffff", fill_opacity=0.9)
                s.circle(x, y, 3, fill="#000000", fill_opacity=0.35)
    else:  # hatch at 45 degrees, period 16, continuous across the tile edges
        d = " ".join(f"M{k * 16 - 8} {T + 8} L{k * 16 + T + 8} -8" for k in range(-9, 9))
        s.path(d, stroke="#ffffff", stroke_width=4, stroke_opacity=0.9)
    return s


# ---------------------------------------------------------------- tokens (128 x 128, centre (64, 64))
TOKEN_NOTE = "128 x 128, centred; white and greys, tinted by the token colour."


def circle_path(cx, cy, r, ccw=False):
    """A full circle as two half arcs (nanosvg drops a single arc whose ends coincide)."""
    sw = 0 if ccw else 1
    return (f"M{f(cx - r)} {f(cy)} A{f(r)} {f(r)} 0 1 {sw} {f(cx + r)} {f(cy)} "
            f"A{f(r)} {f(r)} 0 1 {sw} {f(cx - r)} {f(cy)} Z")


def token_shadow(s, r=52.0, dy=3.0, op=0.2):
    """A faint contact shadow. Kept faint because the highlight outline copies the whole picture in the
    highlight colour: whatever lies at the picture's edge becomes the outline's colour."""
    s.circle(64, 64 + dy, r + 4, fill=s.rad(64, 64 + dy, r + 4, [(0, "#000000", op), (0.85, "#000000", op), (1, "#000000", 0)]))


def dome(s, r=52.0, edge="#a8a8a8"):
    s.circle(64, 64, r, fill=s.rad(50, 44, r * 1.45, [(0, "#ffffff"), (0.45, "#ececec"), (0.8, "#c8c8c8"), (1, edge)]))


def bright_rim(s, r=52.0, line_r=47.0):
    """Light outer band (it gives the highlight outline its colour) inside a thin dark line."""
    s.circle(64, 64, line_r, fill="none", stroke="#000000", stroke_width=2, stroke_opacity=0.35)
    s.circle(64, 64, (r + line_r) / 2 + 0.5, fill="none", stroke=s.lin(0, 12, 0, 116, [(0, "#ffffff"), (1, "#d0d0d0")]),
             stroke_width=r - line_r - 1)


def specular(s, cx=48, cy=40, rx=22, ry=12, op=0.8):
    s.ellipse(cx, cy, rx, ry, transform=f"rotate(-35 {cx} {cy})",
              fill=s.rad(cx, cy, rx, [(0, "#ffffff", op), (1, "#ffffff", 0)], transform=f"translate({f(cx)} {f(cy)}) scale(1 {f(ry / rx)}) translate({f(-cx)} {f(-cy)})"))


def wood_token(kind):
    s = Svg(128, 128, f"Vorn token, skin wood, look {kind}: lacquered wooden piece, {TOKEN_NOTE}")
    token_shadow(s)
    dome(s)
    if kind == 1:   # checker with two turned grooves
        for r in (36, 23):
            s.circle(64, 64, r, fill="none", stroke="#000000", stroke_width=3, stroke_opacity=0.22)
            s.circle(64, 65.5, r, fill="none", stroke="#ffffff", stroke_width=1.5, stroke_opacity=0.55)
        s.circle(64, 64, 21.5, fill=s.rad(58, 56, 28, [(0, "#ffffff"), (1, "#d6d6d6")]))
    else:           # smooth stone with an inlaid hexagon
        hexa = hex_points(64, 64, 22)
        s.path(poly_path(hexa), fill=s.lin(0, 42, 0, 86, [(0, "#d0d0d0"), (1, "#f4f4f4")]), stroke="#000000",
               stroke_width=2.5, stroke_opacity=0.25, stroke_linejoin="round")
        s.path(poly_path(hex_points(64, 65.5, 22)), fill="none", stroke="#ffffff", stroke_width=1.2, stroke_opacity=0.5,
               stroke_linejoin="round")
    specular(s)
    bright_rim(s)
    return s


def night_token(kind):
    s = Svg(128, 128, f"Vorn token, skin night, look {kind}: glowing {'orb' if kind == 1 else 'hexagonal gem'}, {TOKEN_NOTE}")
    s.circle(64, 64, 63, fill=s.rad(64, 64, 63, [(0, "#ffffff", 0.5), (0.78, "#ffffff", 0.35), (1, "#ffffff", 0)]))
    if kind == 1:
        s.circle(64, 64, 50, fill=s.rad(54, 50, 66, [(0, "#ffffff"), (0.5, "#dcdcdc"), (1, "#8c8c8c")]))
        s.circle(64, 64, 30, fill="none", stroke="#000000", stroke_width=2, stroke_opacity=0.18)
        specular(s, 50, 42, 18, 10, 0.9)
        s.circle(64, 64, 50.5, fill="none", stroke="#000000", stroke_width=1.5, stroke_opacity=0.4)
        s.circle(64, 64, 48.5, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.75)
    else:
        outer, inner = hex_points(64, 64, 55), hex_points(64, 64, 30)
        greys = ["#ffffff", "#e6e6e6", "#b8b8b8", "#9a9a9a", "#b0b0b0", "#dcdcdc"]  # lit from the top left
        order = [5, 0, 1, 2, 3, 4]
        for k in range(6):
            a, b = outer[k], outer[(k + 1) % 6]
            c, d = inner[(k + 1) % 6], inner[k]
            s.polygon([a, b, c, d], fill=greys[order[k]])
        s.polygon(inner, fill=s.lin(40, 34, 88, 94, [(0, "#ffffff"), (1, "#d2d2d2")]))
        s.polygon(inner, fill="none", stroke="#ffffff", stroke_width=2, stroke_opacity=0.8, stroke_linejoin="round")
        specular(s, 50, 46, 14, 7, 0.9)
        s.polygon(hex_points(64, 64, 53.5), fill="none", stroke="#000000", stroke_width=1.5, stroke_opacity=0.4,
                  stroke_linejoin="round")
    return s


def contrast_token(kind):
    what = "solid disc with a cross" if kind == 1 else "ring"
    s = Svg(128, 128, f"Vorn token, skin contrast, look {kind}: {what}, told apart by shape as well as colour; {TOKEN_NOTE}")
    token_shadow(s, r=52, dy=3, op=0.3)
    body = s.rad(52, 46, 76, [(0, "#ffffff"), (1, "#e4e4e4")])
    if kind == 1:
        s.circle(64, 64, 53, fill=body)
        s.circle(64, 64, 47, fill="none", stroke="#000000", stroke_width=3.5)
        k = 25
        s.path(f"M{64 - k} {64 - k} L{64 + k} {64 + k} M{64 + k} {64 - k} L{64 - k} {64 + k}", stroke="#111111",
               stroke_width=14, stroke_linecap="round")
    else:
        s.path(circle_path(64, 64, 53) + " " + circle_path(64, 64, 27, ccw=True), fill=body, fill_rule="evenodd")
        s.circle(64, 64, 47, fill="none", stroke="#000000", stroke_width=3.5)
        s.circle(64, 64, 30.5, fill="none", stroke="#000000", stroke_width=3.5)
    return s


SKINS = {
    "wood": dict(bg=wood_background, grid=[(10, 0.2), (5, 1.0)], dots=(5, 1.0),
                 rail=("#7a4724", "#c58a52", "#e2b45e", "#24140a", 0.5, "Walnut with a brass inlay."),
                 tiled="grain", token=wood_token),
    "night": dict(bg=night_background, grid=[(14, 0.10), (7, 0.22), (2.6, 1.0)], dots=(3.4, 1.0),
                  rail=("#26335a", "#6d82c0", "#4fd2ff", "#070b18", 0.55, "Dark steel with a cyan light strip."),
                  tiled="brushed", token=night_token),
    "contrast": dict(bg=contrast_background, grid=[(5, 1.0)], dots=(4.6, 1.0),
                     rail=("#d9dce2", "#ffffff", "#111111", "#000000", 0.6, "Light grey, black edges."),
                     tiled="hatch", token=contrast_token),
}


def main():
    written = []
    for name, sk in SKINS.items():
        base = f"skins/{name}/"
        written.append(sk["bg"]().save(base + "background.svg"))
        written.append(grid_svg(name, sk["grid"], sk["dots"]).save(base + "grid.svg"))
        written.append(rail_sliced(name, *sk["rail"]).save(base + "rail_sliced.svg"))
        written.append(rail_tiled(name, sk["tiled"]).save(base + "rail_tiled.svg"))
        written.append(sk["token"](1).save(base + "token1.svg"))
        written.append(sk["token"](2).save(base + "token2.svg"))
    return written


if __name__ == "__main__":
    for w in main():
        print(w)
