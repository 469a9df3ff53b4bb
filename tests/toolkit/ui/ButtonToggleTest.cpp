// Button and checkbox through pointer events: taps click, drags and outside releases do not,
// non-interactable controls ignore the pointer, and the colour tint follows the state.
#include <gtest/gtest.h>

#include <functional>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/Toggle.h"
#include "platform/ui/CanvasGroup.h"

namespace {

// Sends pointer events at a button and a checkbox and checks the clicks, states and colours that
// come out. The button's constructor adds a listener that counts clicks, and the checkbox's adds
// one that records every reported value, so a missing or extra notification shows up. State
// changes are read after a frame, except where the control has to react within the call itself.
class ButtonTest : public ControlsFixture {
 protected:
  ButtonTest() {
    GameObject* go = Box("Button", nullptr, {100, 100, 200, 80});
    // Inactive while it is set up, so that the button first becomes active with its graphic,
    // colours and listener in place.
    go->SetActive(false);
    button = go->AddComponent<Button>();
    button->targetGraphic = go->GetComponent<Image>();
    // Without a fade the tint jumps to its final colour, which lets the tests compare exact
    // colours; the fade test sets its own duration.
    button->colors.fadeDuration = 0;
    button->onClick.AddListener([this] { ++clicks; });
    go->SetActive(true);
  }
  Button* button;
  int clicks = 0;
};

TEST_F(ButtonTest, TapClicksOnce) {
  Tap({150, 130});
  EXPECT_EQ(clicks, 1);
  Tap({50, 50});  // outside
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NoClickAfterADragOrAReleaseOutside) {
  // The box covers x 100 to 300 and y 100 to 180, so this drag of 100 ends inside and only its
  // length rules out the click.
  Drag({150, 130}, {250, 130});  // stays inside but moved past the drag threshold
  Frame();
  EXPECT_EQ(clicks, 0);
  Drag({150, 130}, {150, 20});  // released outside
  Frame();
  EXPECT_EQ(clicks, 0);
  // 4 across and 3 up make a distance of 5.
  Drag({150, 130}, {154, 133});  // a wobble within the threshold is still a tap
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintFollowsPressedAndDisabled) {
  Image* image = button->gameObject()->GetComponent<Image>();
  EXPECT_EQ(image->color(), button->colors.normalColor);
  Press({150, 130});
  Frame();
  EXPECT_EQ(image->color(), button->colors.pressedColor);
  Release({150, 130});
  Frame();
  // The pointer still rests over the button after the release, so the state is Highlighted and not
  // Normal.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
  button->SetInteractable(false);
  // No frame is run in between: SetInteractable applies the tint itself.
  EXPECT_EQ(image->color(), button->colors.disabledColor);
  Tap({150, 130});
  EXPECT_EQ(clicks, 1);  // only the first tap above
}

TEST_F(ButtonTest, ACanvasGroupSwitchesInteractionOff) {
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Frame();
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  Tap({150, 130});
  EXPECT_EQ(clicks, 0);
}

// A settled button re-evaluates only when the scene changed: every way a group can take interaction
// away, or give it back, must still reach it in the next frame.
TEST_F(ButtonTest, EveryChangeOfTheGroupsAboveReachesASettledButton) {
  using State = Selectable::SelectionState;
  auto* group = canvas->AddComponent<CanvasGroup>();
  GameObject* plain = Box("Plain", nullptr, {0, 0, 10, 10});
  GameObject* locked = Box("Locked", nullptr, {0, 0, 10, 10});
  locked->AddComponent<CanvasGroup>()->SetInteractable(false);
  struct Case {
    const char* what;
    std::function<void()> change;
    State expected;
  } cases[] = {
      {"the group switched off", [&] { group->SetInteractable(false); }, State::Disabled},
      {"the group disabled", [&] { group->SetEnabled(false); }, State::Normal},
      {"the group enabled again", [&] { group->SetEnabled(true); }, State::Disabled},
      {"the group switched on", [&] { group->SetInteractable(true); }, State::Normal},
      {"moved under a locked group", [&] { button->gameObject()->SetParent(locked); }, State::Disabled},
      {"a group of its own that ignores those above",
       [&] { button->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }, State::Normal},
      {"that group no longer ignoring them",
       [&] { button->gameObject()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(false); }, State::Disabled},
      {"moved under a plain object", [&] { button->gameObject()->SetParent(plain); }, State::Normal},
      {"its own group switched off",
       [&] { button->gameObject()->GetComponent<CanvasGroup>()->SetInteractable(false); }, State::Disabled},
      {"that group destroyed",
       [&] { GameObject::DestroyImmediate(button->gameObject()->GetComponent<CanvasGroup>()); }, State::Normal},
  };
  // The order matters, as each case starts from the state the previous one left. Enabling the
  // group again gives Disabled, for example, because it was switched off two cases earlier and
  // stays so.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // These frames let the button settle, so that the change has to wake it; after the change it
    // gets just one frame.
    Frames(3, 0.02f);
    k.change();
    Frame();
    EXPECT_EQ(button->currentSelectionState(), k.expected);
  }
}

TEST_F(ButtonTest, FadeGoesOverTheFadeDuration) {
  button->colors.fadeDuration = 0.1f;
  Image* image = button->gameObject()->GetComponent<Image>();
  button->SetInteractable(false);
  // Half of the fade of 0.1 seconds, so red must lie strictly between its starting value and the
  // disabled colour.
  Frame(0.05f);
  const float mid = image->color().r;
  EXPECT_GT(mid, button->colors.disabledColor.r);
  EXPECT_LT(mid, 1.0f);
  Frames(10, 0.05f);
  EXPECT_EQ(image->color(), button->colors.disabledColor);
}

// A checkbox with its mark as a child graphic; the mark's enabled flag follows the checked state.
class ToggleTest : public ControlsFixture {
 protected:
  ToggleTest() {
    GameObject* go = Box("Check", nullptr, {100, 100, 60, 60});
    go->SetActive(false);
    toggle = go->AddComponent<Toggle>();
    toggle->targetGraphic = go->GetComponent<Image>();
    mark = Box("Mark", go, {0, 0, 60, 60})->GetComponent<Image>();
    toggle->graphic = mark;
    toggle->onValueChanged.AddListener([this](bool v) { values.push_back(v); });
    go->SetActive(true);
  }
  Toggle* toggle;
  Image* mark;
  std::vector<bool> values;
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheMark) {
  // The toggle starts unchecked, and becoming active has already hidden the mark.
  EXPECT_FALSE(mark->enabled());
  Tap({130, 130});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  Tap({130, 130});
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  // Updates the mark but adds nothing to values; the toggle is then already on, so SetIsOn(true)
  // is no change either and the count stays at 2.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(mark->enabled());
  toggle->SetIsOn(true);  // unchanged: no notification
  EXPECT_EQ(values.size(), 2u);
}

}  // namespace
