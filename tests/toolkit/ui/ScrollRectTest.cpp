// Scroll view through pointer events: dragging, the glide and its decay, clamped and elastic edges,
// the wheel and normalised positions.
#include <gtest/gtest.h>

#include <cmath>

#include "ControlsFixture.h"
#include "platform/controls/ScrollRect.h"
#include "platform/ui/RectMask2D.h"

namespace {

class ScrollRectTest : public ControlsFixture {
 protected:
  // A 400 x 400 viewport at (100, 100) over a 400 x 1200 content anchored at its top.
  ScrollRectTest() {
    GameObject* view = Box("Scroll View", nullptr, {100, 100, 400, 400});
    view->SetActive(false);
    scroll = view->AddComponent<ScrollRect>();
    GameObject* viewport = GameObject::Create("Viewport", view);
    viewport->transform()->SetAnchors({0, 0}, {1, 1});
    viewport->transform()->SetSizeDelta({0, 0});
    viewport->AddComponent<RectMask2D>();
    GameObject* content = GameObject::Create("Content", viewport);
    RectTransform* c = content->transform();
    c->SetAnchors({0, 1}, {1, 1});
    c->SetPivot({0.5f, 1});
    c->SetSizeDelta({0, 1200});
    c->SetAnchoredPosition({0, 0});
    scroll->content = c;
    scroll->viewport = viewport->transform();
    scroll->horizontal = false;
    scroll->onValueChanged.AddListener([this](Vector2) { ++changes; });
    view->SetActive(true);
    Frame();
  }
  float Y() const { return scroll->content->anchoredPosition().y; }
  ScrollRect* scroll;
  int changes = 0;
};

TEST_F(ScrollRectTest, StartsAtTheTopAndDragsTheContent) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  Drag({300, 200}, {300, 400}, 10, 0.1f);  // slow drag: little velocity
  EXPECT_NEAR(Y(), 200 - 20, 0.5f);        // follows the pointer from where the drag began (first step)
  EXPECT_GT(changes, 0);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 180.0f / 800, 1e-3);
}

TEST_F(ScrollRectTest, AFlingGlidesAndDecays) {
  Drag({300, 150}, {300, 450}, 5);  // fast: 300 px in 5 frames
  const float atRelease = Y();
  const float v0 = scroll->velocity().y;
  EXPECT_GT(v0, 1000);
  Frames(10);
  EXPECT_GT(Y(), atRelease + 50);  // still moving after the release
  EXPECT_LT(scroll->velocity().y, v0);
  Frames(600);
  EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, ClampedGlideStopsAtTheEdge) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->SetVerticalNormalizedPosition(0.2f);
  Drag({300, 150}, {300, 450}, 3);
  for (int i = 0; i < 120; ++i) {
    Frame();
    EXPECT_LE(Y(), 800.001f);
    EXPECT_GE(scroll->verticalNormalizedPosition(), -1e-4f);
  }
  EXPECT_NEAR(Y(), 800, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollRectTest, ElasticOverstretchIsDampedAndSpringsBack) {
  Drag({300, 450}, {300, 150}, 10, 0.1f);  // pulling down past the top by 290
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -290);  // rubber band: less than the pointer moved
  Frames(120);
  EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, WheelAndNormalisedPosition) {
  scroll->scrollSensitivity = 30;
  events->Scroll({300, 300}, {0, -2});  // wheel down: content moves up
  EXPECT_FLOAT_EQ(Y(), 60);
  events->Scroll({600, 600}, {0, -2});  // outside the view
  EXPECT_FLOAT_EQ(Y(), 60);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(Y(), 400);
  scroll->SetNormalizedPosition({0.3f, 0});
  EXPECT_FLOAT_EQ(Y(), 800);
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, 0);  // horizontal scrolling is off
}

// A view that rested for many frames skips its glide's work; each of these changes must still be
// answered in the very next frame, as by a view that never rested.
TEST_F(ScrollRectTest, ARestedViewAnswersEachChangeInTheNextFrame) {
  const auto rested = [this] {
    scroll->SetVerticalNormalizedPosition(0);  // at the bottom: Y = 800
    Frames(300);
    changes = 0;
  };
  rested();
  scroll->content->SetSizeDelta({0, 600});  // shrinks under the view's bottom: the elastic edge pulls it back
  Frame();
  EXPECT_LT(Y(), 800);
  EXPECT_GT(changes, 0);
  Frames(120);
  EXPECT_NEAR(Y(), 200, 0.5f);
  scroll->content->SetSizeDelta({0, 1200});

  rested();
  scroll->SetVelocity({0, -600});  // flung from code
  Frame();
  EXPECT_LT(Y(), 800);
  EXPECT_GT(changes, 0);
  scroll->StopMovement();

  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->content->SetAnchoredPosition({0, -100});  // past the top, where nothing pulls it back
  Frames(300);
  EXPECT_FLOAT_EQ(Y(), -100);
  scroll->movementType = ScrollRect::MovementType::Clamped;  // a setting, no change to the scene
  Frame();
  EXPECT_FLOAT_EQ(Y(), 0);
  scroll->movementType = ScrollRect::MovementType::Elastic;

  rested();
  Drag({300, 200}, {300, 400}, 10, 0.1f);
  EXPECT_GT(Y(), 800);  // past the bottom, rubber-banded
  EXPECT_LT(Y(), 800 + 180);
  EXPECT_GT(changes, 0);
  Frames(120);
  EXPECT_NEAR(Y(), 800, 0.5f);
}

// The bounds are kept between frames; a position read right after the content moved or changed size
// must see the change.
TEST_F(ScrollRectTest, NormalisedPositionFollowsTheContentAtOnce) {
  Frames(10);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->content->SetAnchoredPosition({0, 400});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  scroll->content->SetSizeDelta({0, 2000});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1 - 400.0f / 1600);
  scroll->viewport->SetSizeDelta({0, -200});  // the view shrinks to 200 high
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1 - 400.0f / 1800);
}

}  // namespace
