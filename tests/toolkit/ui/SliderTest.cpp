// Slider through pointer events: a press on the track jumps there, a drag lands on the value under the
// pointer, the handle keeps its grip, whole numbers round, and each change is notified once.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/Slider.h"

namespace {

class SliderTest : public ControlsFixture {
 protected:
  // A horizontal slider whose handle area spans x 100..500 at y 100..140.
  SliderTest() {
    GameObject* go = Box("Slider", nullptr, {100, 100, 400, 40});
    go->SetActive(false);
    slider = go->AddComponent<Slider>();
    GameObject* fillArea = GameObject::Create("Fill Area", go);
    Stretch(fillArea->transform());
    GameObject* fill = Box("Fill", fillArea, {0, 0, 0, 0});
    Stretch(fill->transform());
    GameObject* area = GameObject::Create("Handle Slide Area", go);
    Stretch(area->transform());
    GameObject* handle = Box("Handle", area, {0, 0, 20, 0});
    handle->transform()->SetPivot({0.5f, 0.5f});
    handle->transform()->SetAnchors({0, 0}, {0, 1});
    handle->transform()->SetSizeDelta({20, 0});
    handle->transform()->SetAnchoredPosition({0, 0});
    slider->fillRect = fill->transform();
    slider->handleRect = handle->transform();
    slider->targetGraphic = handle->GetComponent<Image>();
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    go->SetActive(true);
    Frame();
  }
  static void Stretch(RectTransform* t) {
    t->SetAnchors({0, 0}, {1, 1});
    t->SetOffsetMin({0, 0});
    t->SetOffsetMax({0, 0});
  }
  float HandleX() const { return slider->handleRect->position().x; }
  Slider* slider;
  std::vector<float> values;
};

TEST_F(SliderTest, PressOnTheTrackJumpsThere) {
  Tap({200, 120});
  EXPECT_FLOAT_EQ(slider->value(), 12.5f);
  EXPECT_EQ(values, std::vector<float>{12.5f});
  EXPECT_FLOAT_EQ(HandleX(), 200);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.25f);
}

TEST_F(SliderTest, DragLandsOnTheValueUnderThePointer) {
  Drag({200, 120}, {420, 125});
  EXPECT_FLOAT_EQ(slider->value(), 18);
  Drag({420, 125}, {900, 125});  // beyond the end clamps
  EXPECT_FLOAT_EQ(slider->value(), 20);
  EXPECT_FLOAT_EQ(values.back(), 20);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsTheGrip) {
  slider->SetValue(15);  // handle centre at x 300
  values.clear();
  Press({306, 120});     // 6 right of the centre: no jump
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 15);
  EXPECT_TRUE(values.empty());
  Move({346, 120});
  EXPECT_FLOAT_EQ(slider->value(), 16);
  Release({346, 120});
}

TEST_F(SliderTest, WholeNumbersAndDirections) {
  slider->SetWholeNumbers(true);
  values.clear();
  Tap({214, 120});  // 12.85 rounds to 13
  EXPECT_FLOAT_EQ(slider->value(), 13);
  Tap({216, 120});  // 12.9: still 13, no second notification
  EXPECT_EQ(values, std::vector<float>{13});
  slider->SetDirection(Slider::Direction::RightToLeft);
  Tap({200, 120});
  EXPECT_FLOAT_EQ(slider->value(), 18);  // 17.5 from the right, rounded
  EXPECT_FLOAT_EQ(HandleX(), 180);
  slider->SetValueWithoutNotify(11);
  EXPECT_FLOAT_EQ(values.back(), 18);
  EXPECT_EQ(slider->ScreenPointForValue(15), Vector2(300, 120));
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
  slider->SetInteractable(false);
  Drag({200, 120}, {400, 120});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_TRUE(values.empty());
}

}  // namespace
