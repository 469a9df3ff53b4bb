// Polygon2D: measuring and sampling the path.
#include "toolkit/graphics/Polygon2D.h"

#include <limits>

#include "log/CompositeFormat.h"

namespace {
// Refresh stores the segment lengths that GetInnerPoint walks through, so it has to run again
// after each change to Points.
constexpr float INF = std::numeric_limits<float>::infinity();
}

void Polygon2D::Refresh() {
  length = 0;
  partLength.clear();
  for (size_t i = 1; i < Points.size(); ++i) {
    const float d = Vector2::Distance(Points[i - 1], Points[i]);
    partLength.push_back(d);
    length += d;
  }
}

Vector2 Polygon2D::GetInnerPoint(double s) const {
  if (Points.empty()) return {INF, INF};
  if (Points.size() == 1 || s <= 0) return Points.front();
  if (s >= length) return Points.back();
  for (size_t i = 0; i < partLength.size(); ++i) {
    // Here s is the distance left from Points[i]: with lengths 3 and 4, s = 5 fails the first
    // test, becomes 2 and lands halfway along the second segment.
    if (s <= partLength[i] && partLength[i] != 0) {
      const float f = static_cast<float>(s / partLength[i]);
      return Points[i] + (Points[i + 1] - Points[i]) * f;
    }
    s -= partLength[i];
  }
  return {INF, INF};
}

std::string Polygon2D::ToString() const { return Format("Road Points={0}", Points.size()); }
