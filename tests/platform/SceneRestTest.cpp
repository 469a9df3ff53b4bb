// What the frame skips at rest: the update phase visits only the components whose Update / LateUpdate
// does something, in the order of all of them, and a settled layout is not run again until something
// it reads changed; changes after many skipped frames are honoured in the same frame as ever.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/controls/ContentSizeFitter.h"
#include "platform/controls/LayoutElement.h"
#include "platform/controls/VerticalLayoutGroup.h"
#include "platform/scene/SceneVersion.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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

// Counts its layout calls (a controller whose only input is counted: its object's rectangle).
struct LayoutProbe : Component {
  LayoutProbe() { wantsLayout = true; }
  int calculated = 0, placed = 0;
  void CalculateLayout() override { ++calculated; }
  void SetLayout() override { ++placed; }
};

// A canvas with a scaler, a column that fits its height to a label, a picture and a row that starts
// inactive.
struct ColumnFixture : CanvasFixture {
  CanvasScaler* scaler = canvas->AddComponent<CanvasScaler>();
  GameObject* column = At("Column", canvas, 40, 40, 400, 10);
  LayoutProbe* probe = column->AddComponent<LayoutProbe>();
  VerticalLayoutGroup* group = column->AddComponent<VerticalLayoutGroup>();
  Text* label = nullptr;
  GameObject* hidden = nullptr;
  ColumnFixture() : CanvasFixture(600, 960) {
    scaler->SetReferenceResolution({1080, 1920});
    group->spacing = 6;
    group->childForceExpandHeight = false;
    column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    label = GameObject::Create("Label", column)->AddComponent<Text>();
    label->SetFontSize(30);
    label->SetText("One line");
    GameObject::Create("Picture", column)->AddComponent<LayoutElement>()->preferredHeight = 50;
    hidden = GameObject::Create("Row", column);
    hidden->AddComponent<LayoutElement>()->preferredHeight = 70;
    hidden->SetActive(false);
  }
  // Every object's world corners.
  std::vector<Vector3> Placement() const {
    std::vector<Vector3> out;
    Collect(canvas, out);
    return out;
  }
  static void Collect(GameObject* go, std::vector<Vector3>& out) {
    Vector3 corners[4];
    go->transform()->GetWorldCorners(corners);
    out.insert(out.end(), corners, corners + 4);
    for (int i = 0; i < go->childCount(); ++i) Collect(go->GetChild(i), out);
  }
};

// After a settled pass nothing is called until something changes; a change made after many skipped
// passes is laid out completely by the next pass: a full layout run on from there moves nothing.
TEST(SceneRestTest, ASettledLayoutIsSkippedAndAnyChangeIsLaidOutInTheNextPass) {
  struct Case {
    const char* name;
    std::function<void(ColumnFixture&)> change;
  };
  const Case cases[] = {
      {"a text's size", [](ColumnFixture& f) { f.label->SetText("One line\nand a second"); }},
      {"a child added",
       [](ColumnFixture& f) { GameObject::Create("New", f.column)->AddComponent<LayoutElement>()->preferredHeight = 30; }},
      {"a child activated", [](ColumnFixture& f) { f.hidden->SetActive(true); }},
      {"a screen resize", [](ColumnFixture&) { Screen::SetSize(720, 1280); }},
      {"a screen of the same area", [](ColumnFixture&) { Screen::SetSize(960, 600); }},
      {"the scaler's match", [](ColumnFixture& f) { f.scaler->SetMatchWidthOrHeight(1); }},
      {"the scaler's reference", [](ColumnFixture& f) { f.scaler->SetReferenceResolution({720, 1280}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnFixture f;
    for (int i = 0; i < 5; ++i) f.scene.RunLayout();
    const int calculated = f.probe->calculated, placed = f.probe->placed;
    for (int i = 0; i < 100; ++i) f.scene.RunLayout();
    EXPECT_EQ(f.probe->calculated, calculated);
    EXPECT_EQ(f.probe->placed, placed);
    const std::vector<Vector3> before = f.Placement();

    c.change(f);
    f.scene.RunLayout();
    const std::vector<Vector3> after = f.Placement();
    EXPECT_NE(after, before);
    EXPECT_EQ(f.probe->placed, placed + 1);
    SceneVersion::Bump();  // whatever the skipping assumed: lay out again from scratch
    for (int i = 0; i < 3; ++i) f.scene.RunLayout();
    EXPECT_EQ(f.Placement(), after);
  }
}

}  // namespace
