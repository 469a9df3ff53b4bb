// The hit test (order, raycast targets, groups, masks, rotation) and the pointer events (press,
// release, click, drag threshold, a drag taken by another object cancelling the click).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "log/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"

namespace {

// Checks which objects lie under a point and which handlers a pointer sequence reaches. The hit
// tests build small canvases and compare the names from RaycastAll, kept here in hit order, so one
// comparison covers both membership and order. The pointer tests share a fixture in which Recorder
// and Dragger append to one log, so the order of calls across different objects is checked too.
// Positions are in screen pixels, which equal canvas units here because the canvas has scale 1.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.emplace_back(h.gameObject->GetName());
  return out;
}

TEST(HitTest, TopmostFirstAndOnlyRaycastTargetsThatGroupsAndMasksLetThrough) {
  CanvasFixture f;
  EventSystem es(f.scene);
  GameObject* a = CanvasFixture::At("A", f.canvas, 0, 0, 500, 500);
  a->AddComponent<Image>();
  GameObject* b = CanvasFixture::At("B", a, 50, 50, 100, 100);
  b->AddComponent<Image>();
  GameObject* c = CanvasFixture::At("C", f.canvas, 80, 80, 100, 100);
  c->AddComponent<Image>();
  GameObject* noTarget = CanvasFixture::At("NoTarget", f.canvas, 0, 0, 1000, 1000);
  noTarget->AddComponent<Image>()->SetRaycastTarget(false);
  std::vector<RaycastResult> hits;

  // C spans 80..180 and is a later sibling of A, so it comes before A's whole subtree; within that
  // subtree the child B (50..150) comes before its parent. NoTarget covers the point as well but
  // is no raycast target.
  es.RaycastAll({100, 100}, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"C", "B", "A"}));
  es.RaycastAll({60, 60}, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"B", "A"}));
  // The vector still holds the previous hits, so an empty result also shows that RaycastAll
  // replaces the contents instead of appending.
  es.RaycastAll({600, 600}, hits);
  EXPECT_TRUE(hits.empty());

  // A group that does not block raycasts removes its subtree; an inactive object is never hit.
  CanvasGroup* g = a->AddComponent<CanvasGroup>();
  g->SetBlocksRaycasts(false);
  es.RaycastAll({100, 100}, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"C"}));
  g->SetBlocksRaycasts(true);
  c->SetActive(false);
  es.RaycastAll({100, 100}, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"B", "A"}));

  // A mask on A's child area hides the parts of B outside it.
  GameObject* masked = CanvasFixture::At("Masked", a, 300, 300, 50, 50);
  masked->AddComponent<RectMask2D>();
  GameObject* inner = CanvasFixture::At("Inner", masked, -100, -100, 300, 300);
  inner->AddComponent<Image>();
  // The mask spans 300..350 and Inner 200..500 on both axes, so this point is in both. Masked
  // itself is not listed: it has no Image to hit.
  es.RaycastAll({310, 310}, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Inner", "A"}));
  es.RaycastAll({250, 250}, hits);  // inside Inner's rectangle but outside the mask
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"A"}));
}

TEST(HitTest, RotatedAndScaledRectanglesAreHitInTheirOwnSpace) {
  CanvasFixture f;
  EventSystem es(f.scene);
  GameObject* r = GameObject::Create("R", f.canvas);
  r->transform()->SetSizeDelta({200, 20});
  r->transform()->SetLocalRotation(90);  // now 20 wide and 200 high around the canvas centre
  r->transform()->SetLocalScale({2, 1, 1});
  r->AddComponent<Image>();
  std::vector<RaycastResult> hits;
  // Rotated, the rectangle reaches 200 up and down from the centre (540, 960) but only 10 to each
  // side. A test that ignored the rotation would give the opposite answer for both points.
  es.RaycastAll({540, 960 + 190}, hits);  // 2 x 100 along the rotated x axis
  EXPECT_EQ(hits.size(), 1u);
  es.RaycastAll({540 + 40, 960}, hits);
  EXPECT_TRUE(hits.empty());
}

// Writes its object's name with each event, so the log shows who received it. The log pointer must
// be set before the first event, as the handlers use it unchecked.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back(std::string(GetName()) + ".down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(std::string(GetName()) + ".up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(std::string(GetName()) + ".click"); }
};

struct Dragger : Component, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string>* log = nullptr;
  void OnInitializePotentialDrag(PointerEventData&) override { log->push_back("init"); }
  void OnBeginDrag(PointerEventData&) override { log->push_back("begin"); }
  void OnDrag(PointerEventData&) override { log->push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { log->push_back("end"); }
};

class PointerTest : public ::testing::Test {
 protected:
  // es is built from f.scene, so f has to stay declared before es.
  PointerTest() : es(f.scene) {
    es.SetPixelDragThreshold(10);
    view = CanvasFixture::At("View", f.canvas, 0, 0, 400, 400);
    view->AddComponent<Image>();
    view->AddComponent<Dragger>()->log = &log;
    // Covers 100..200 of the canvas, and the label 110..160, so a press at (120, 120) lands on the
    // label and has to bubble up to reach the Recorder.
    button = CanvasFixture::At("Button", view, 100, 100, 100, 100);
    button->AddComponent<Image>();
    // The label on the button has no handler: events bubble up to the button.
    GameObject* label = CanvasFixture::At("Label", button, 10, 10, 50, 50);
    label->AddComponent<Image>();
    button->AddComponent<Recorder>()->log = &log;
  }
  CanvasFixture f;
  EventSystem es;
  GameObject* view;
  GameObject* button;
  std::vector<std::string> log;
};

TEST_F(PointerTest, PressAndReleaseOnTheSameObjectClick) {
  es.PointerDown({120, 120}, 0);
  es.PointerMove({125, 124});  // below the threshold
  es.PointerUp({125, 124}, 0);
  // The move is about 6.4 px, under the threshold of 10. View's Dragger gets "init" on the press
  // already, before it is known whether a drag will follow.
  EXPECT_EQ(log, (std::vector<std::string>{"Button.down", "init", "Button.up", "Button.click"}));
  EXPECT_EQ(es.currentSelectedGameObject(), button);
}

TEST_F(PointerTest, ADragBeyondTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
  es.PointerDown({120, 120}, 0);
  es.PointerMove({126, 127});  // 9.2 px: not yet
  es.PointerMove({131, 120});  // 11 px from the press
  es.PointerMove({160, 120});
  es.PointerUp({160, 120}, 0);
  // The button is released as soon as the drag begins, ahead of the first "drag"; the real release
  // then brings only "end". The two "drag" entries come from the moves to 131 and 160.
  EXPECT_EQ(log, (std::vector<std::string>{"Button.down", "init", "begin", "Button.up", "drag", "drag", "end"}));
}

TEST_F(PointerTest, ReleaseElsewhereIsNoClick) {
  // The release is about 255 px from the press; the raised threshold keeps that from counting as a
  // drag, so only the change of object can prevent the click.
  es.SetPixelDragThreshold(1000);
  es.PointerDown({120, 120}, 0);
  es.PointerUp({300, 300}, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"Button.down", "init", "Button.up"}));
}

TEST_F(PointerTest, AHandlerThatThrowsIsLoggedAndTheEventsGoOn) {
  struct Throwing : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("pressed too hard"); }
  };
  ScopedLogCapture capture;
  button->AddComponent<Throwing>();
  es.PointerDown({120, 120}, 0);
  es.PointerUp({120, 120}, 0);
  EXPECT_TRUE(capture.Contains("Exception in OnPointerDown of Canvas/View/Button: pressed too hard"));
  EXPECT_EQ(log, (std::vector<std::string>{"Button.down", "init", "Button.up", "Button.click"}))
      << "the other handlers of the press and the rest of the tap are delivered";
}

}  // namespace
