// SetZoom keeps the board's point on its anchor reference point in place on screen.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "screen/AnchorZoom.h"

namespace {

// Measures the rule from outside: it finds which board-local point lies under the anchor reference
// point, zooms, and looks again. The same local point both times means the board did not slide on
// screen.
class AnchorZoomTest : public ::testing::Test {
 protected:
  Scene scene;
  GameObject* viewport = nullptr;
  RectTransform* board = nullptr;

  void SetUp() override {
    viewport = GameObject::Create("Viewport");
    viewport->transform()->SetSizeDelta({1080, 1400});
    viewport->transform()->SetAnchoredPosition({540, 960});
    board = GameObject::Create("Board", viewport)->transform();
    // The anchors meet at the viewport's centre while the pivot is off centre and the board is
    // shifted and scaled, so a zoom that mixed up pivot, centre and anchor would move the point.
    board->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    board->SetPivot({0.3f, 0.6f});
    board->SetSizeDelta({2044, 1760});
    board->SetAnchoredPosition({-120, 85});
    board->SetLocalScale({1.11f, 1.11f, 1});
  }

  // The board's anchor reference point on screen: the point of the viewport at the anchors
  // interpolated by the board's pivot.
  Vector2 AnchorPointOnScreen() const {
    const Rect parent = viewport->transform()->rect();
    // With both anchors at 0.5 the pivot drops out and f is (0.5, 0.5), the viewport's centre.
    // With anchors from 0 to 1, f equals the pivot (0.3, 0.6), which is 324 across and 840 up in
    // the 1080 x 1400 viewport.
    const Vector2 f = board->anchorMin() + Vector2::Scale(board->anchorMax() - board->anchorMin(), board->pivot());
    const Vector2 local = parent.min() + Vector2::Scale(parent.size(), f);
    return viewport->transform()->TransformPoint({local.x, local.y, 0});
  }
  // Which board-local point lies there.
  Vector2 BoardPointUnderAnchor() const { return board->InverseTransformPoint(AnchorPointOnScreen()); }
};

TEST_F(AnchorZoomTest, TheAnchorPointStaysInPlace) {
  const Vector2 pivot = board->pivot();
  const Vector2 anchorMin = board->anchorMin();
  // Zooms out and in by turns, each starting from the placement the last one left, so before is
  // measured afresh every time.
  for (float zoom : {0.585f, 1.5f, 0.88f, 1.0f}) {
    const Vector2 before = BoardPointUnderAnchor();
    AnchorZoom::SetZoom(*board, zoom);
    const Vector2 after = BoardPointUnderAnchor();
    EXPECT_NEAR(after.x, before.x, 1e-2) << zoom;
    EXPECT_NEAR(after.y, before.y, 1e-2) << zoom;
    EXPECT_FLOAT_EQ(board->localScale().x, zoom);
    EXPECT_FLOAT_EQ(board->localScale().y, zoom);
    EXPECT_EQ(board->pivot(), pivot);
    EXPECT_EQ(board->anchorMin(), anchorMin);
  }
  // Zooming back restores the placement.
  AnchorZoom::SetZoom(*board, 1.11f);
  // After four other zooms the starting scale must give back the starting position, so errors do
  // not pile up.
  EXPECT_NEAR(board->anchoredPosition().x, -120, 1e-2);
  EXPECT_NEAR(board->anchoredPosition().y, 85, 1e-2);
}

TEST_F(AnchorZoomTest, AnchorsThatSpanKeepThePointToo) {
  // Spanning anchors make the reference point depend on the pivot, a case the coinciding anchors
  // above cannot reach.
  board->SetAnchors({0, 0}, {1, 1});
  board->SetSizeDelta({900, 300});
  const Vector2 before = BoardPointUnderAnchor();
  AnchorZoom::SetZoom(*board, 0.74f);
  const Vector2 after = BoardPointUnderAnchor();
  EXPECT_NEAR(after.x, before.x, 1e-2);
  EXPECT_NEAR(after.y, before.y, 1e-2);
}

}  // namespace
