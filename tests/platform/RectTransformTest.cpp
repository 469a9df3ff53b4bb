// Rect transforms: anchors and pivots to rectangles, offsets, world and inverse matrices, rotation,
// lossy scale.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

struct AnchorCase {
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Expected rectangle of the child in the parent's local space (parent 400 x 200, pivot at centre).
  float x, y, w, h;
};

class RectTransformTest : public ::testing::TestWithParam<AnchorCase> {
 protected:
  Scene scene;
};

TEST_P(RectTransformTest, AnchorsAndPivotGiveTheRectangle) {
  const AnchorCase& c = GetParam();
  auto parent = GameObject::Create("P");
  parent->transform()->SetSizeDelta({400, 200});
  auto child = GameObject::Create("C", parent);
  RectTransform* t = child->transform();
  t->SetAnchors(c.anchorMin, c.anchorMax);
  t->SetPivot(c.pivot);
  t->SetAnchoredPosition(c.anchoredPosition);
  t->SetSizeDelta(c.sizeDelta);
  Vector3 corners[4];
  t->GetWorldCorners(corners);
  ExpectRect(Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y), c.x, c.y, c.w, c.h);
  // The local rectangle has its origin at the pivot.
  Rect local = t->rect();
  EXPECT_NEAR(local.x, -c.pivot.x * c.w, 1e-3);
  EXPECT_NEAR(local.width, c.w, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RectTransformTest,
    ::testing::Values(
        // Centred point anchors, centred pivot.
        AnchorCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, -50, -25, 100, 50},
        // Lower-left anchor, lower-left pivot, offset.
        AnchorCase{{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, -190, -80, 100, 50},
        // Upper-right anchor, upper-right pivot.
        AnchorCase{{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, 95, 45, 100, 50},
        // Stretch over the parent with a margin of 10 on every side.
        AnchorCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, -190, -90, 380, 180},
        // Stretch horizontally, bottom strip 30 high.
        AnchorCase{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, -200, -100, 400, 30},
        // Split anchors with an off-centre pivot: the reference point is lerped by the pivot.
        AnchorCase{{0.25f, 0}, {0.75f, 1}, {0, 1}, {0, 0}, {0, 0}, -100, -100, 200, 200}));

TEST(RectTransformOffsets, OffsetsMoveTheEdges) {
  Scene scene;
  auto parent = GameObject::Create("P");
  parent->transform()->SetSizeDelta({400, 200});
  auto child = GameObject::Create("C", parent);
  RectTransform* t = child->transform();
  t->SetAnchors({0, 0}, {1, 1});
  t->SetPivot({0.3f, 0.7f});
  t->SetOffsetMin({10, 20});
  t->SetOffsetMax({-30, -40});
  EXPECT_NEAR(t->offsetMin().x, 10, 1e-4);
  EXPECT_NEAR(t->offsetMax().y, -40, 1e-4);
  Vector3 c[4];
  t->GetWorldCorners(c);
  ExpectRect(Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y), -190, -80, 360, 140);
  t->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(t->rect().width, 100, 1e-4);
}

TEST(RectTransformMatrices, WorldAndInverseWithRotationAndScale) {
  Scene scene;
  auto root = GameObject::Create("Root");
  root->transform()->SetAnchoredPosition({540, 960});
  root->transform()->SetLocalScale({2, 2, 1});
  auto panel = GameObject::Create("Panel", root);
  panel->transform()->SetAnchoredPosition({100, 0});
  panel->transform()->SetLocalRotation(180);
  panel->transform()->SetSizeDelta({200, 100});
  RectTransform* t = panel->transform();

  // 180 degrees: the panel's local (+10, +5) lies at world (root + 2 * (100 - 10, -5)).
  Vector3 w = t->TransformPoint({10, 5, 0});
  EXPECT_NEAR(w.x, 540 + 2 * 90, 1e-3);
  EXPECT_NEAR(w.y, 960 - 10, 1e-3);
  Vector3 back = t->InverseTransformPoint(w);
  EXPECT_NEAR(back.x, 10, 1e-3);
  EXPECT_NEAR(back.y, 5, 1e-3);
  // The corners swap places: the local lower-left is the world upper-right.
  Vector3 c[4];
  t->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 540 + 2 * (100 + 100), 1e-3);
  EXPECT_NEAR(c[0].y, 960 + 2 * 50, 1e-3);
  EXPECT_NEAR(t->rotation(), 180, 1e-6);
  EXPECT_NEAR(t->lossyScale().x, 2, 1e-6);
  EXPECT_NEAR(t->position().x, 740, 1e-3);
  t->SetPosition({600, 900, 0});
  EXPECT_NEAR(t->position().x, 600, 1e-3);
  EXPECT_NEAR(t->anchoredPosition().x, 30, 1e-3);
  EXPECT_NEAR(t->anchoredPosition().y, -30, 1e-3);
}

TEST(RectTransformMatrices, LocalPositionFollowsAnchorsAndAnchoredPosition) {
  Scene scene;
  auto parent = GameObject::Create("P");
  parent->transform()->SetSizeDelta({400, 200});
  auto child = GameObject::Create("C", parent);
  RectTransform* t = child->transform();
  t->SetAnchors({0, 0}, {0, 0});
  t->SetAnchoredPosition({5, 6});
  EXPECT_EQ(t->localPosition(), Vector3(-195, -94, 0));
  t->SetLocalPosition({0, 0, 3});
  EXPECT_EQ(t->anchoredPosition(), Vector2(200, 100));
  EXPECT_EQ(t->localPosition().z, 3);
  // A zero scale cannot be inverted; the inverse is then finite zeros instead of infinities.
  t->SetLocalScale({0, 0, 0});
  Vector3 p = t->InverseTransformPoint({10, 10, 0});
  EXPECT_EQ(p.x, 0);
}

}  // namespace
