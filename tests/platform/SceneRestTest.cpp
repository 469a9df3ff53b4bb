// What the frame skips at rest: the update phase visits only the components whose Update / LateUpdate
// does something, in the order of all of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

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
struct FromTheMiddle : PublicUpdate {};            // overridden in a base between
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

std::vector<std::string> journal;
std::string nextTag = "?";

// Records its hooks; which of Update / LateUpdate it overrides is the test's choice. An action runs in
// a chosen frame's Update.
struct Recorder : Component {
  std::string tag = nextTag;
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};
struct Updater : Recorder {
  void Update() override { journal.push_back(tag + ".Update"); }
};
struct LateUpdater : Recorder {
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
};
struct BothUpdater : Updater {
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

template <class T>
T* Add(GameObject* go, std::string tag) {
  nextTag = std::move(tag);
  return go->AddComponent<T>();
}

std::vector<std::string> Frame(Scene& scene) {
  journal.clear();
  scene.RunUpdates();
  scene.ProcessDestroyQueue();
  return journal;
}

using Journal = std::vector<std::string>;

// Components that do nothing per frame are skipped; the others keep the order in which they became
// enabled, also when the phase itself enables, disables, destroys and adds components.
TEST(SceneRestTest, HooksRunInTheOrderOfAllComponentsWhateverThePhaseChanges) {
  Scene scene;
  GameObject* g = GameObject::Create("G");
  auto* a = Add<BothUpdater>(g, "a");
  Add<Recorder>(g, "b");  // Start only
  Add<Updater>(g, "c");
  auto* d = Add<LateUpdater>(g, "d");
  auto* e = Add<Actor>(g, "e");
  auto* f = Add<Updater>(g, "f");
  f->SetEnabled(false);
  GameObject* h = GameObject::Create("H");
  auto* hl = Add<LateUpdater>(h, "h");
  auto* b2 = Add<Recorder>(h, "b2");
  e->actions = {
      nullptr,
      [&] {
        f->SetEnabled(true);                     // starts next frame, after the others
        d->SetEnabled(false);                    // its LateUpdate of this frame is skipped
        GameObject::DestroyImmediate(hl);        // gone before its LateUpdate
        Add<Updater>(g, "g");                    // next frame too
        GameObject::Destroy(b2);                 // deferred to the end of the frame
      },
      [&] {
        d->SetEnabled(true);  // now last in the order
        a->SetEnabled(false);
        a->SetEnabled(true);  // so is a
      },
  };
  ASSERT_EQ(scene.enabledComponentCount(), 9);  // with the rect transforms

  EXPECT_EQ(Frame(scene), (Journal{"a.Start", "b.Start", "c.Start", "d.Start", "e.Start", "h.Start", "b2.Start",
                                   "a.Update", "c.Update", "e.Update", "a.LateUpdate", "d.LateUpdate",
                                   "e.LateUpdate", "h.LateUpdate"}));
  EXPECT_EQ(Frame(scene), (Journal{"a.Update", "c.Update", "e.Update", "f.OnEnable", "d.OnDisable", "h.OnDisable",
                                   "h.OnDestroy", "g.Awake", "g.OnEnable", "a.LateUpdate", "e.LateUpdate",
                                   "b2.OnDisable", "b2.OnDestroy"}));
  EXPECT_EQ(Frame(scene), (Journal{"f.Start", "g.Start", "a.Update", "c.Update", "e.Update", "d.OnEnable",
                                   "a.OnDisable", "a.OnEnable", "f.Update", "g.Update", "e.LateUpdate"}));
  EXPECT_EQ(Frame(scene), (Journal{"c.Update", "e.Update", "f.Update", "g.Update", "a.Update", "e.LateUpdate",
                                   "d.LateUpdate", "a.LateUpdate"}));
  GameObject::DestroyImmediate(g);
  EXPECT_EQ(Frame(scene), Journal{});
  EXPECT_EQ(scene.enabledComponentCount(), 1);
}

}  // namespace
