// Controls under touch through the frame loop: one finger taps a button and drags a slider as the mouse
// does; a second finger on the screen is no pointer and clicks nothing.
#include <gtest/gtest.h>

#include <map>

#include "platform/app/Engine.h"
#include "platform/controls/Button.h"
#include "platform/controls/DefaultControls.h"
#include "platform/controls/Slider.h"
#include "platform/ui/Canvas.h"

namespace {

// Plays touch events by frame number (screen pixels, origin lower left).
struct TouchDriver : FrameDriver {
  std::map<int, std::vector<InputEvent>> byFrame;
  int frame = 0, last = 0;
  void Add(int f, InputEventType type, int finger, Vector2 p) {
    InputEvent e;
    e.type = type;
    e.fingerId = finger;
    e.position = p;
    byFrame[f].push_back(e);
    last = std::max(last, f);
  }
  bool BeginFrame(Engine&, std::vector<InputEvent>& ev) override {
    for (const InputEvent& e : byFrame[frame]) ev.push_back(e);
    return ++frame <= last + 2;
  }
  void EndFrame(Engine&) override {}
  int exitCode() const override { return 0; }
};

class TouchControlsTest : public ::testing::Test {
 protected:
  TouchControlsTest() : engine(Options()) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    DefaultControls::Resources res;
    button = DefaultControls::CreateButton(canvas, "Button", "Go", res, {200, 80});
    button->transform()->SetAnchoredPosition({0, 100});  // centre (200, 300)
    button->onClick.AddListener([this] { ++clicks; });
    slider = DefaultControls::CreateSlider(canvas, "Slider", res, {300, 40});
    slider->transform()->SetAnchoredPosition({0, -100});  // centre (200, 100)
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
  }
  static EngineOptions Options() { return EngineOptions::Headless(400, 400); }
  void Play(std::unique_ptr<TouchDriver> d) {
    engine.SetDriver(std::move(d));
    engine.Run();
  }
  Engine engine;
  Button* button;
  Slider* slider;
  int clicks = 0;
};

TEST_F(TouchControlsTest, OneFingerTapsAndDragsAsTheMouseDoes) {
  auto d = std::make_unique<TouchDriver>();
  d->Add(1, InputEventType::TouchBegin, 7, {200, 300});
  d->Add(2, InputEventType::TouchEnd, 7, {200, 300});
  // From the handle at value 0 to the track's value 6.
  const Vector2 from = slider->ScreenPointForValue(0), to = slider->ScreenPointForValue(6);
  d->Add(4, InputEventType::TouchBegin, 8, from);
  for (int i = 1; i <= 5; ++i) d->Add(4 + i, InputEventType::TouchMove, 8, Vector2::Lerp(from, to, i / 5.0f));
  d->Add(10, InputEventType::TouchEnd, 8, to);
  Play(std::move(d));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(slider->value(), 6);
}

TEST_F(TouchControlsTest, ASecondFingerIsNoPointer) {
  auto d = std::make_unique<TouchDriver>();
  const Vector2 from = slider->ScreenPointForValue(0), to = slider->ScreenPointForValue(4);
  d->Add(1, InputEventType::TouchBegin, 1, from);
  d->Add(2, InputEventType::TouchBegin, 2, {200, 300});  // lands on the button while the first holds
  d->Add(3, InputEventType::TouchEnd, 2, {200, 300});
  d->Add(4, InputEventType::TouchMove, 1, to);
  d->Add(5, InputEventType::TouchEnd, 1, to);
  Play(std::move(d));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(slider->value(), 4);
}

}  // namespace
