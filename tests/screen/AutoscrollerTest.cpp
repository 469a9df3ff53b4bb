// Camera glides in a scene: scroll targets from objects on the board, stopping, corners, the edge stop,
// and the zoom glide.
#include <gtest/gtest.h>

#include "log/LogCapture.h"
#include "platform/controls/ScrollRect.h"
#include "screen/Autoscroller.h"
#include "screen/Autozoomer.h"
#include "toolkit/fps/FPSController.h"
#include "toolkit/ui/SceneFixture.h"

namespace {

// A 1080 x 1920 screen whose scroll view shows a 2000 x 2400 board.
class AutoscrollerTest : public SceneFixture {
 protected:
  // Anchors from 0 to 1 with no size delta make the view fill the screen. The scroller's object
  // stays inactive until its references are set, so that waking finds them in place. The view then
  // starts at the board's centre, which the tests take as their starting point.
  AutoscrollerTest() {
    GameObject* root = Root("Screen", 1080, 1920);
    GameObject* view = GameObject::Create("View", root);
    RectTransform* v = view->transform();
    v->SetAnchors({0, 0}, {1, 1});
    v->SetSizeDelta({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    GameObject* board = GameObject::Create("Board", view);
    content = board->transform();
    content->SetSizeDelta({2000, 2400});
    scroll->content = content;
    scroll->viewport = v;
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    fps = GameObject::Create("FPS")->AddComponent<FPSController>();

    GameObject* a = GameObject::Create("Autoscroller");
    a->SetActive(false);
    scroller = a->AddComponent<Autoscroller>();
    scroller->Content = content;
    scroller->ViewPort = v;
    scroller->ScrollRect = scroll;
    scroller->FPSController = fps;
    zoomer = a->AddComponent<Autozoomer>();
    zoomer->Content = content;
    a->SetActive(true);
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    Frame();
  }

  // A marker on the board at a point from its lower-left corner.
  GameObject* Marker(Vector2 p) {
    GameObject* m = GameObject::Create("Marker", content->gameObject());
    // Both anchors sit in the board's lower-left corner, so the anchored position is counted from
    // there.
    m->transform()->SetAnchors({0, 0}, {0, 0});
    m->transform()->SetAnchoredPosition(p);
    return m;
  }

  ScopedLogCapture log;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  FPSController* fps = nullptr;
  Autoscroller* scroller = nullptr;
  Autozoomer* zoomer = nullptr;
};

TEST_F(AutoscrollerTest, TargetsAreClampedToTheContent) {
  // The board can scroll 2000 - 1080 = 920 across and 2400 - 1920 = 480 up. Centring on (1000,
  // 1200) gives (1000 - 540) / 920 = 0.5 and (1200 - 960) / 480 = 0.5. For (30, 2390) the results
  // are below 0 and about 2.98, clamped to 0 and 1.
  EXPECT_EQ(scroller->GetAutomaticScrollNormalizedPos(Marker({1000, 1200})), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(scroller->GetAutomaticScrollNormalizedPos(Marker({30, 2390})), (Vector2{0, 1}));
  const Vector2 visible = scroller->GetContentVisibleRegionLocalSizeThroughViewPort();
  EXPECT_NEAR(visible.x, 1080, 1e-2);
  EXPECT_NEAR(visible.y, 1920, 1e-2);
  // Zoomed out, the view shows more of the board.
  content->SetLocalScale({0.5f, 0.5f, 1});
  // The size is in the board's own units, so at half scale 1080 on screen covers 1080 / 0.5 = 2160
  // of the board.
  EXPECT_NEAR(scroller->GetContentVisibleRegionLocalSizeThroughViewPort().x, 2160, 1e-2);
}

TEST_F(AutoscrollerTest, AGlideToTheCurrentViewStopsInItsFirstStep) {
  // The target is already centred, yet the glide counts as running until a frame has stepped it.
  // The vote for the full frame rate is still held right after that frame.
  scroller->StartAutoScrollingTo(Marker({1000, 1200}), ScrollingStopCondition::ViewPortCenter);
  EXPECT_TRUE(scroller->IsScrolling());
  Frame();
  EXPECT_FALSE(scroller->IsScrolling());
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-4);
  EXPECT_FALSE(fps->VotesForMaxFPS().Empty());
}

TEST_F(AutoscrollerTest, GlidesToACornerAndCanBeStopped) {
  GameObject* corner = Marker({1990, 20});
  scroller->StartAutoScrollingTo(corner, ScrollingStopCondition::ViewPortCenter);
  // Thirty frames leave the glide under way, so Stop has a movement to halt and the unchanged
  // position afterwards means something.
  Frames(30);
  const float x = scroll->normalizedPosition().x;
  EXPECT_GT(x, 0.5f);
  scroller->Stop();
  Frames(10);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, x);
  scroller->StartAutoScrollingTo(corner, ScrollingStopCondition::ViewPortCenter);
  Frames(1200);
  EXPECT_FALSE(scroller->IsScrolling());
  // Centring on (1990, 20) would need about 1.58 across and a negative height, so the glide ends
  // in the corner (1, 0). The tolerance allows it to stop slightly short.
  EXPECT_NEAR(scroll->normalizedPosition().x, 1, 0.03f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 0.03f);
}

TEST_F(AutoscrollerTest, EdgeStopKeepsTheTargetInsideTheEdge) {
  scroller->ViewPortEdgeDistance = 192;
  // Right of the view, on the centre's height: the view moves just so far that the target is 192
  // inside its right edge.
  GameObject* right = Marker({1000 + 540 + 100, 1200});
  scroller->JumpTo(Marker({1000, 1200}));
  // Set only after the first jump, which has to centre the view under the condition in force
  // before.
  scroller->StopCondition = ScrollingStopCondition::WithinViewPortEdge;
  scroller->JumpTo(right);
  Frame();
  const Vector3 world = right->transform()->position();
  // The target must come to 1080 - 192 = 888 on screen. That puts the view's left edge at 1640 -
  // 888 = 752 of the board, a normalized position of 752 / 920, about 0.82. The height stays at
  // 960 because the target lies level with the centre.
  EXPECT_NEAR(world.x, 1080 - 192, 1);
  EXPECT_NEAR(world.y, 960, 1);
  // A target at the screen's centre has no direction and stays there.
  const Vector2 before = scroll->normalizedPosition();
  GameObject* centre = Marker({0, 0});
  // Placed by its world position, since the board has scrolled and a board point would no longer
  // be the screen's centre.
  centre->transform()->SetPosition({540, 960, 0});
  scroller->JumpTo(centre);
  EXPECT_NEAR(scroll->normalizedPosition().x, before.x, 1e-4);
}

TEST_F(AutoscrollerTest, ZoomGlideArrivesAndCanBePaused) {
  content->SetLocalScale({1.5f, 1.5f, 1});
  zoomer->StartZoomingTo(0.74f);
  Frames(5);
  const float mid = content->localScale().x;
  EXPECT_LT(mid, 1.5f);
  // Disabling only pauses: the scale stands still while IsZooming stays true, and enabling it
  // again carries on to the same target without a new start.
  zoomer->SetEnabled(false);
  Frames(5);
  EXPECT_FLOAT_EQ(content->localScale().x, mid);
  EXPECT_TRUE(zoomer->IsZooming());
  zoomer->SetEnabled(true);
  Frames(600);
  EXPECT_FALSE(zoomer->IsZooming());
  // The glide may end a little short of 0.74, but both axes must carry exactly the same scale so
  // the board is not distorted.
  EXPECT_NEAR(content->localScale().x, 0.74f, 0.02f);
  EXPECT_FLOAT_EQ(content->localScale().x, content->localScale().y);
}

}  // namespace
