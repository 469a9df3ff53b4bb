// Scene objects: hook order on activation, deactivation and destruction; deferred destruction and weak
// references; copying templates with remapped references; finding components.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "log/LogCapture.h"
#include "platform/input/GuiEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneVersion.h"
#include "platform/time/Time.h"

namespace {

std::vector<std::string> journal;
std::string nextTag = "?";

// Awake runs inside AddComponent, so the tag is handed over before construction. A LifeRecorder
// records every hook but the per-frame ones, so that the update phase does not visit it.
struct LifeRecorder : Component {
  std::string tag = nextTag;
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};
struct Recorder : LifeRecorder {
  void Update() override { journal.push_back(tag + ".Update"); }
};

// Throws from the one hook it is named after and counts its updates.
struct Thrower : Component {
  std::string hook = nextTag;
  int updates = 0;
  void Fail(const char* h) const {
    if (hook == h) throw std::runtime_error("boom");
  }
  void Awake() override { Fail("Awake"); }
  void OnEnable() override { Fail("OnEnable"); }
  void Start() override { Fail("Start"); }
  void Update() override {
    ++updates;
    Fail("Update");
  }
  void LateUpdate() override { Fail("LateUpdate"); }
  void OnDisable() override { Fail("OnDisable"); }
  void OnDestroy() override { Fail("OnDestroy"); }
  void OnGUI(const GuiEvent&) override { Fail("OnGUI"); }
  void OnApplicationPause(bool) override { Fail("OnApplicationPause"); }
  void OnApplicationFocus(bool) override { Fail("OnApplicationFocus"); }
};

struct Linker : Component {
  Ref<GameObject> Target;
  Ref<Recorder> Other;
  std::vector<Ref<Component>> List;
  int Value = 0;
  void VisitReferences(ReferenceVisitor& v) override {
    v(Target);
    v(Other);
    v(List);
  }
};

template <class T>
T* Add(GameObject* go, std::string tag) {
  nextTag = std::move(tag);
  return go->AddComponent<T>();
}

Recorder* AddRecorder(GameObject* go, std::string tag) { return Add<Recorder>(go, std::move(tag)); }

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    Time::Reset();
  }
  void Frame() {
    Time::Advance(0.02f);
    scene.RunUpdates();
    scene.RunTimers();
    scene.ProcessDestroyQueue();
    scene.RunLayout();
  }
  Scene scene;
};

TEST_F(SceneTest, AddingToActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
  auto go = GameObject::Create("A");
  AddRecorder(go, "a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  journal.clear();
  Frame();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.Update"}));
}

TEST_F(SceneTest, ActivationRunsParentsBeforeChildrenAndAwakeOnlyOnce) {
  auto root = GameObject::Create("Root");
  root->SetActive(false);
  auto child = GameObject::Create("Child", root);
  auto off = GameObject::Create("Off", root);
  off->SetActive(false);
  AddRecorder(root, "root");
  auto c = AddRecorder(child, "child");
  auto c2 = AddRecorder(child, "child2");
  c2->SetEnabled(false);
  AddRecorder(off, "off");
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  root->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                                               "child2.Awake"}));
  journal.clear();
  root->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"root.OnDisable", "child.OnDisable"}));
  journal.clear();
  root->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"root.OnEnable", "child.OnEnable"}));
  journal.clear();
  c->SetEnabled(false);
  c2->SetEnabled(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child2.OnEnable"}));
}

TEST_F(SceneTest, ChildrenAreActiveInHierarchyWhileParentHooksRun) {
  struct Probe : Component {
    bool sawChildActive = false;
    void Awake() override { sawChildActive = gameObject()->GetChild(0)->activeInHierarchy(); }
  };
  auto root = GameObject::Create("Root");
  root->SetActive(false);
  GameObject::Create("Child", root);
  auto p = root->AddComponent<Probe>();
  root->SetActive(true);
  EXPECT_TRUE(p->sawChildActive);
}

TEST_F(SceneTest, DestroyIsDeferredToEndOfFrameAndRefsReadEmptyAfterwards) {
  auto root = GameObject::Create("Root");
  auto child = GameObject::Create("Child", root);
  AddRecorder(root, "root");
  auto rc = AddRecorder(child, "child");
  Ref<GameObject> refRoot(root);
  Ref<Recorder> refChild(rc);
  journal.clear();

  GameObject::Destroy(root);
  EXPECT_TRUE(refRoot);
  EXPECT_TRUE(root->IsDestroyRequested());
  EXPECT_TRUE(journal.empty());
  scene.RunUpdates();  // still updated in the frame of the request
  EXPECT_EQ(journal, (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update"}));
  journal.clear();
  scene.ProcessDestroyQueue();
  EXPECT_EQ(journal, (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
  EXPECT_FALSE(refRoot);
  EXPECT_FALSE(refChild);
  EXPECT_EQ(refChild.Get(), nullptr);
  EXPECT_THROW(refChild->tag, std::runtime_error);
  EXPECT_EQ(scene.rootCount(), 0);
  EXPECT_EQ(scene.enabledComponentCount(), 0);
}

TEST_F(SceneTest, DestroyingAComponentKeepsItsObject) {
  auto go = GameObject::Create("A");
  auto r = AddRecorder(go, "a");
  Ref<Recorder> ref(r);
  GameObject::Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), r);
  scene.ProcessDestroyQueue();
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(ref.IsEmpty());
  EXPECT_THROW(GameObject::Destroy(go->transform()), std::runtime_error);
}

TEST_F(SceneTest, HooksMayDestroyAndCreateObjects) {
  struct Spawner : Component {
    void Update() override {
      GameObject::Create("Spawned");
      GameObject::Destroy(gameObject());
    }
  };
  auto go = GameObject::Create("A");
  go->AddComponent<Spawner>();
  Frame();
  EXPECT_EQ(scene.rootCount(), 1);
  EXPECT_EQ(scene.GetRoot(0)->GetName(), "Spawned");
}

TEST_F(SceneTest, NeverAwokenComponentsGetNoDestroyHook) {
  auto go = GameObject::Create("A");
  go->SetActive(false);
  AddRecorder(go, "a");
  GameObject::Destroy(go);
  scene.ProcessDestroyQueue();
  EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTest, InstantiateCopiesSubtreeAndRemapsInternalReferences) {
  auto outside = GameObject::Create("Outside");
  auto tmpl = GameObject::Create("Template");
  tmpl->transform()->SetAnchoredPosition({10, 20});
  tmpl->transform()->SetLocalRotation(180);
  auto inner = GameObject::Create("Inner", tmpl);
  inner->SetActive(false);
  auto innerRec = AddRecorder(inner, "inner");
  auto link = tmpl->AddComponent<Linker>();
  link->Target = inner;
  link->Other = innerRec;
  link->List = {Ref<Component>(innerRec), Ref<Component>(outside->transform())};
  link->Value = 7;
  auto holder = GameObject::Create("Holder");

  GameObject* copy = GameObject::Instantiate(tmpl, holder);
  ASSERT_EQ(copy->parent(), holder);
  EXPECT_EQ(copy->GetName(), "Template");
  EXPECT_EQ(copy->transform()->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(copy->transform()->localRotation(), 180);
  ASSERT_EQ(copy->childCount(), 1);
  GameObject* copyInner = copy->GetChild(0);
  EXPECT_FALSE(copyInner->activeSelf());
  auto copyLink = copy->GetComponent<Linker>();
  ASSERT_NE(copyLink, link);
  EXPECT_EQ(copyLink->Value, 7);
  EXPECT_EQ(copyLink->Target.Get(), copyInner);
  EXPECT_EQ(copyLink->Other.Get(), copyInner->GetComponent<Recorder>());
  EXPECT_EQ(copyLink->List[0].Get(), copyInner->GetComponent<Recorder>());
  EXPECT_EQ(copyLink->List[1].Get(), outside->transform());  // outside the template: unchanged
  // The original keeps its own references.
  EXPECT_EQ(link->Target.Get(), inner);
  // Destroying the original leaves the copy's references intact.
  GameObject::DestroyImmediate(tmpl);
  EXPECT_EQ(copyLink->Target.Get(), copyInner);
}

TEST_F(SceneTest, InstantiatedObjectsRunTheirHooks) {
  auto tmpl = GameObject::Create("T");
  tmpl->SetActive(false);
  AddRecorder(tmpl, "t");
  auto copy = GameObject::Instantiate(tmpl, nullptr);
  EXPECT_TRUE(journal.empty());
  copy->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(SceneTest, FindsComponentsBelowIncludingInactive) {
  auto root = GameObject::Create("Root");
  auto a = GameObject::Create("A", root);
  auto b = GameObject::Create("B", a);
  auto c = GameObject::Create("C", root);
  c->SetActive(false);
  auto ra = AddRecorder(a, "a");
  auto rb = AddRecorder(b, "b");
  auto rc = AddRecorder(c, "c");
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra, rb}));
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{ra, rb, rc}));
  EXPECT_EQ(c->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(c->GetComponentInChildren<Recorder>(true), rc);
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
  EXPECT_EQ(root->Find("A/B"), b);
  EXPECT_EQ(scene.Find("Root/A/B"), b);
  EXPECT_EQ(scene.Find("Root/X"), nullptr);
  EXPECT_EQ(b->GetPath(), "Root/A/B");
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacementOnRequest) {
  auto p1 = GameObject::Create("P1");
  p1->transform()->SetAnchoredPosition({100, 0});
  auto p2 = GameObject::Create("P2");
  p2->transform()->SetAnchoredPosition({0, 50});
  p2->transform()->SetLocalScale({2, 2, 1});
  auto x = GameObject::Create("X", p1);
  x->transform()->SetAnchoredPosition({10, 10});
  Vector3 before = x->transform()->position();
  x->SetParent(p2, true);
  Vector3 after = x->transform()->position();
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);
  EXPECT_FLOAT_EQ(x->transform()->lossyScale().x, 1);
  EXPECT_THROW(p2->SetParent(x), std::runtime_error);
  p1->SetActive(false);
  x->SetParent(p1, false);
  EXPECT_FALSE(x->activeInHierarchy());
}

TEST_F(SceneTest, TimersRunOnceAndEndWithTheirOwnersActivity) {
  auto go = GameObject::Create("A");
  auto r = AddRecorder(go, "a");
  int ran = 0, cancelled = 0;
  scene.ScheduleAfter(r, 0.05f, [&] { ++ran; });
  auto other = GameObject::Create("B");
  auto r2 = AddRecorder(other, "b");
  scene.ScheduleAfter(r2, 0.05f, [&] { ++cancelled; });
  other->SetActive(false);
  other->SetActive(true);  // deactivated once: the wait is over
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(scene.pendingTimerCount(), 0);
}

// A layout controller that sizes its first child to a setting of its own (read in SetLayout, counted
// when it changes, as every input of a controller must be), and counts its layout calls.
struct FieldSizer : Component {
  FieldSizer() { wantsLayout = true; }
  float width = 100;
  void SetWidth(float w) { SceneVersion::Assign(width, w); }
  int calculated = 0, placed = 0;
  void CalculateLayout() override { ++calculated; }
  void SetLayout() override {
    ++placed;
    if (gameObject()->childCount() > 0) gameObject()->GetChild(0)->transform()->SetSizeDelta({width, 50});
  }
};

struct SizeProbe : Component {
  int calls = 0;
  void OnRectTransformDimensionsChange() override { ++calls; }
};

TEST_F(SceneTest, RectangleSizeChangesAreReportedInTheLayoutPhase) {
  auto parent = GameObject::Create("P");
  auto child = GameObject::Create("C", parent);
  child->transform()->SetAnchors({0, 0}, {1, 1});
  child->transform()->SetSizeDelta({0, 0});
  auto probe = child->AddComponent<SizeProbe>();
  scene.RunLayout();
  EXPECT_EQ(probe->calls, 0);
  parent->transform()->SetSizeDelta({300, 100});
  scene.RunLayout();
  EXPECT_EQ(probe->calls, 1);
  scene.RunLayout();
  EXPECT_EQ(probe->calls, 1);
}

// Once layout has settled, the pass is skipped until something is counted, and then sizes are not
// looked at and subtrees without controllers are not walked; every change must still be laid out and
// heard, however deep and however it was made.
TEST_F(SceneTest, ASettledLayoutStillHearsEveryChange) {
  GameObject* root = GameObject::Create("R");
  auto* sizer = root->AddComponent<FieldSizer>();
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", a);
  b->transform()->SetAnchors({0, 0}, {1, 1});
  b->transform()->SetSizeDelta({0, 0});
  auto* probe = b->AddComponent<SizeProbe>();
  GameObject* c = GameObject::Create("C", root);
  GameObject* d = GameObject::Create("D", c);
  for (int i = 0; i < 3; ++i) scene.RunLayout();
  ASSERT_EQ(probe->calls, 0);
  ASSERT_EQ(sizer->placed, 2);  // the second pass changed nothing: the third is skipped

  sizer->SetWidth(140);  // a controller's own input
  scene.RunLayout();
  EXPECT_EQ(probe->calls, 1);
  scene.RunLayout();
  a->transform()->SetSizeDelta({60, 20});  // the sizer puts it back in the same pass
  scene.RunLayout();
  EXPECT_EQ(probe->calls, 1);
  a->transform()->SetAnchors({0, 0}, {0.5f, 0.5f});  // a new span, the same size delta
  scene.RunLayout();
  EXPECT_EQ(probe->calls, 2);
  EXPECT_EQ(sizer->placed, 6);
  EXPECT_EQ(sizer->calculated, 6);

  auto* deep = d->AddComponent<FieldSizer>();  // in a subtree that held no controller
  GameObject* e = GameObject::Create("E", d);
  auto* deepProbe = e->AddComponent<SizeProbe>();
  scene.RunLayout();
  scene.RunLayout();
  EXPECT_EQ(deep->placed, 2);
  deep->SetWidth(10);
  scene.RunLayout();
  EXPECT_EQ(deepProbe->calls, 1);

  GameObject* copy = GameObject::Instantiate(c, a);  // a copied controller, under a plain object
  const int copiedCount = deep->placed;               // the copy starts from the original's count
  scene.RunLayout();
  EXPECT_EQ(copy->Find("D")->GetComponent<FieldSizer>()->placed, copiedCount + 1);
  c->SetParent(b);  // a subtree with a controller moved under one without
  scene.RunLayout();
  scene.RunLayout();
  EXPECT_EQ(deep->placed, 5);  // the move changed no size: the second pass is skipped
  GameObject::DestroyImmediate(deep);
  scene.RunLayout();
  EXPECT_EQ(sizer->placed, 12);
}

// A controller that asks for layout in its Awake.
struct AwakeSizer : FieldSizer {
  AwakeSizer() { wantsLayout = false; }
  void Awake() override { wantsLayout = true; }
};

// Layout walks only subtrees that count controllers: one that asks in its Awake counts as well, and
// removing it leaves the count of the others right.
TEST_F(SceneTest, AControllerThatAsksForLayoutInAwakeIsCountedAndUncounted) {
  GameObject* p = GameObject::Create("P", GameObject::Create("R"));
  GameObject* x = GameObject::Create("X", p);
  auto* sizer = x->AddComponent<FieldSizer>();
  GameObject::Create("X0", x);
  GameObject* y = GameObject::Create("Y", p);
  auto* late = y->AddComponent<AwakeSizer>();
  GameObject* y0 = GameObject::Create("Y0", y);
  for (int i = 0; i < 3; ++i) scene.RunLayout();
  late->SetWidth(30);
  scene.RunLayout();
  EXPECT_EQ(y0->transform()->sizeDelta(), Vector2(30, 50));
  const int calculated = sizer->calculated;
  GameObject::DestroyImmediate(late);
  scene.RunLayout();
  EXPECT_EQ(sizer->calculated, calculated + 1);
  sizer->SetWidth(70);
  scene.RunLayout();
  EXPECT_EQ(x->GetChild(0)->transform()->sizeDelta(), Vector2(70, 50));
}

// Kinds of override the registration must tell apart.
struct Plain : Component {};
struct PublicUpdate : Component {
  void Update() override {}
};
struct PrivateLateUpdate : Component {
 private:
  void LateUpdate() override {}
};
struct ProtectedBoth : Component {
 protected:
  void Update() override {}
  void LateUpdate() override {}
};
struct CallsItsBase : Component {
  int calls = 0;
  void Update() override {
    Component::Update();
    ++calls;
  }
};
struct FromTheMiddle : PublicUpdate {};  // overridden in a base between
struct PlainMiddle : Component {};
struct OverridesBelowAPlainMiddle : PlainMiddle {
  void LateUpdate() override {}
};
struct Ticker {
  virtual ~Ticker() = default;
  virtual void Update() {}
};
struct AlsoATicker : Component, Ticker {};  // two Updates: not told apart, so visited

TEST(ComponentHooksTest, TellsWhichPerFrameHooksATypeOverrides) {
  constexpr unsigned char U = Component::HOOK_UPDATE, L = Component::HOOK_LATE_UPDATE;
  EXPECT_EQ(Component::HooksOf<Component>(), 0);
  EXPECT_EQ(Component::HooksOf<Plain>(), 0);
  EXPECT_EQ(Component::HooksOf<PlainMiddle>(), 0);
  EXPECT_EQ(Component::HooksOf<PublicUpdate>(), U);
  EXPECT_EQ(Component::HooksOf<PrivateLateUpdate>(), L);
  EXPECT_EQ(Component::HooksOf<ProtectedBoth>(), U | L);
  EXPECT_EQ(Component::HooksOf<CallsItsBase>(), U);
  EXPECT_EQ(Component::HooksOf<FromTheMiddle>(), U);
  EXPECT_EQ(Component::HooksOf<OverridesBelowAPlainMiddle>(), L);
  EXPECT_EQ(Component::HooksOf<AlsoATicker>(), U);
}

// Recorders that override LateUpdate too or instead; an Actor runs an action in a chosen frame's Update.
struct LateUpdater : LifeRecorder {
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
};
struct BothUpdater : Recorder {
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
};
struct Actor : BothUpdater {
  int frame = 0;
  std::vector<std::function<void()>> actions;  // by frame, from 1
  void Update() override {
    BothUpdater::Update();
    if (++frame <= static_cast<int>(actions.size()) && actions[frame - 1]) actions[frame - 1]();
  }
};

std::vector<std::string> UpdatePhase(Scene& scene) {
  journal.clear();
  scene.RunUpdates();
  scene.ProcessDestroyQueue();
  return journal;
}

using Journal = std::vector<std::string>;

// Components that do nothing per frame are skipped; the others keep the order in which they became
// enabled, also when the phase itself enables, disables, destroys and adds components.
TEST(SceneHooksTest, RunInTheOrderOfAllComponentsWhateverThePhaseChanges) {
  Scene scene;
  GameObject* g = GameObject::Create("G");
  auto* a = Add<BothUpdater>(g, "a");
  Add<LifeRecorder>(g, "b");  // Start only
  Add<Recorder>(g, "c");
  auto* d = Add<LateUpdater>(g, "d");
  auto* e = Add<Actor>(g, "e");
  auto* f = Add<Recorder>(g, "f");
  f->SetEnabled(false);
  GameObject* h = GameObject::Create("H");
  auto* hl = Add<LateUpdater>(h, "h");
  auto* b2 = Add<LifeRecorder>(h, "b2");
  e->actions = {
      nullptr,
      [&] {
        f->SetEnabled(true);               // starts next frame, after the others
        d->SetEnabled(false);              // its LateUpdate of this frame is skipped
        GameObject::DestroyImmediate(hl);  // gone before its LateUpdate
        Add<Recorder>(g, "g");             // next frame too
        GameObject::Destroy(b2);           // deferred to the end of the frame
      },
      [&] {
        d->SetEnabled(true);  // now last in the order
        a->SetEnabled(false);
        a->SetEnabled(true);  // so is a
      },
  };
  ASSERT_EQ(scene.enabledComponentCount(), 9);  // with the rect transforms

  EXPECT_EQ(UpdatePhase(scene),
            (Journal{"a.Start", "b.Start", "c.Start", "d.Start", "e.Start", "h.Start", "b2.Start", "a.Update",
                     "c.Update", "e.Update", "a.LateUpdate", "d.LateUpdate", "e.LateUpdate", "h.LateUpdate"}));
  EXPECT_EQ(UpdatePhase(scene),
            (Journal{"a.Update", "c.Update", "e.Update", "f.OnEnable", "d.OnDisable", "h.OnDisable", "h.OnDestroy",
                     "g.Awake", "g.OnEnable", "a.LateUpdate", "e.LateUpdate", "b2.OnDisable", "b2.OnDestroy"}));
  EXPECT_EQ(UpdatePhase(scene), (Journal{"f.Start", "g.Start", "a.Update", "c.Update", "e.Update", "d.OnEnable",
                                         "a.OnDisable", "a.OnEnable", "f.Update", "g.Update", "e.LateUpdate"}));
  EXPECT_EQ(UpdatePhase(scene), (Journal{"c.Update", "e.Update", "f.Update", "g.Update", "a.Update", "e.LateUpdate",
                                         "d.LateUpdate", "a.LateUpdate"}));
  GameObject::DestroyImmediate(g);
  EXPECT_EQ(UpdatePhase(scene), Journal{});
  EXPECT_EQ(scene.enabledComponentCount(), 1);
}

}  // namespace

#include "platform/scene/Event.h"

namespace {

struct Clicker : Component {
  Event<int> OnValue;
  void VisitReferences(ReferenceVisitor& v) override { v(OnValue); }
};
struct Handler : Component {
  int got = 0;
  void Value_Changed(int v) { got = v; }
};

TEST_F(SceneTest, AnExceptionEscapingAHookIsLoggedWithPathAndHookAndEverythingElseGoesOn) {
  const std::string hooks[] = {"Awake",   "OnEnable",           "Start",           "Update",       "LateUpdate",
                               "OnGUI",   "OnApplicationPause", "OnApplicationFocus", "ExecuteAfter", "OnDisable",
                               "OnDestroy"};
  for (const std::string& hook : hooks) {
    SCOPED_TRACE(hook);
    journal.clear();
    ScopedLogCapture log;
    GameObject* root = GameObject::Create("Root");
    GameObject* go = GameObject::Create("Thrower", root);
    nextTag = hook;
    auto* thrower = go->AddComponent<Thrower>();
    AddRecorder(GameObject::Create("After", root), "after");  // its hooks come after the thrower's
    if (hook == "ExecuteAfter") scene.ScheduleAfter(thrower, 0, [] { throw std::runtime_error("boom"); });
    Frame();
    Frame();
    scene.DispatchGuiEvent(GuiEvent{});
    scene.BroadcastApplicationPause(true);
    scene.BroadcastApplicationFocus(true);
    EXPECT_EQ(thrower->updates, 2) << "the throwing component is still called every frame";
    go->SetActive(false);
    GameObject::Destroy(root);
    Frame();
    EXPECT_TRUE(log.Contains("Exception in " + hook + " of Root/Thrower: boom"));
    // The frame of the destruction updates once more before the objects go.
    EXPECT_EQ(journal, (std::vector<std::string>{"after.Awake", "after.OnEnable", "after.Start", "after.Update",
                                                 "after.Update", "after.Update", "after.OnDisable", "after.OnDestroy"}));
  }
}

TEST(EventTest, MethodListenersAreSkippedWhenDestroyedAndRemappedOnCopy) {
  Scene scene;
  auto tmpl = GameObject::Create("T");
  auto clicker = tmpl->AddComponent<Clicker>();
  auto handler = tmpl->AddComponent<Handler>();
  int plain = 0;
  clicker->OnValue.AddListener(handler, &Handler::Value_Changed);
  int id = clicker->OnValue.AddListener([&](int v) { plain += v; });
  auto copy = GameObject::Instantiate(tmpl, nullptr);
  copy->GetComponent<Clicker>()->OnValue.Invoke(5);
  EXPECT_EQ(copy->GetComponent<Handler>()->got, 5);
  EXPECT_EQ(handler->got, 0);
  EXPECT_EQ(plain, 5);
  clicker->OnValue.RemoveListener(id);
  GameObject::DestroyImmediate(handler);
  clicker->OnValue.Invoke(3);  // the destroyed target is skipped
  EXPECT_EQ(plain, 5);
}

}  // namespace
