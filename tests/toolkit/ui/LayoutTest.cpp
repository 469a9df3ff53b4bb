// Layout groups and the content size fitter: placement, spacing, padding, alignment and fitting.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/controls/ContentSizeFitter.h"
#include "platform/controls/HorizontalLayoutGroup.h"
#include "platform/controls/LayoutElement.h"
#include "platform/controls/VerticalLayoutGroup.h"

namespace {

// Builds small panels under a root, runs one frame and compares where the children end up with
// positions worked out by hand. Panel and Item set up the tree, and TopLeft turns a child's
// transform into distances from its parent's top-left corner. The group and fitter settings go in
// before Frame, because the layout phase that ends a frame is what sizes and places the children.
class LayoutTest : public SceneFixture {
 protected:
  GameObject* Panel(GameObject* parent, Vector2 size) {
    GameObject* go = GameObject::Create("Panel", parent);
    // Both anchors share one point, so the size delta is the panel's real size; the top-left pivot
    // keeps that corner in place when a fitter changes the height.
    go->transform()->SetAnchors({0, 1}, {0, 1});
    go->transform()->SetPivot({0, 1});
    go->transform()->SetSizeDelta(size);
    return go;
  }
  RectTransform* Item(GameObject* parent, float preferredW, float preferredH, float flexibleH = -1) {
    GameObject* go = GameObject::Create("Item" + std::to_string(parent->childCount()), parent);
    auto* e = go->AddComponent<LayoutElement>();
    e->preferredWidth = preferredW;
    e->preferredHeight = preferredH;
    e->flexibleHeight = flexibleH;
    return go->transform();
  }
  // Top-left corner of a child in its parent's space, measured down from the parent's top-left corner.
  static Vector2 TopLeft(RectTransform* t) {
    Rect pr = t->parent()->rect();
    Vector3 corners[4];
    // Corner 1 is relative to the child's own pivot, so the local position is added to bring it
    // into the parent's space. Y is then turned to grow downwards: with yMax 0, a corner at -39
    // gives 39.
    t->GetLocalCorners(corners);
    Vector3 lp = t->localPosition();
    return {lp.x + corners[1].x - pr.xMin(), pr.yMax() - (lp.y + corners[1].y)};
  }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingAndSpacing) {
  GameObject* root = Root();
  GameObject* panel = Panel(root, {200, 400});
  auto* g = panel->AddComponent<VerticalLayoutGroup>();
  g->padding = RectOffset(10, 20, 5, 0);
  g->spacing = 4;
  g->childForceExpandHeight = false;
  RectTransform* a = Item(panel, 50, 30);
  RectTransform* b = Item(panel, 50, 60);
  // Sits between b and c, so if it counted, c would come at least one more gap of 4 below 39 + 60
  // + 4 = 103.
  GameObject* hidden = GameObject::Create("Hidden", panel);
  hidden->SetActive(false);
  RectTransform* c = Item(panel, 50, 10);
  Frame();
  EXPECT_EQ(TopLeft(a), Vector2(10, 5));
  EXPECT_EQ(TopLeft(b), Vector2(10, 39));
  EXPECT_EQ(TopLeft(c), Vector2(10, 103));  // the inactive child takes no place
  EXPECT_FLOAT_EQ(a->rect().width, 170);    // width controlled and expanded
  EXPECT_FLOAT_EQ(b->rect().height, 60);
  EXPECT_FLOAT_EQ(g->GetPreferredSize(1), 5 + 30 + 4 + 60 + 4 + 10);
  // Across the stacking axis the widest child counts, not the sum.
  EXPECT_FLOAT_EQ(g->GetPreferredSize(0), 30 + 50);
}

TEST_F(LayoutTest, FlexibleChildrenShareTheSurplus) {
  GameObject* root = Root();
  GameObject* panel = Panel(root, {100, 200});
  auto* g = panel->AddComponent<VerticalLayoutGroup>();
  // The fixed item takes 50 of the 200, and the other 150 is split by the weights 1 and 3 into
  // 37.5 and 112.5.
  g->childForceExpandHeight = false;
  RectTransform* fixed = Item(panel, 10, 50);
  RectTransform* flex1 = Item(panel, 10, 0, 1);
  RectTransform* flex3 = Item(panel, 10, 0, 3);
  Frame();
  EXPECT_FLOAT_EQ(fixed->rect().height, 50);
  EXPECT_FLOAT_EQ(flex1->rect().height, 37.5f);
  EXPECT_FLOAT_EQ(flex3->rect().height, 112.5f);
}

TEST_F(LayoutTest, HorizontalGroupAlignsUncontrolledChildren) {
  GameObject* root = Root();
  GameObject* panel = Panel(root, {300, 100});
  auto* g = panel->AddComponent<HorizontalLayoutGroup>();
  // The children keep their own sizes and are just positioned: 40 + 10 + 60 = 110, so a starts at
  // (300 - 110) / 2 = 95 and b at 95 + 40 + 10 = 145. Vertically each is centred by itself, at
  // (100 - 20) / 2 = 40 and (100 - 40) / 2 = 30.
  g->childControlWidth = g->childControlHeight = false;
  g->childForceExpandWidth = g->childForceExpandHeight = false;
  g->childAlignment = TextAnchor::MiddleCenter;
  g->spacing = 10;
  GameObject* a = GameObject::Create("a", panel);
  a->transform()->SetSizeDelta({40, 20});
  GameObject* b = GameObject::Create("b", panel);
  b->transform()->SetSizeDelta({60, 40});
  Frame();
  EXPECT_EQ(TopLeft(a->transform()), Vector2(95, 40));  // row of 110 centred in 300
  EXPECT_EQ(TopLeft(b->transform()), Vector2(145, 30));
  EXPECT_EQ(b->transform()->rect().size(), Vector2(60, 40));
}

TEST_F(LayoutTest, FitterSizesContentToItsGroupBeforeTheGroupPlaces) {
  GameObject* root = Root();
  GameObject* content = Panel(root, {200, 10});
  auto* g = content->AddComponent<VerticalLayoutGroup>();
  g->childForceExpandHeight = false;
  g->padding = RectOffset(0, 0, 10, 10);
  for (int i = 0; i < 5; ++i) Item(content, 20, 100);
  // The panel starts 10 high and gets a single frame, so its height must become 10 + 5 * 100 + 10
  // = 520 within that one layout pass. The last child then begins at 10 + 4 * 100 = 410.
  auto* fitter = content->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Frame();
  EXPECT_FLOAT_EQ(content->transform()->rect().height, 520);
  EXPECT_FLOAT_EQ(content->transform()->rect().width, 200);  // unconstrained axis unchanged
  EXPECT_EQ(TopLeft(content->transform()->GetChild(4)), Vector2(0, 410));
}

TEST_F(LayoutTest, NestedGroupsReportUpwards) {
  GameObject* root = Root();
  GameObject* outer = Panel(root, {500, 500});
  auto* og = outer->AddComponent<VerticalLayoutGroup>();
  og->childForceExpandHeight = false;
  GameObject* row = GameObject::Create("Row", outer);
  auto* rg = row->AddComponent<HorizontalLayoutGroup>();
  rg->spacing = 5;
  rg->childForceExpandHeight = false;  // otherwise the row reports itself flexible and takes the surplus
  Item(row, 30, 70);
  Item(row, 30, 20);
  RectTransform* after = Item(outer, 10, 10);
  Frame();
  // The row is as high as its taller item, while its preferred width adds up to 30 + 5 + 30 = 65.
  EXPECT_FLOAT_EQ(row->transform()->rect().height, 70);
  EXPECT_EQ(TopLeft(after), Vector2(0, 70));
  EXPECT_FLOAT_EQ(rg->GetPreferredSize(0), 65);
}

}  // namespace
