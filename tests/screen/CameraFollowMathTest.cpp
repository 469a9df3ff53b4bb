// Camera follow: scroll targets, edge stop, glide steps, the visibility probes and the fitted zoom.
#include <gtest/gtest.h>

#include <vector>

#include "screen/CameraFollowMath.h"
#include "screen/ZoomSteps.h"

namespace {

TEST(CameraFollowMath, DesiredZoomExample) {
  // Tokens spanning 10 columns and 8 rows; the canvas leaves avail = (1800, 3000) after two 200-high
  // HUDs and one cell.
  std::vector<FMove> moves = {{3, 4, 1}, {12, 11, 2}, {7, 6, 1}};
  const Vector2 canvas{1800 + 128, 3000 + 110.85125f + 400};
  EXPECT_NEAR(CameraFollowMath::DesiredZoom(moves, 15, canvas, 200, 0.585f), 1.171875f, 1e-4);
  // A wide spread cannot go below the smallest step.
  std::vector<FMove> wide = {{0, 0, 1}, {18, 18, 2}};
  EXPECT_NEAR(CameraFollowMath::DesiredZoom(wide, 19, {1080, 1920}, 300, 0.585f), 0.585f, 1e-6);
  // Without moves the extent is not positive.
  EXPECT_NEAR(CameraFollowMath::DesiredZoom({}, 15, canvas, 200, 0.585f), 0.585f, 1e-6);
}

TEST(CameraFollowMath, NormalizedPositionIsClampedToTheContent) {
  const Vector2 size{2000, 1600}, visible{1000, 800};
  struct Case { Vector2 local, expected; };
  for (const Case& c : {Case{{1000, 800}, {0.5f, 0.5f}}, Case{{100, 100}, {0, 0}}, Case{{1950, 1590}, {1, 1}},
                        Case{{500, 1200}, {0, 1}}, Case{{750, 600}, {0.25f, 0.25f}}}) {
    const Vector2 n = CameraFollowMath::NormalizedPosition(c.local, size, visible);
    EXPECT_NEAR(n.x, c.expected.x, 1e-6) << c.local.x;
    EXPECT_NEAR(n.y, c.expected.y, 1e-6) << c.local.y;
  }
}

TEST(CameraFollowMath, VisibleRegionDividesByTheContentScale) {
  const Vector2 v = CameraFollowMath::VisibleRegionSize({-540, -700}, {540, 700}, {1.25f, 0.5f});
  EXPECT_NEAR(v.x, 864, 1e-3);
  EXPECT_NEAR(v.y, 2800, 1e-3);
}

TEST(CameraFollowMath, WithinEdgeTargetPutsTheTargetInsideTheEdge) {
  const Vector2 visible{1000, 800};
  const Vector2 centre{500, 400};
  // Straight to the right: centring the view on the result puts the target 192 inside the right edge.
  const Vector2 p = CameraFollowMath::WithinEdgeTarget({1400, 400}, centre, visible, 192);
  EXPECT_NEAR(p.x + visible.x / 2 - 1400, 192, 1e-3);
  EXPECT_NEAR(p.y, 400, 1e-3);
  // At the centre there is no direction: the target stays.
  const Vector2 same = CameraFollowMath::WithinEdgeTarget(centre, centre, visible, 192);
  EXPECT_EQ(same, centre);
  // Diagonal: moved along the unit direction scaled per axis.
  const Vector2 d = CameraFollowMath::WithinEdgeTarget({800, 800}, centre, visible, 0);
  EXPECT_NEAR(d.x, 800 - 0.6f * 500, 1e-3);
  EXPECT_NEAR(d.y, 800 - 0.8f * 400, 1e-3);
}

TEST(CameraFollowMath, AGlideToTheCurrentPositionStopsInItsFirstStep) {
  Vector2 velocity{0, 0};
  bool arrived = false;
  const Vector2 next =
      CameraFollowMath::ScrollStep({0.5f, 0.5f}, {0.5f, 0.5f}, velocity, 1.5f, 0.1f, 1 / 60.0f, 0.02f * 0.02f, arrived);
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(next.x, 0.5f, 1e-6);
}

TEST(CameraFollowMath, ScrollGlideArrivesAndNeverExceedsMaxSpeed) {
  Vector2 pos{0, 0}, velocity{0, 0};
  const Vector2 target{0.6f, 0.3f};
  const float dt = 1 / 60.0f;
  bool arrived = false;
  int frames = 0;
  while (!arrived && frames < 2000) {
    const Vector2 next = CameraFollowMath::ScrollStep(pos, target, velocity, 1.5f, 0.1f, dt, 0.0004f, arrived);
    EXPECT_LE((next - pos).magnitude(), 0.1f * dt + 1e-5f);
    pos = next;
    ++frames;
  }
  EXPECT_TRUE(arrived);
  EXPECT_LT((pos - target).magnitude(), 0.02f + 0.1f * dt);
}

TEST(CameraFollowMath, ZoomGlideArrives) {
  float z = 1.5f, velocity = 0;
  bool arrived = false;
  int frames = 0;
  while (!arrived && frames < 1000) {
    z = CameraFollowMath::ZoomStep(z, 0.74f, velocity, 1, 3, 1 / 60.0f, 0.02f, arrived);
    ++frames;
  }
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(z, 0.74f, 0.02f);
  EXPECT_GT(frames, 10);
}

TEST(CameraFollowMath, VisibilityMarginAndProbes) {
  EXPECT_FLOAT_EQ(CameraFollowMath::VisibilityMargin(1), 0);
  EXPECT_FLOAT_EQ(CameraFollowMath::VisibilityMargin(0.01f), 0.49f);
  EXPECT_FLOAT_EQ(CameraFollowMath::VisibilityMargin(0), 0.49f);
  EXPECT_FLOAT_EQ(CameraFollowMath::VisibilityMargin(1.5f), 0);
  EXPECT_NEAR(CameraFollowMath::VisibilityMargin(0.85f), 0.075f, 1e-6);
  const auto [a, b] = CameraFollowMath::VisibilityProbes({100, 200, 1000, 2000}, 0.075f);
  EXPECT_NEAR(a.x, 175, 1e-3);
  EXPECT_NEAR(a.y, 350, 1e-3);
  EXPECT_NEAR(b.x, 1025, 1e-3);
  EXPECT_NEAR(b.y, 2050, 1e-3);
}

TEST(CameraFollowMath, CellBetweenProbeCells) {
  const Int2 a{2, 3}, b{9, 10};
  EXPECT_TRUE(CameraFollowMath::IsCellBetween({5, 5}, a, b, false));
  EXPECT_FALSE(CameraFollowMath::IsCellBetween({2, 5}, a, b, false));
  EXPECT_TRUE(CameraFollowMath::IsCellBetween({2, 5}, a, b, true));
  EXPECT_FALSE(CameraFollowMath::IsCellBetween({5, 10}, a, b, false));
  EXPECT_TRUE(CameraFollowMath::IsCellBetween({9, 10}, a, b, true));
  EXPECT_FALSE(CameraFollowMath::IsCellBetween({10, 5}, a, b, true));
}

TEST(CameraFollowMath, RectangleToScreenSpaceMeasuresYFromTheTop) {
  // A 500 x 300 rectangle scaled 2x with its pivot at the centre, drawn at (540, 960) on a 1920-high
  // screen.
  const Rect r = CameraFollowMath::RectangleToScreenSpace({500, 300}, {2, 2, 1}, {540, 960, 0}, {0.5f, 0.5f}, 1920);
  EXPECT_NEAR(r.x, 40, 1e-3);
  EXPECT_NEAR(r.y, 660, 1e-3);
  EXPECT_NEAR(r.width, 1000, 1e-3);
  EXPECT_NEAR(r.height, 600, 1e-3);
  // Pivot at the lower left: the top edge is size.y above the position.
  const Rect low = CameraFollowMath::RectangleToScreenSpace({100, 100}, {1, 1, 1}, {0, 0, 0}, {0, 0}, 1000);
  EXPECT_NEAR(low.y, 900, 1e-3);
}

}  // namespace

// The winning line's resting height: the middle of the longest stretch no banner covers.
TEST(CameraFollowMath, FreeBandCentre) {
  using Span = std::pair<float, float>;
  struct Case {
    const char* name;
    std::vector<Span> covered;
    float centre;
  };
  const Case cases[] = {
      {"nothing covered", {}, 500},
      {"one banner at the bottom", {{0, 400}}, 700},
      {"two banners, the gap between them", {{0, 300}, {650, 1000}}, 475},
      {"covers given high to low and overlapping", {{300, 0}, {200, 450}, {1000, 900}}, 675},
      {"a cover reaching past both ends", {{-50, 100}, {950, 1200}}, 525},
      {"the longer of two gaps wins", {{100, 200}, {300, 1000}}, 50},
      {"all covered: the middle", {{-10, 600}, {500, 1010}}, 500},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CameraFollowMath::FreeBandCentre(0, 1000, c.covered), c.centre) << c.name;
}
