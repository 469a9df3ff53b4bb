// Blinking colours and the rotating pulse.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "platform/ui/Image.h"
#include "toolkit/attention/BlinkingColorsAnimation.h"
#include "toolkit/attention/RotateAndPulse.h"
#include "toolkit/common/CommonMath.h"

namespace {

// Steps two attention effects through frames of known length: a graphic that blinks between two
// colours for a set number of loops, and an object that turns while its scale moves between
// changing targets. The blink tests read the colour of the Image after each step, and the pulse
// test compares each frame with the one before.
class BlinkTest : public SceneFixture {
 protected:
  BlinkingColorsAnimation* Make(int loops, bool withGraphic = true) {
    GameObject* go = GameObject::Create("blink");
    // The object stays inactive until every field is set, because the component shows Color1 as
    // soon as it becomes active.
    go->SetActive(false);
    if (withGraphic) image = go->AddComponent<Image>();
    auto* b = go->AddComponent<BlinkingColorsAnimation>();
    b->Color1 = Color::red();
    b->Color2 = Color::blue();
    b->ColorDisabled = Color::green();
    b->BlinkIntervalSec = 0.25f;
    b->Loops = loops;
    go->SetActive(true);
    return b;
  }
  Image* image = nullptr;
};

TEST_F(BlinkTest, TwoLoopsShowFourHalfBlinksThenDisabledColour) {
  auto* b = Make(2);
  std::vector<Color> seen{image->color()};
  // Two loops are four halves of 0.25 seconds, so about ten frames of 0.1 are enough; the limit of
  // 40 only keeps a blink that never stops from hanging the test.
  for (int i = 0; i < 40 && b->enabled(); ++i) {
    Frame(0.1f);
    if (b->enabled() && !(image->color() == seen.back())) seen.push_back(image->color());
  }
  EXPECT_EQ(seen, (std::vector<Color>{Color::red(), Color::blue(), Color::red(), Color::blue()}));
  EXPECT_FALSE(b->enabled());
  EXPECT_EQ(image->color(), Color::green());
  EXPECT_EQ(b->HalfLoopIndex(), 4);
}

TEST_F(BlinkTest, ZeroLoopsStopsAtTheFirstRunOut) {
  auto* b = Make(0);
  EXPECT_EQ(image->color(), Color::white());  // not started
  Frame(0.1f);
  EXPECT_FALSE(b->enabled());
  EXPECT_EQ(image->color(), Color::green());
}

TEST_F(BlinkTest, SmoothGlidesAndDisablingLeavesTheDisabledColour) {
  auto* b = Make(5);
  b->Smooth = true;
  Frame(0.125f);  // half way through the first half blink
  EXPECT_NEAR(image->color().r, 0.5f, 0.01f);
  EXPECT_NEAR(image->color().b, 0.5f, 0.01f);
  b->SetEnabled(false);
  EXPECT_EQ(image->color(), Color::green());
  b->TurnOn();
  EXPECT_EQ(image->color(), Color::red());
}

TEST_F(BlinkTest, WithoutGraphicItDisablesItself) {
  auto* b = Make(3, false);
  Frame();
  EXPECT_FALSE(b->enabled());
}

using PulseTest = SceneFixture;

TEST_F(PulseTest, ThePulseNeverJumpsAndTargetsChangeOnlyWhenClose) {
  // A fixed seed makes the random targets the same in each run.
  CommonMath::Seed(3);
  GameObject* go = GameObject::Create("pulse");
  auto* p = go->AddComponent<RotateAndPulse>();
  p->MinScale = 1;
  p->MaxScale = 2;
  float previousScale = 1, previousTarget = p->TargetScale();
  int retargets = 0;
  for (int i = 0; i < 2000; ++i) {
    Frame();
    const float s = go->transform()->localScale().x;
    EXPECT_LT(std::fabs(s - previousScale), 0.05f) << i;
    if (p->TargetScale() != previousTarget) {
      // Compared with the old target, since the new one is already set when the frame ends.
      EXPECT_LT(std::fabs(s - previousTarget), 0.05f) << i;
      EXPECT_GE(p->TargetScale(), 1);
      EXPECT_LE(p->TargetScale(), 2);
      ++retargets;
    }
    previousScale = s;
    previousTarget = p->TargetScale();
  }
  EXPECT_GT(retargets, 3);
  // 4 per second over 2000 frames of 1/60 second is about 133.3.
  EXPECT_NEAR(go->transform()->localRotation(), 4 * 2000 / 60.0f, 0.05f);
  p->OnValidate();
  EXPECT_EQ(go->transform()->localRotation(), 0);
  EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
