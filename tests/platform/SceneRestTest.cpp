// A settled layout is not run again until something it reads changed; changes after many skipped
// passes are laid out in the same pass as ever.
#include <gtest/gtest.h>

#include <functional>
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
