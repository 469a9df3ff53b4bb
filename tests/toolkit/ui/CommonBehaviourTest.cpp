// CommonBehaviour and PauseableCommonBehaviour on a real scene.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "log/LogCapture.h"
#include "toolkit/common/CommonBehaviour.h"
#include "toolkit/common/ExtensionMethods.h"
#include "toolkit/common/PauseableCommonBehaviour.h"

namespace {

// Tries the shared base behaviour on small scenes: loading resources, reporting nulls, creating
// and destroying objects, timers, delayed calls and pausing. Several tests depend on when an
// effect arrives: detaching and deactivating happen within the call, while destroying waits for
// the end of the frame, so they look both before and after Frame(). Checker only supplies two
// references to report on and a type that can be attached.
class Checker : public CommonBehaviour {
 public:
  Ref<GameObject> A;
  Ref<Component> B;
};

class Pausable : public PauseableCommonBehaviour {};

using CommonBehaviourTest = SceneFixture;

// A resource that is missing is empty; one of another kind than asked for is an error.
TEST_F(CommonBehaviourTest, GetResourceLoadsPicturesAndRefusesOtherKinds) {
  EXPECT_NE(CommonBehaviour::GetResource<Texture>("showcase/tile.svg"), nullptr);
  EXPECT_NE(CommonBehaviour::GetResource<Sprite>("showcase/panel.svg"), nullptr);
  EXPECT_EQ(CommonBehaviour::GetResource<Texture>("showcase/missing.png"), nullptr);
  // A missing file gives null before the kind is looked at, which is why Checker gets null here
  // but throws for the picture that exists.
  EXPECT_EQ(CommonBehaviour::GetResource<Checker>("showcase/missing.png"), nullptr);
  EXPECT_THROW(CommonBehaviour::GetResource<Texture>("README.md"), std::runtime_error);
  EXPECT_THROW(CommonBehaviour::GetResource<Checker>("showcase/tile.svg"), std::runtime_error);
}

TEST_F(CommonBehaviourTest, EnsureNotNullReportsEachMissingEntryWithItsPath) {
  GameObject* root = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", root);
  GameObject* c = GameObject::Create("C", b);
  auto* checker = c->AddComponent<Checker>();
  GameObject* victim = GameObject::Create("Victim", root);
  checker->A = victim;
  EXPECT_EQ(checker->GetSceneObjectHierarchyPath(), "A / B / C");
  {
    ScopedLogCapture log;
    // Arguments are counted from 0: A is set, B is empty and the checker itself exists, so the
    // single entry names params[1].
    checker->EnsureNotNull(checker->A, checker->B, checker);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].Message, "ERROR-1001  -  EnsureNotNull(params[1]) = null  in  A / B / C");
  }
  GameObject::Destroy(victim);
  EXPECT_FALSE(CommonBehaviour::IsNullSafe(checker->A));  // still there until the end of the frame
  Frame();
  EXPECT_TRUE(CommonBehaviour::IsNullSafe(checker->A));
  ScopedLogCapture log;
  // The same reference now counts as missing, because its target was destroyed at the end of the
  // frame.
  checker->EnsureNotNull(checker->A);
  EXPECT_TRUE(log.Contains("ERROR-1001  -  EnsureNotNull(params[0]) = null  in  A / B / C"));
}

// Without a size the new object fills its parent, here 400 by 200; with one it gets that size at
// local position 0. Without a parent it stands alone.
TEST_F(CommonBehaviourTest, CreateSceneObjectWithFillsOrSizes) {
  GameObject* root = Root("R", 400, 200);
  auto* filled = CommonBehaviour::CreateSceneObjectWith<Checker>("Fill", root);
  EXPECT_EQ(filled->gameObject()->parent(), root);
  EXPECT_EQ(filled->transform()->rect().size(), Vector2(400, 200));
  auto* sized = CommonBehaviour::CreateSceneObjectWith<RectTransform>("Sized", root->GetComponent<RectTransform>(),
                                                                       Vector2{30, 40});
  EXPECT_EQ(sized->rect().size(), Vector2(30, 40));
  EXPECT_EQ(sized->localPosition(), Vector3(0, 0, 0));
  auto* orphan = CommonBehaviour::CreateSceneObjectWith<Checker>("Orphan");
  EXPECT_EQ(orphan->gameObject()->parent(), nullptr);
}

TEST_F(CommonBehaviourTest, DestroyChildrenDetachesAtOnceAndDestroysAtFrameEnd) {
  GameObject* root = Root();
  // Ref notices when its target is destroyed, whereas a plain pointer could not be asked after the
  // frame.
  Ref<GameObject> a = GameObject::Create("a", root);
  Ref<GameObject> b = GameObject::Create("b", root);
  CommonBehaviour::DestroyChildren(root->transform());
  EXPECT_EQ(root->childCount(), 0);
  EXPECT_FALSE(a->activeSelf());
  Frame();
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_TRUE(b.IsEmpty());
}

TEST_F(CommonBehaviourTest, SetInactiveTakesObjectsAndComponents) {
  GameObject* root = Root();
  GameObject* a = GameObject::Create("a", root);
  auto* c = GameObject::Create("b", root)->AddComponent<Checker>();
  // A component stands for the object it sits on; the empty reference and the null are passed
  // over.
  CommonBehaviour::SetInactive(a, c, Ref<GameObject>(), nullptr);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(c->gameObject()->activeSelf());
}

// The timer is counted down in place, and the call returns true only in the step that brings it to
// 0. With 0.05 seconds and steps of 1/60 that comes after about three of the ten steps. Later
// calls leave it at 0, and a negative timer is not touched at all.
TEST_F(CommonBehaviourTest, TimerReachesZeroExactlyOnce) {
  float timer = 0.05f;
  int hits = 0;
  for (int i = 0; i < 10; ++i) {
    Time::Advance(1.0f / 60);
    hits += CommonBehaviour::CheckIfTimerReached0(timer);
  }
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(timer, 0);
  float negative = -1;
  Time::Advance(1.0f / 60);
  EXPECT_FALSE(CommonBehaviour::CheckIfTimerReached0(negative));
  EXPECT_EQ(negative, -1);
}

TEST_F(CommonBehaviourTest, ExecuteAfterRunsOnceUnlessDeactivated) {
  GameObject* root = Root();
  auto* c = GameObject::Create("c", root)->AddComponent<Checker>();
  int runs = 0;
  c->ExecuteAfter(0.1f, [&] { ++runs; });
  // 0.1 seconds are six frames of 1/60: three are too few, and ten more are enough.
  Frames(3);
  EXPECT_EQ(runs, 0);
  Frames(10);
  EXPECT_EQ(runs, 1);
  c->ExecuteAfter(0.1f, [&] { ++runs; });
  // Deactivating drops the waiting call, and activating again in the same frame does not bring it
  // back.
  c->gameObject()->SetActive(false);
  c->gameObject()->SetActive(true);
  Frames(20);
  EXPECT_EQ(runs, 1);
}

TEST_F(CommonBehaviourTest, PausingReachesInactiveDescendants) {
  GameObject* root = Root();
  auto* top = root->AddComponent<Pausable>();
  GameObject* child = GameObject::Create("child", root);
  child->SetActive(false);
  // Placed below an inactive object, so a walk over active children only would miss it.
  auto* below = GameObject::Create("grandchild", child)->AddComponent<Pausable>();
  top->SetIsPlaying(false);
  EXPECT_FALSE(top->IsPlaying());
  EXPECT_FALSE(below->IsPlaying());
  child->SetActive(true);
  EXPECT_FALSE(below->IsPlaying());
  below->SetIsPlaying(true);  // only downwards
  EXPECT_FALSE(top->IsPlaying());
}

TEST_F(CommonBehaviourTest, WorldRectAndLocalPointOfAScaledRectangle) {
  GameObject* root = Root();
  GameObject* go = GameObject::Create("panel", root);
  RectTransform* t = go->transform();
  t->SetAnchors({0, 0}, {0, 0});
  t->SetPivot({0.5f, 0.5f});
  t->SetSizeDelta({100, 50});
  t->SetAnchoredPosition({200, 100});
  root->transform()->SetLocalScale({2, 2, 1});
  Rect r = ExtensionMethods::ToWorldRect(*t);
  // The pivot is in the middle, so the left edge lies at 200 - 50 = 150 and the bottom edge at 100
  // - 25 = 75. The root's scale of 2 turns these into 300 and 150 and doubles the size.
  EXPECT_FLOAT_EQ(r.x, 300);
  EXPECT_FLOAT_EQ(r.y, 150);
  EXPECT_FLOAT_EQ(r.width, 200);
  EXPECT_FLOAT_EQ(r.height, 100);
  // This is the corner of the world rectangle, and it maps to 0, 0: local positions are counted
  // from the corner and not from the pivot.
  Vector2 local = ExtensionMethods::GetLocalPositionAtScreenPos(*t, {300, 150});
  EXPECT_NEAR(local.x, 0, 1e-4);
  EXPECT_NEAR(local.y, 0, 1e-4);
  // The largest difference equals the tolerance of 0.25 and still passes; these fractions are
  // exact in binary, so rounding plays no part.
  EXPECT_TRUE(ExtensionMethods::SafeEquals({0.5f, 0.5f, 0.5f, 1}, {0.75f, 0.25f, 0.5f, 1}, 0.25f));
  // Only alpha differs, so alpha counts too.
  EXPECT_FALSE(ExtensionMethods::SafeEquals({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, 0.25f));
  EXPECT_TRUE(ExtensionMethods::AlmostEquals(Vector2{1, 2}, Vector2{1.1f, 1.9f}, 0.2f));
  EXPECT_FALSE(ExtensionMethods::AlmostEquals(Vector2{1, 2}, Vector2{1.1f, 2.5f}, 0.2f));
}

}  // namespace
