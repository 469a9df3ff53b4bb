// ZoomSteps: the board's zoom steps and the zoom decisions of the pointer input: one step in or out
// (with a small tolerance, so a zoom just off a step skips it), the pinch's new zoom, the mouse wheel's
// direction, and whether automatic zoom-out is allowed after a frame without touches. GameController's
// input handling and zoom buttons use it.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/math/Vector2.h"

class ZoomSteps {
 public:
  // GameController's zoomScaleArray, ascending.
  static constexpr std::array<float, 7> DEFAULT_STEPS = {0.585f, 0.74f, 0.88f, 1.0f, 1.11f, 1.25f, 1.5f};
  static constexpr float STEP_TOLERANCE = 0.01f;
  static constexpr float WHEEL_THRESHOLD = 0.0012f;

  // The first step above current (beyond the tolerance); the last step when there is none; 1 without steps.
  static float GetBiggerZoomScale(std::span<const float> steps, float current);
  // The first step below current (beyond the tolerance); the first step when there is none; 1 without steps.
  static float GetSmallerZoomScale(std::span<const float> steps, float current);

  // The zoom after a two-finger pinch: the current zoom scaled by how much the fingers' distance grew
  // this frame, kept within the steps' range.
  static float PinchZoom(Vector2 position0, Vector2 delta0, Vector2 position1, Vector2 delta1, float currentZoom,
                         std::span<const float> steps);

  // The wheel's zoom direction (true: out), or nothing for a scroll below the threshold.
  static std::optional<bool> WheelZoomOut(Vector2 scrollDelta);

  // After a frame without touches and taps: false when the board got bigger since the last such frame
  // (the player zoomed in, automatic zoom-out must not undo it), true when it got smaller, nothing when
  // it is unchanged.
  static std::optional<bool> AutoZoomAllowedAfterQuietFrame(float zoom, float lastZoomWhenNoTouch);
};
