// CameraFollowMath: glide targets, visibility and fitted zoom.
#include "screen/CameraFollowMath.h"

#include <algorithm>
#include <cmath>

#include "screen/HexGeometry.h"
#include "toolkit/common/CommonMath.h"

namespace {
// Below this length a direction has none (the engine's normalisation gives the zero vector).
constexpr float NO_DIRECTION = 1e-5f;

// Maps a content point to the scroll value that centres the view on it, limited at both ends. With
// size 1000 and 400 visible, 500 gives (500 - 200) / 600 = 0.5, while points below 200 give 0 and
// those from 800 up give 1. If the content is no larger than the view, one of the two tests
// catches every point, so the division by zero is never reached.
float NormalizedAxis(float localPos, float size, float visible) {
  const float half = visible / 2;
  if (localPos < half) return 0;
  if (localPos >= size - half) return 1;
  return (localPos - half) / (size - visible);
}
}  // namespace

// Neither component of the content's scale may be zero.
Vector2 CameraFollowMath::VisibleRegionSize(Vector2 viewportLowerLeft, Vector2 viewportUpperRight,
                                            Vector2 contentScale) {
  const Vector2 size = viewportUpperRight - viewportLowerLeft;
  return {size.x / contentScale.x, size.y / contentScale.y};
}

Vector2 CameraFollowMath::NormalizedPosition(Vector2 localPos, Vector2 contentSize, Vector2 visible) {
  return {NormalizedAxis(localPos.x, contentSize.x, visible.x), NormalizedAxis(localPos.y, contentSize.y, visible.y)};
}

Vector2 CameraFollowMath::WithinEdgeTarget(Vector2 target, Vector2 viewCentre, Vector2 visible, float edgeDistance) {
  // With 400 visible and an edge distance of 40, half is 160. A target 300 to the right moves the
  // view's centre to 160 left of it, which leaves the target 40 inside the edge. On a diagonal
  // both parts shrink with the direction, to about 113 each, so resting points form an ellipse and
  // not a rectangle.
  const Vector2 half = visible / 2 - Vector2{edgeDistance, edgeDistance};
  const Vector2 offset = target - viewCentre;
  const float length = offset.magnitude();
  // A target at the view's centre gives no direction to divide by, so the view is centred on it.
  if (length <= NO_DIRECTION) return target;
  const Vector2 d = offset / length;
  return target - Vector2{d.x * half.x, d.y * half.y};
}

Vector2 CameraFollowMath::ScrollStep(Vector2 now, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                                     float dt, float arriveDistance2, bool& arrived) {
  const Vector2 next = CommonMath::SmoothDamp(now, target, velocity, smoothTime, dt, maxSpeed);
  // Measured from the position before the step, and squared to match the squared limit. ZoomStep
  // measures after its step instead.
  arrived = (now - target).sqrMagnitude() < arriveDistance2;
  return next;
}

float CameraFollowMath::ZoomStep(float now, float target, float& velocity, float smoothTime, float maxSpeed, float dt,
                                 float arriveDistance, bool& arrived) {
  const float z = CommonMath::SmoothDamp(now, target, velocity, smoothTime, dt, maxSpeed);
  arrived = std::fabs(z - target) < arriveDistance;
  return z;
}

float CameraFollowMath::VisibilityMargin(float fractionOfScreen) {
  // The hidden remainder is shared between two sides: a fraction of 0.8 gives 0.1. The limit of
  // 0.49 keeps the two probe points apart even for a fraction of 0.
  return std::clamp((1 - fractionOfScreen) * 0.5f, 0.0f, 0.49f);
}

std::pair<Vector2, Vector2> CameraFollowMath::VisibilityProbes(const Rect& view, float margin) {
  const Vector2 pos = view.position(), size = view.size();
  // A margin of 0.1 puts the probes at 10 and 90 percent of the view along both axes.
  return {pos + size * margin, pos + size * (1 - margin)};
}

bool CameraFollowMath::IsCellBetween(Int2 cell, Int2 a, Int2 b, bool partiallyMeans) {
  // Here the limits count as inside, otherwise they do not: between (2, 2) and (6, 6), cell (2, 4)
  // passes only this test. Corner a must be the lower one on both axes.
  if (partiallyMeans) return a.X <= cell.X && cell.X <= b.X && a.Y <= cell.Y && cell.Y <= b.Y;
  return a.X < cell.X && cell.X < b.X && a.Y < cell.Y && cell.Y < b.Y;
}

Rect CameraFollowMath::RectangleToScreenSpace(Vector2 rectSize, Vector3 lossyScale, Vector3 worldPosition,
                                              Vector2 pivot, float screenHeight) {
  const Vector2 size{rectSize.x * lossyScale.x, rectSize.y * lossyScale.y};
  const float x = worldPosition.x - size.x * pivot.x;
  // Flips the axis so that y counts down from the top of the screen. With height 1000, world y
  // 300, size 100 and pivot 0.5, the upper edge is at 350 and the result is 650.
  const float y = screenHeight - worldPosition.y - size.y * (1 - pivot.y);
  return {x, y, size.x, size.y};
}

float CameraFollowMath::DesiredZoom(std::span<const FMove> moves, int tableArraySize, Vector2 canvasSize,
                                    float hudHeight, float minZoom) {
  // The bounds start crossed, so the first move sets both ends: a single move in column 7 of a 15
  // wide table gives 7 and 7.
  int minX = tableArraySize - 1, minY = tableArraySize - 1, maxX = 0, maxY = 0;
  for (const FMove& m : moves) {
    minX = std::min(minX, m.Cell.X);
    minY = std::min(minY, m.Cell.Y);
    maxX = std::max(maxX, m.Cell.X);
    maxY = std::max(maxY, m.Cell.Y);
  }
  // One of the three makes the count inclusive and the other two add a free cell on each side:
  // columns 5 to 9 need 4 + 3 = 7 cells.
  const Vector2 need{static_cast<float>(maxX - minX + 3) * HexGeometry::CELL_WIDTH,
                     static_cast<float>(maxY - minY + 3) * HexGeometry::CELL_HEIGHT};
  // The HUD's height is taken off twice, and one more unscaled cell is kept free on each axis.
  const Vector2 avail = canvasSize - Vector2{0, 2 * hudHeight} - Vector2{HexGeometry::CELL_WIDTH, HexGeometry::CELL_HEIGHT};
  // The smaller ratio fits both axes: 1.4 and 0.9 give 0.9. The minimum zoom takes precedence, so
  // widely spread moves may still not fit.
  const float z = std::min(avail.x / need.x, avail.y / need.y);
  return std::max(z, minZoom);
}

// Returns the middle of the longest uncovered stretch: a band from 0 to 1000 with a cover from 700
// to 1000 gives 350. Covers may overlap and may have their ends in either order. If nothing is
// free, the middle of the whole band is returned.
float CameraFollowMath::FreeBandCentre(float low, float high, std::span<const std::pair<float, float>> covered) {
  // Walks up from low: at each step the next free stretch ends at the lowest cover starting above the
  // current point; covers are few (one or two banners), so the quadratic walk is cheap.
  float bestLength = 0, bestCentre = (low + high) / 2;
  float at = low;
  while (at < high) {
    bool moved = true;
    // Repeated because leaving one cover can land inside another that came earlier in the list. A
    // cover's upper end counts as outside it, so each move goes strictly upwards and the loop
    // ends.
    while (moved) {  // step over every cover that contains the current point
      moved = false;
      for (const auto& [a, b] : covered) {
        const float lo = std::min(a, b), hi = std::max(a, b);
        if (lo <= at && at < hi) {
          at = hi;
          moved = true;
        }
      }
    }
    if (at >= high) break;
    float end = high;
    for (const auto& [a, b] : covered) {
      const float lo = std::min(a, b);
      if (lo > at && lo < end) end = lo;
    }
    // The strict comparison lets the lower of two equally long stretches win.
    if (end - at > bestLength) {
      bestLength = end - at;
      bestCentre = (at + end) / 2;
    }
    // The stretch ended at the band's end or at the start of a cover, which the next pass steps
    // over.
    at = end;
  }
  return bestCentre;
}
