// DistinctSlider and ToggleSwitch.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "log/LogCapture.h"
#include "toolkit/controls/DistinctSlider.h"
#include "toolkit/controls/ToggleSwitch.h"

namespace {

// Checks a slider whose value is an index into a list of numbers, and a switch that shows one of
// two pictures for its state. Both are configured on an inactive object and activated afterwards,
// so activation sees the finished setup. Listeners record the notifications, which lets the tests
// tell a silent change from an announced one.
class DistinctSliderTest : public ControlsFixture {
 protected:
  DistinctSlider* Make(std::vector<float> list, bool whole = true) {
    GameObject* go = Box("Distinct", nullptr, {0, 0, 400, 40});
    go->SetActive(false);
    auto* s = go->AddComponent<DistinctSlider>();
    s->DistinctValueList = std::move(list);
    s->SetMinValue(-5);
    s->SetMaxValue(5);
    s->SetWholeNumbers(whole);
    s->onValueChanged.AddListener([this](float) { ++changes; });
    go->SetActive(true);
    return s;
  }
  int changes = 0;
};

TEST_F(DistinctSliderTest, SelectionPicksTheClosestFirstEntry) {
  auto* s = Make({10, 15, 20});
  struct Case { float set; float index; };
  // 16 is 1 away from 15 and 4 from 20, so index 1 wins. Ties go to the earlier entry: 17.5 lies
  // 2.5 from both 15 and 20 and gives 1, and 12.5 gives 0.
  for (Case c : {Case{16, 1}, Case{17.5f, 1}, Case{100, 2}, Case{-3, 0}, Case{12.5f, 0}}) {
    s->SetSelectedDistinctValue(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.index) << c.set;
  }
  // An index below the list reads the first entry, although Make asked for a minimum of -5.
  s->SetValue(-1);
  EXPECT_FLOAT_EQ(s->SelectedDistinctValue(), 10);
  s->SetValue(1);
  EXPECT_FLOAT_EQ(s->SelectedDistinctValue(), 15);
  EXPECT_GT(changes, 0);  // choosing notifies as any change does
}

TEST_F(DistinctSliderTest, FractionalPositionsTruncateAndAreWarnedAbout) {
  // The capture must exist before Make, since the warning is logged during the setup there.
  ScopedLogCapture log;
  auto* s = Make({10, 15, 20}, false);
  EXPECT_TRUE(log.Contains("DistinctSlider.wholeNumbers should be true."));
  s->SetValue(2.9f);
  EXPECT_FLOAT_EQ(s->SelectedDistinctValue(), 20);
  // Rounding 1.9 would pick index 2 and read 20; dropping the fraction gives index 1 and 15.
  s->SetValue(1.9f);
  EXPECT_FLOAT_EQ(s->SelectedDistinctValue(), 15);
}

TEST_F(DistinctSliderTest, EmptyListReadsZeroAndSelectsIndexZero) {
  auto* s = Make({});
  s->SetValue(3);
  EXPECT_FLOAT_EQ(s->SelectedDistinctValue(), 0);
  s->SetSelectedDistinctValue(42);
  EXPECT_FLOAT_EQ(s->value(), 0);
}

class ToggleSwitchTest : public ControlsFixture {
 protected:
  ToggleSwitchTest() {
    GameObject* go = Box("Switch", nullptr, {100, 100, 200, 100});
    go->SetActive(false);
    sw = go->AddComponent<ToggleSwitch>();
    on = Box("On", go, {0, 0, 200, 100});
    off = Box("Off", go, {0, 0, 200, 100});
    sw->graphicOn = on;
    sw->graphicOff = off;
    sw->onValueChanged.AddListener([this](bool v) { values.push_back(v); });
    go->SetActive(true);
    // Starts from a known off state; the false second argument keeps this call out of the recorded
    // values.
    sw->Set(false, false);
  }
  void Click(int button) {
    // Both events hit the same point inside the 200 by 100 box at (100, 100), so down and up make
    // one click.
    events->PointerDown({150, 150}, button);
    events->PointerUp({150, 150}, button);
  }
  ToggleSwitch* sw;
  GameObject *on, *off;
  std::vector<bool> values;
};

TEST_F(ToggleSwitchTest, SetWithoutCallbackShowsThePicture) {
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  sw->Set(true, false);
  EXPECT_TRUE(sw->isOn());
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  EXPECT_TRUE(values.empty());
  // Puts the picture out of step with the state, which is still on, to show that Set refreshes
  // pictures even when the state stays the same.
  on->SetActive(false);
  sw->Set(true);  // no change of state: pictures brought in line, no event
  EXPECT_TRUE(on->activeSelf());
  EXPECT_TRUE(values.empty());
}

TEST_F(ToggleSwitchTest, OnlyPrimaryClicksOnAnInteractableSwitchToggle) {
  Click(1);
  EXPECT_FALSE(sw->isOn());
  Click(0);
  EXPECT_TRUE(sw->isOn());
  EXPECT_EQ(values, std::vector<bool>{true});
  // From here even button 0 must leave both the state and the single recorded event as they were.
  sw->SetInteractable(false);
  Click(0);
  EXPECT_TRUE(sw->isOn());
  EXPECT_EQ(values.size(), 1u);
}

}  // namespace
