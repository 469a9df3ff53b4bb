"""Small helpers for writing SVG that nanosvg (the rasteriser inside SDL2_image) draws faithfully.

nanosvg limits that shape these helpers:
- gradients must be defined before the shapes that use them (no forward references);
- plain numbers in objectBoundingBox gradients are read as user units, so every gradient here is
  userSpaceOnUse with absolute coordinates;
- no filters, masks, clip paths, <use>, text or CSS; comments must not contain a closing angle bracket.
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def f(v):
    """A number with at most three decimals and no trailing zeros."""
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def f4(v):
    """Picture sizes keep four decimals: the grid tile's height must match the row spacing."""
    s = f"{v:.4f}".rstrip("0").rstrip(".")
    return s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly_path(points, close=True):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return d + (" Z" if close else "")


class Svg:
    """Collects gradients and shapes; gradients are written first."""

    def __init__(self, w, h, comment=""):
        self.w, self.h, self.comment = w, h, comment
        self.defs, self.body, self.ids = [], [], 0

    def _id(self, stem):
        self.ids += 1
        return f"{stem}{self.ids}"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = f' stop-opacity="{f(op)}"' if op != 1 else ""
            out.append(f'<stop offset="{f(off)}" stop-color="{col}"{extra}/>')
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops, spread=None):
        gid = self._id("l")
        sp = f' spreadMethod="{spread}"' if spread else ""
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
                         f'x2="{f(x2)}" y2="{f(y2)}"{sp}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, cx, cy, r, stops, transform=None):
        gid = self._id("r")
        tr = f' gradientTransform="{transform}"' if transform else ""
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" '
                         f'r="{f(r)}" fx="{f(cx)}" fy="{f(cy)}"{tr}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, s):
        self.body.append(s)

    @staticmethod
    def attrs(**kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            out.append(f'{k}="{f(v) if isinstance(v, (int, float)) else v}"')
        return " ".join(out)

    def path(self, d, **kw):
        self.add(f'<path d="{d}" {self.attrs(**kw)}/>')

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {self.attrs(**kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {self.attrs(**kw)}/>')

    def rect(self, x, y, w, h, **kw):
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" {self.attrs(**kw)}/>')

    def polygon(self, points, **kw):
        self.add(f'<polygon points="{pts(points)}" {self.attrs(**kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" {self.attrs(**kw)}/>')

    def text(self):
        head = '<?xml version="1.0" encoding="UTF-8"?>\n'
        if self.comment:
            assert ">" not in self.comment and "--" not in self.comment
            head += f"<!-- {self.comment} -->\n"
        head += (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{f4(self.w)}" height="{f4(self.h)}" '
                 f'viewBox="0 0 {f4(self.w)} {f4(self.h)}">\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, rel):
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(self.text())
        return rel


def hex_points(cx, cy, r, pointy=True, rot=0.0):
    start = 90 if pointy else 0
    return [(cx + r * math.cos(math.radians(start + rot + 60 * k)), cy - r * math.sin(math.radians(start + rot + 60 * k)))
            for k in range(6)]


def rounded_rect_path(x, y, w, h, r):
    return (f"M{f(x + r)} {f(y)} H{f(x + w - r)} A{f(r)} {f(r)} 0 0 1 {f(x + w)} {f(y + r)} V{f(y + h - r)} "
            f"A{f(r)} {f(r)} 0 0 1 {f(x + w - r)} {f(y + h)} H{f(x + r)} A{f(r)} {f(r)} 0 0 1 {f(x)} {f(y + h - r)} "
            f"V{f(y + r)} A{f(r)} {f(r)} 0 0 1 {f(x + r)} {f(y)} Z")


def chamfer_rect_points(x, y, w, h, c):
    return [(x + c, y), (x + w - c, y), (x + w, y + c), (x + w, y + h - c), (x + w - c, y + h), (x + c, y + h),
            (x, y + h - c), (x, y + c)]


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * k / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def wave_path(x0, x1, step, fn):
    """Polyline through (x, fn(x)) from x0 to x1."""
    n = max(2, int(round((x1 - x0) / step)))
    return poly_path([(x0 + (x1 - x0) * i / n, fn(x0 + (x1 - x0) * i / n)) for i in range(n + 1)], close=False)


class Rng:
    """Deterministic linear congruential generator, so regenerated files stay byte-identical."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def next(self):
        self.s = (1664525 * self.s + 1013904223) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()
