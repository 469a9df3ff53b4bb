// Zoom steps, pinch limits, the wheel and automatic zoom-out after the player zoomed in.
#include <gtest/gtest.h>

#include <vector>

#include "screen/ZoomSteps.h"

namespace {

constexpr auto& STEPS = ZoomSteps::DEFAULT_STEPS;

TEST(ZoomSteps, StepsInAndOut) {
  struct Case { float current; bool out; float expected; };
  for (const Case& c : {Case{1.11f, false, 1.25f}, Case{1.105f, false, 1.25f}, Case{1.5f, false, 1.5f},
                        Case{1.11f, true, 1.0f}, Case{0.585f, true, 0.585f}, Case{0.6f, true, 0.585f},
                        Case{0.3f, false, 0.585f}, Case{3.0f, true, 1.5f}, Case{1.0f, false, 1.11f},
                        Case{1.0f, true, 0.88f}}) {
    const float z = c.out ? ZoomSteps::GetSmallerZoomScale(STEPS, c.current) : ZoomSteps::GetBiggerZoomScale(STEPS, c.current);
    EXPECT_FLOAT_EQ(z, c.expected) << c.current << (c.out ? " out" : " in");
  }
  EXPECT_EQ(ZoomSteps::GetBiggerZoomScale({}, 0.7f), 1);
  EXPECT_EQ(ZoomSteps::GetSmallerZoomScale({}, 0.7f), 1);
}

TEST(ZoomSteps, PinchFollowsTheFingersWithinTheLimits) {
  // Fingers 200 apart that were 100 apart: twice the zoom.
  EXPECT_FLOAT_EQ(ZoomSteps::PinchZoom({0, 0}, {0, 0}, {200, 0}, {100, 0}, 0.7f, STEPS), 1.4f);
  // Spreading far or pinching hard stays within [0.585, 1.5].
  EXPECT_FLOAT_EQ(ZoomSteps::PinchZoom({0, 0}, {0, 0}, {1000, 0}, {900, 0}, 1.0f, STEPS), 1.5f);
  EXPECT_FLOAT_EQ(ZoomSteps::PinchZoom({0, 0}, {0, 0}, {10, 0}, {-990, 0}, 1.0f, STEPS), 0.585f);
  // Both fingers on one point last frame: no ratio, the zoom stays.
  EXPECT_FLOAT_EQ(ZoomSteps::PinchZoom({50, 50}, {10, 0}, {70, 50}, {30, 0}, 1.11f, STEPS), 1.11f);
}

TEST(ZoomSteps, Wheel) {
  EXPECT_FALSE(ZoomSteps::WheelZoomOut({0, 0.001f}).has_value());
  EXPECT_FALSE(ZoomSteps::WheelZoomOut({0, 0}).has_value());
  EXPECT_EQ(ZoomSteps::WheelZoomOut({0, -0.5f}), true);
  EXPECT_EQ(ZoomSteps::WheelZoomOut({0, 0.5f}), false);
  // A sideways scroll counts too; it zooms in since its vertical part is not negative.
  EXPECT_EQ(ZoomSteps::WheelZoomOut({0.5f, 0}), false);
}

TEST(ZoomSteps, AutomaticZoomOutAfterTheBoardGotBiggerOrSmaller) {
  EXPECT_EQ(ZoomSteps::AutoZoomAllowedAfterQuietFrame(1.3f, 1.11f), false);
  EXPECT_EQ(ZoomSteps::AutoZoomAllowedAfterQuietFrame(1.0f, 1.11f), true);
  EXPECT_FALSE(ZoomSteps::AutoZoomAllowedAfterQuietFrame(1.11f, 1.11f).has_value());
}

}  // namespace
