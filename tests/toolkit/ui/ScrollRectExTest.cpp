// ScrollRectEx and ScrollRectEx2: the dead stop at clamped edges, frame-rate votes, centring items
// (also when asked while inactive), IsScrolling at rest, parallax and drag routing to a parent view.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "log/LogCapture.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "toolkit/controls/ScrollRectEx2.h"
#include "toolkit/fps/FPSController.h"

namespace {

// Drives scroll views with pointer input and direct calls, then reads positions, velocity and the
// votes they cast with a shared frame-rate controller. The constructor sets up that controller,
// View builds a view wired to it, and Item places targets inside the content. Frames carry the
// glides and votes forward, whereas the jumps to items are checked with no frame in between.
// Normalised vertical position is 1 at the top and 0 at the bottom, while the content's anchored y
// grows as the view scrolls down.
class ScrollRectExTest : public ControlsFixture {
 protected:
  ScrollRectExTest() {
    GameObject* f = GameObject::Create("FPS");
    // Kept inactive until its mode and display fields are filled in, so that enabling finds them
    // set.
    f->SetActive(false);
    fps = f->AddComponent<FPSController>();
    fps->Mode = FPSController::ControlFPSMode::AutoVSyncFromVotes;
    fps->BackgroundImage = f->AddComponent<Image>();
    fps->TextFPS = GameObject::Create("Label", f)->AddComponent<Text>();
    f->SetActive(true);
  }
  // A view of 400 x 400 at (x, y) over a content of the given size, pivot at its top-left corner.
  template <class T = ScrollRectEx>
  T* View(const char* name, GameObject* parent, Rect r, Vector2 contentSize, bool withFps = true) {
    GameObject* view = Box(name, parent, r);
    // Activated at the end, once the content and controller are assigned. The test for a missing
    // controller expects its warning as soon as this function returns.
    view->SetActive(false);
    T* s = view->template AddComponent<T>();
    view->AddComponent<RectMask2D>();
    GameObject* content = GameObject::Create("Content", view);
    RectTransform* c = content->transform();
    c->SetAnchors({0, 1}, {0, 1});
    c->SetPivot({0, 1});
    c->SetSizeDelta(contentSize);
    c->SetAnchoredPosition({0, 0});
    s->content = c;
    // A plain ScrollRect, used as the parent view, is also built here, so the controller is
    // assigned just for ScrollRectEx and types derived from it.
    if constexpr (std::is_base_of_v<ScrollRectEx, T>)
      if (withFps) s->FPSController = fps;
    view->SetActive(true);
    return s;
  }
  RectTransform* Item(ScrollRect* s, Vector2 topLeft, Vector2 size) {
    GameObject* go = GameObject::Create("Item", s->content->gameObject());
    RectTransform* t = go->transform();
    t->SetAnchors({0, 1}, {0, 1});
    t->SetPivot({0.5f, 0.5f});
    t->SetSizeDelta(size);
    // With a centred pivot the anchored position is the item's centre, and y is negative because
    // the content hangs down from its top edge.
    t->SetAnchoredPosition({topLeft.x + size.x / 2, -topLeft.y - size.y / 2});
    return t;
  }
  FPSController* fps;
};

TEST_F(ScrollRectExTest, ClampedGlideStopsDeadAtTheBottom) {
  auto* s = View("List", nullptr, {100, 100, 400, 400}, {400, 1200});
  s->horizontal = false;
  s->movementType = ScrollRect::MovementType::Clamped;
  s->SetVerticalNormalizedPosition(0.1f);
  Frame();
  // The view stands 80 above the bottom of an 800 range, so a request for 3000 is sure to run into
  // the edge.
  s->ScrollDownBy(3000);
  bool reached = false;
  for (int i = 0; i < 60 && !reached; ++i) {
    Frame();
    reached = s->verticalNormalizedPosition() < 0.001f;
  }
  ASSERT_TRUE(reached);
  Frame();  // the next step sees the edge
  // Compared exactly, unlike the loop's threshold: the glide must end on the edge with no leftover
  // speed.
  EXPECT_EQ(s->verticalNormalizedPosition(), 0);
  EXPECT_EQ(s->velocity().y, 0);
  Frame();
  EXPECT_FALSE(s->IsScrolling());
}

TEST_F(ScrollRectExTest, VotesWhileHeldOrMovingAndLapsesAtRest) {
  auto* s = View("List", nullptr, {100, 100, 400, 400}, {400, 1200});
  s->horizontal = false;
  Frame();
  EXPECT_FALSE(s->IsScrolling());
  EXPECT_FALSE(fps->VotesForMaxFPS().Contains(s));
  // The pointer is pressed without moving, so holding the view is enough for a vote even though
  // nothing scrolls.
  Press({300, 300});
  Frame();
  EXPECT_TRUE(fps->VotesForMaxFPS().Contains(s));  // held on the view
  Release({300, 300});
  Frames(30);
  EXPECT_FALSE(fps->VotesForMaxFPS().Contains(s));
  s->ScrollDownBy(500);
  Frame();
  EXPECT_TRUE(s->IsScrolling());
  EXPECT_TRUE(fps->VotesForMaxFPS().Contains(s));
}

TEST_F(ScrollRectExTest, MissingControllerIsWarnedAndCastsNoVote) {
  // Capturing starts before the view is built, because the warning comes while View activates it.
  ScopedLogCapture log;
  auto* s = View("List", nullptr, {100, 100, 400, 400}, {400, 1200}, false);
  EXPECT_TRUE(log.Contains("ScrollRectEx.FPSController = null"));
  s->ScrollDownBy(500);
  Frames(3);
  EXPECT_TRUE(fps->VotesForMaxFPS().Empty());
}

TEST_F(ScrollRectExTest, JumpToItemCentresAndClampsAtTheStart) {
  auto* s = View("Grid", nullptr, {100, 100, 400, 400}, {2000, 2000});
  RectTransform* middle = Item(s, {900, 900}, {200, 200});  // centre at (1000, -1000)
  RectTransform* corner = Item(s, {0, 0}, {100, 100});
  Frame();
  // The range is 2000 - 400 = 1600 on both axes. Centring on 1000 needs an offset of 1000 - 200 =
  // 800, which is half of it; the corner item's centre at 50 would need -150 and is held at the
  // start.
  s->JumpToItem(middle);
  EXPECT_NEAR(s->horizontalNormalizedPosition(), 0.5f, 1e-4);
  EXPECT_NEAR(s->verticalNormalizedPosition(), 0.5f, 1e-4);
  s->JumpToItem(corner);
  EXPECT_NEAR(s->horizontalNormalizedPosition(), 0, 1e-4);
  EXPECT_NEAR(s->verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(ScrollRectExTest, JumpWhileInactiveWaitsForEnableAndWinsOverReset) {
  auto* s = View("Grid", nullptr, {100, 100, 400, 400}, {2000, 2000});
  s->ResetZeroPositionOnEnabled = true;
  RectTransform* item = Item(s, {1400, 1400}, {200, 200});  // centre at (1500, -1500)
  Frame();
  s->gameObject()->SetActive(false);
  const Vector2 before = s->content->anchoredPosition();
  s->JumpToItem(item);
  EXPECT_EQ(s->content->anchoredPosition(), before);
  // The remembered item is applied on enabling and takes precedence over the reset: 1500 - 200 =
  // 1300 of 1600.
  s->gameObject()->SetActive(true);
  EXPECT_NEAR(s->horizontalNormalizedPosition(), 1300.0f / 1600, 1e-3);
  EXPECT_NEAR(s->verticalNormalizedPosition(), 1 - 1300.0f / 1600, 1e-3);
  s->gameObject()->SetActive(false);
  s->gameObject()->SetActive(true);  // nothing remembered now: the reset applies
  EXPECT_EQ(s->content->anchoredPosition(), Vector2(0, 0));
}

TEST_F(ScrollRectExTest, SidewaysDragInAVerticalStripMovesTheParentThroughout) {
  auto* parent = View<ScrollRect>("Pages", nullptr, {100, 100, 400, 400}, {1600, 400});
  parent->vertical = false;
  parent->movementType = ScrollRect::MovementType::Unrestricted;
  parent->inertia = false;
  auto* strip = View<ScrollRectEx2>("Strip", parent->content->gameObject(), {0, 0, 400, 400}, {400, 1600});
  strip->horizontal = false;
  // Without inertia no glide follows the release, so the final positions come from the drag alone.
  strip->inertia = false;
  strip->ParentScrollRect = parent;
  GameObject* background = GameObject::Create("Background", strip->gameObject());
  strip->ParallaxBackground = background;
  Frame();
  // Mostly sideways first, then turning vertical.
  Press({400, 300});
  Frame();
  // The first step, 15 sideways against 2 up, settles the routing for the whole drag. By the end
  // the pointer has moved 45 sideways and 100 up, yet the parent must still receive it.
  for (Vector2 p : {Vector2{385, 302}, Vector2{370, 304}, Vector2{360, 340}, Vector2{355, 400}}) {
    Move(p);
    EXPECT_TRUE(strip->RoutesToParent());
    Frame();
  }
  Release({355, 400});
  EXPECT_FALSE(strip->RoutesToParent());
  EXPECT_NEAR(parent->content->anchoredPosition().x, -30, 1e-3);  // from the drag's start at 385
  EXPECT_EQ(strip->content->anchoredPosition().y, 0);              // the strip never moved

  Press({300, 300});  // a vertical drag stays with the strip
  Frame();
  Move({300, 320});
  EXPECT_FALSE(strip->RoutesToParent());
  Move({300, 420});
  Frame();
  Release({300, 420});
  // Measured from 320, where the drag began, not from the press at 300.
  EXPECT_NEAR(strip->content->anchoredPosition().y, 100, 1e-3);
  // Lets the background catch up with the strip: 100 of a 1200 range scrolled leaves 0.9167, so
  // its y is about 229.2.
  Frame();
  EXPECT_NEAR(background->transform()->localPosition().y, strip->verticalNormalizedPosition() * 250, 1e-3);
}

}  // namespace
