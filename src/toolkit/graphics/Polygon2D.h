// Polygon2D: an open path through 2D points, measured once (Refresh) and then sampled by the distance
// travelled from its first point.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

class Polygon2D {
 public:
  std::vector<Vector2> Points;

  // Recomputes the segment lengths and the total length from Points.
  void Refresh();
  // The point at distance s along the path: the first point at or below 0 (and for a single point), the
  // last at or beyond the length, (+inf, +inf) for an empty path. Zero-length segments are skipped.
  Vector2 GetInnerPoint(double distanceFromStartPoint) const;
  double Length() const { return length; }
  std::string ToString() const;

 private:
  double length = 0;
  std::vector<double> partLength;
};
