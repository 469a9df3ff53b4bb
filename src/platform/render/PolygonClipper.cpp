// PolygonClipper: Sutherland-Hodgman against one axis-aligned bound.
#include "platform/render/PolygonClipper.h"

namespace {
// Field values are float offsets from x (U is 6), so ClipVertex must keep its eight floats in this
// order.
float Get(const ClipVertex& v, PolygonClipper::Field f) { return (&v.x)[f]; }

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
  ClipVertex o;
  const float* pa = &a.x;
  const float* pb = &b.x;
  float* po = &o.x;
  for (int k = 0; k < 8; ++k) po[k] = pa[k] + (pb[k] - pa[k]) * t;
  return o;
}
}  // namespace

// in and out must be different polygons, as out.count is zeroed before in is read.
void PolygonClipper::ClipAgainst(const ClipPolygon& in, ClipPolygon& out, Field field, float bound, bool keepAbove) {
  out.count = 0;
  if (in.count == 0) return;
  auto inside = [&](const ClipVertex& v) { return keepAbove ? Get(v, field) >= bound : Get(v, field) <= bound; };
  for (int i = 0; i < in.count; ++i) {
    const ClipVertex& cur = in.v[i];
    const ClipVertex& prev = in.v[(i + in.count - 1) % in.count];
    bool ci = inside(cur), pi = inside(prev);
    if (ci != pi && out.count < ClipPolygon::MAX) {
      // From prev at 2 to cur at 10 with bound 4, d is 8 and t is 0.25.
      float d = Get(cur, field) - Get(prev, field);
      float t = d == 0 ? 0 : (bound - Get(prev, field)) / d;
      out.v[out.count++] = Lerp(prev, cur, t);
    }
    // Added after the cut point, so an edge coming inside keeps the corners in order.
    if (ci && out.count < ClipPolygon::MAX) out.v[out.count++] = cur;
  }
}

void PolygonClipper::ClipToRect(const ClipPolygon& in, ClipPolygon& out, const Rect& r) {
  ClipPolygon a, b;
  // A polygon wholly outside one side leaves count 0, which the later cuts pass on to out.
  ClipAgainst(in, a, X, r.xMin(), true);
  ClipAgainst(a, b, X, r.xMax(), false);
  ClipAgainst(b, a, Y, r.yMin(), true);
  ClipAgainst(a, out, Y, r.yMax(), false);
}
