"""Writes the demo recording tool's pointing hand: a left hand seen from the back, the index finger up,
at rest and pressing. The game tints the hand, so it is white and greys with a dark outline. The
fingertip sits at (34, 6) of the 100 x 140 picture; the scene puts the pivot there.
"""
import sys
sys.dont_write_bytecode = True  # keep the assets folder free of caches

from svgkit import Svg, rounded_rect_path

W, H = 100, 140
OUTLINE = "#3a3f4a"


def hand(pressed):
    s = Svg(W, H, "Pointing hand for recorded videos, " + ("pressing" if pressed else "at rest") + ", 100 x 140.")
    skin = s.lin(0, 0, 0, H, [(0, "#ffffff"), (1, "#d9d9d9")])
    line = dict(stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    # A pressed finger bends towards the screen: it looks shorter from above.
    tip = 20 if pressed else 6
    s.path(rounded_rect_path(22, 72, 66, 64, 20), fill="#000000", fill_opacity=0.18, transform="translate(3 4)")
    # the palm, then three fingers curled over its top edge, knuckles showing
    s.path(rounded_rect_path(22, 72, 66, 64, 20), fill=skin, **line)
    for x in (43, 58, 73):
        s.path(rounded_rect_path(x, 62, 15, 30, 7.5), fill=skin, **line)
        s.path(f"M{x + 3} 84 Q{x + 7.5} 88 {x + 12} 84", fill="none", stroke=OUTLINE, stroke_width=2, stroke_opacity=0.5)
    # the index finger along the thumb's side, pointing up
    s.path(rounded_rect_path(24, tip, 20, 86 - tip, 10), fill=skin, **line)
    s.path(f"M28 {tip + 12} Q34 {tip + 8} 40 {tip + 12}", fill="none", stroke=OUTLINE, stroke_width=2,
           stroke_opacity=0.5)
    # the thumb folded across the palm
    s.path("M14 92 C10 104 18 114 30 114 L62 110 C70 109 70 98 62 98 L36 100 C30 96 26 86 20 86 C16 86 14 88 14 92 Z",
           fill=skin, **line)
    if pressed:
        for r, op in ((14, 0.55), (24, 0.3)):
            s.circle(34, 6, r, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=op)
    return s


def main():
    return [hand(False).save("demo/hand_up.svg"), hand(True).save("demo/hand_down.svg")]


if __name__ == "__main__":
    for w in main():
        print(w)
