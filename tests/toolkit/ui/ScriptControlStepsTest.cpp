// The scripted-run steps for value controls: slide drags a slider's handle to a value through the
// pointer, choose opens a dropdown and taps an entry by its text; both refuse what they cannot do with
// a message naming the step's line.
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/controls/DefaultControls.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Slider.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ScriptTestSupport.h"
#include "toolkit/controls/DistinctSlider.h"

namespace {

TEST(ScriptControlStepsParse, StepsAndTheirRefusals) {
  auto r = ScriptRunner::FromText("slide @A/Slider 7\nslide @B 0.5 3\nchoose @C \"Two words\"\n");
  const auto& s = r.steps();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].kind, ScriptRunner::Kind::Slide);
  EXPECT_EQ(s[0].a.path, "A/Slider");
  EXPECT_EQ(s[0].number, 7);
  EXPECT_EQ(s[0].frames, 10);
  EXPECT_EQ(s[1].frames, 3);
  EXPECT_EQ(s[2].kind, ScriptRunner::Kind::Choose);
  EXPECT_EQ(s[2].text, "Two words");
  ExpectEachLineRefusedWithItsLine({"slide 10 20 5", "slide @A", "slide @A x", "slide @A 1 0", "choose @C",
                                    "choose @C Two", "choose \"Two\"", "choose @C \"Two\" 3"});
}

// A 400 x 400 screen with a slider 0..10 in whole numbers, a distinct slider and a dropdown. An engine
// runs one script.
struct ControlsScreen {
  ControlsScreen() : engine(Options()) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    DefaultControls::Resources res;
    slider = DefaultControls::CreateSlider(canvas, "Slider", res, {300, 40});
    slider->transform()->SetAnchoredPosition({0, 150});
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->onValueChanged.AddListener([this](float) { ++sliderChanges; });

    GameObject* go = GameObject::Create("Sizes", canvas);
    go->SetActive(false);
    go->transform()->SetSizeDelta({300, 40});
    go->transform()->SetAnchoredPosition({0, 90});
    distinct = go->AddComponent<DistinctSlider>();
    DefaultControls::BuildSlider(distinct, res);
    distinct->DistinctValueList = {9, 13, 19};
    distinct->SetMaxValue(2);
    distinct->SetWholeNumbers(true);
    go->SetActive(true);

    dropdown = DefaultControls::CreateDropdown(canvas, "Level", {"Novice", "Hard", "Pro"}, res, {300, 40}, 100);
    dropdown->transform()->SetAnchoredPosition({0, 20});
    dropdown->onValueChanged.AddListener([this](int) { ++dropdownChanges; });
  }
  static EngineOptions Options() { return EngineOptions::Headless(400, 400); }
  int RunScript(const std::string& script) {
    auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromText(script, "t"));
    last = runner.get();
    engine.SetDriver(std::move(runner));
    return engine.Run();
  }
  Engine engine;
  Slider* slider;
  DistinctSlider* distinct;
  Dropdown* dropdown;
  ScriptRunner* last = nullptr;
  int sliderChanges = 0, dropdownChanges = 0;
};

class ScriptControlStepsRun : public ::testing::Test, public ControlsScreen {};

TEST_F(ScriptControlStepsRun, SlideLandsOnTheValueThroughThePointer) {
  EXPECT_EQ(RunScript("frames 1\nslide @Slider 7\nslide @Sizes 2 3\nframes 1\n"), 0) << last->failure();
  EXPECT_EQ(slider->value(), 7);
  EXPECT_EQ(distinct->SelectedDistinctValue(), 19);
  // Taken by the handle, the slider passed through the values on the way, each notified once.
  EXPECT_EQ(sliderChanges, 7);
}

TEST_F(ScriptControlStepsRun, SlideMovesNothingThatIsNotInteractable) {
  slider->SetInteractable(false);
  EXPECT_EQ(RunScript("frames 1\nslide @Slider 7\n"), 0);
  EXPECT_EQ(slider->value(), 0);
}

TEST_F(ScriptControlStepsRun, ChooseRaisesOneChangeAndClosesTheList) {
  EXPECT_EQ(RunScript("frames 1\nchoose @Level \"Hard\"\nframes 1\nchoose @Level \"Hard\"\nframes 1\n"), 0)
      << last->failure();
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(dropdownChanges, 1);
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST(ScriptControlStepsRefusal, RefusalsNameTheProblem) {
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"frames 1\nslide @Level 1\n", "t:2: @Level is not a slider"},
      {"frames 1\nchoose @Slider \"Pro\"\n", "t:2: @Slider is not a dropdown"},
      {"frames 1\nchoose @Level \"Expert\"\n",
       "t:2: @Level has no entry \"Expert\" (entries: \"Novice\", \"Hard\", \"Pro\")"},
      {"frames 1\nchoose @Nowhere \"Pro\"\n", "t:2: no object at @Nowhere"},
  };
  for (const Case& c : cases) {
    ControlsScreen screen;
    EXPECT_EQ(screen.RunScript(c.script), 1) << c.script;
    EXPECT_EQ(screen.last->failure(), c.failure);
  }
}

TEST_F(ScriptControlStepsRun, AnEntryOutOfViewIsRefused) {
  // Three entries of 40 in a list of 100: the last one lies below the list's view.
  EXPECT_EQ(RunScript("frames 1\nchoose @Level \"Pro\"\n"), 1);
  EXPECT_EQ(last->failure(), "t:2: the entry \"Pro\" of @Level is not in view");
  EXPECT_EQ(dropdownChanges, 0);
}

}  // namespace
