// Dropdown through pointer events: the list opens over everything, a choice raises one notification
// and closes it, and an outside tap or the back key closes it without a change.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/DefaultControls.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/ScrollRect.h"

namespace {

class DropdownTest : public ControlsFixture {
 protected:
  DropdownTest() {
    GameObject* panel = Box("Panel", nullptr, {0, 0, 1000, 1000});
    DefaultControls::Resources res;
    dropdown = DefaultControls::CreateDropdown(panel, "Choice", {"Alpha", "Beta", "Gamma"}, res, {400, 90}, 400);
    dropdown->transform()->SetAnchoredPosition({0, 200});  // centre at (500, 700)
    dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
    GameObject::Create("Above", canvas);  // a later sibling: drawn over the dropdown
    Frame();
  }
  Vector2 CentreOf(GameObject* go) const {
    Vector3 c[4];
    go->transform()->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  void Open() {
    Tap({500, 700});
    ASSERT_TRUE(dropdown->IsExpanded());
  }
  Dropdown* dropdown;
  std::vector<int> values;
};

TEST_F(DropdownTest, ShowsTheCaptionAndOpensOverEverything) {
  EXPECT_EQ(dropdown->captionText->text(), "Alpha");
  Open();
  GameObject* last = canvas->GetChild(canvas->childCount() - 1);
  EXPECT_EQ(last->GetName(), "Dropdown List");
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 2)->GetName(), "Blocker");
  GameObject* beta = dropdown->FindShownItem("Beta");
  ASSERT_NE(beta, nullptr);
  EXPECT_GT(CentreOf(dropdown->FindShownItem("Alpha")).y, CentreOf(beta).y);  // stacked downwards
  EXPECT_LT(CentreOf(dropdown->FindShownItem("Alpha")).y, 700 - 45);        // below the dropdown
  EXPECT_EQ(dropdown->FindShownItem("Delta"), nullptr);
  // The list's height shrank to its three items (plus the viewport's margins); it keeps the dropdown's
  // width and left edge on the canvas.
  Vector3 c[4];
  last->transform()->GetWorldCorners(c);
  EXPECT_NEAR(c[1].y - c[0].y, 3 * 90 + 12, 0.5f);
  EXPECT_NEAR(c[0].x, 300, 0.5f);
  EXPECT_NEAR(c[2].x, 700, 0.5f);
}

TEST_F(DropdownTest, AChoiceRaisesOneNotificationAndCloses) {
  Open();
  Tap(CentreOf(dropdown->FindShownItem("Gamma")));
  EXPECT_EQ(values, std::vector<int>{2});
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText->text(), "Gamma");
  EXPECT_FALSE(dropdown->IsExpanded());
  Frame();
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1)->GetName(), "Above");  // list and blocker gone
  Open();
  Tap(CentreOf(dropdown->FindShownItem("Gamma")));  // the current entry: closes, no change
  EXPECT_EQ(values.size(), 1u);
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, OutsideTapAndBackKeyClose) {
  Open();
  Tap({900, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  Open();
  Input::BeginFrame();
  Input::FeedKey(KeyCode::Escape, true);
  Frame();
  EXPECT_FALSE(dropdown->IsExpanded());
  Input::FeedKey(KeyCode::Escape, false);
  EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ValueRulesAndDisabledDropdown) {
  dropdown->SetValue(7);  // clamped to the last entry
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValueWithoutNotify(0);
  EXPECT_EQ(values, std::vector<int>{2});
  EXPECT_EQ(dropdown->captionText->text(), "Alpha");
  dropdown->SetInteractable(false);
  Tap({500, 700});
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ALongListOpensUpwardsWhenThereIsNoRoomBelow) {
  dropdown->transform()->SetAnchoredPosition({0, -400});  // centre at (500, 100)
  Frame();
  Tap({500, 100});
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_GT(CentreOf(dropdown->FindShownItem("Gamma")).y, 100 + 45);
}

}  // namespace
