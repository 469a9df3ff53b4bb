// ZoomSteps: step search, pinch and wheel.
#include "screen/ZoomSteps.h"

#include <algorithm>
#include <cmath>

float ZoomSteps::GetBiggerZoomScale(std::span<const float> steps, float current) {
  if (steps.empty()) return 1;
  for (float s : steps)
    if (s > current + STEP_TOLERANCE) return s;
  return steps.back();
}

float ZoomSteps::GetSmallerZoomScale(std::span<const float> steps, float current) {
  if (steps.empty()) return 1;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    if (*it < current - STEP_TOLERANCE) return *it;
  return steps.front();
}

float ZoomSteps::PinchZoom(Vector2 position0, Vector2 delta0, Vector2 position1, Vector2 delta1, float currentZoom,
                           std::span<const float> steps) {
  const float now = Vector2::Distance(position0, position1);
  const float before = Vector2::Distance(position0 - delta0, position1 - delta1);
  // Two fingers that started on one point have no distance to compare with; a ratio there would be
  // infinite or not a number and would wreck the board's scale.
  const float zoom = before > 0 ? now / before * currentZoom : currentZoom;
  if (steps.empty()) return zoom;
  return std::clamp(zoom, steps.front(), steps.back());
}

std::optional<bool> ZoomSteps::WheelZoomOut(Vector2 scrollDelta) {
  if (std::fabs(scrollDelta.x) < WHEEL_THRESHOLD && std::fabs(scrollDelta.y) < WHEEL_THRESHOLD) return std::nullopt;
  return scrollDelta.y < 0;
}

std::optional<bool> ZoomSteps::AutoZoomAllowedAfterQuietFrame(float zoom, float lastZoomWhenNoTouch) {
  if (zoom > lastZoomWhenNoTouch) return false;
  if (zoom < lastZoomWhenNoTouch) return true;
  return std::nullopt;
}
