// Timed effects: duration, loops, delay, direction, refused curves and pausing below a parent.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "log/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "toolkit/effects/AlphaEffect.h"
#include "toolkit/effects/ColorHueEffect.h"
#include "toolkit/effects/SizeEffect.h"

namespace {

// Steps effects through simulated time and checks which curve values they apply and when they
// finish. Make configures an effect on an inactive object and then activates it, which is when the
// curve is read and the duration set. Tests advance frames and look at the values Recorder
// collected, or at the transform, group or image that was changed. The finished counter is shared
// by all effects of a test, so a test with several must reset it before relying on it.
class Recorder : public PropertyEffect {
 public:
  std::vector<float> values;
  void SetProperty(float v) override { values.push_back(v); }
};

class EffectTest : public SceneFixture {
 protected:
  // Backwards and Loops can still be set on the returned effect before the next frame. A new
  // Function needs RefreshFunc, and a delay needs TurnOn.
  template <class T = Recorder>
  T* Make(std::vector<Vector2> function, GameObject* parent = nullptr, const char* name = "fx") {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    T* e = go->AddComponent<T>();
    e->Function = std::move(function);
    e->OnFinished.AddListener([this](Effect*) { ++finished; });
    go->SetActive(true);
    return e;
  }
  // Frames of dt until the effect finished; returns the elapsed time.
  float RunUntilFinished(float dt, float limit = 30) {
    float elapsed = 0;
    // Returns 0 at once if finished is already above 0. The limit ends the loop for an effect that
    // never finishes.
    while (finished == 0 && elapsed < limit) {
      Frame(dt);
      elapsed += dt;
    }
    return elapsed;
  }
  int finished = 0;
};

TEST_F(EffectTest, RunsTheCurveOnceAndAppliesTheFinalValue) {
  auto* e = Make({{0, 0}, {1, 1}});
  EXPECT_FLOAT_EQ(e->DurationSec, 1);
  // The tolerance is one step of 0.1 plus rounding, as ten added steps may fall just short of 1.
  EXPECT_NEAR(RunUntilFinished(0.1f), 1.0f, 0.11f);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(e->values.back(), 1);
  EXPECT_FALSE(e->enabled());
  EXPECT_FALSE(e->IsPlaying());
  EXPECT_TRUE(e->gameObject()->activeSelf());  // InactivateOnFinished is off
  Frames(10);
  EXPECT_EQ(finished, 1);
}

TEST_F(EffectTest, BackwardsEvaluatesFromTheEnd) {
  auto* e = Make({{0, 0}, {2, 1}});
  e->Backwards = true;
  Frame(0.25f);
  Frame(0.25f);
  // t still counts upwards; only the lookup is turned round: 2 - 0.5 = 1.5, where the curve gives
  // 0.75.
  EXPECT_FLOAT_EQ(e->t, 0.5f);
  EXPECT_FLOAT_EQ(e->values.back(), 0.75f);
}

TEST_F(EffectTest, LoopsRaiseOnFinishedOnceAtTheEnd) {
  struct Case { int loops; float seconds; };
  // Total time is loops times duration, and 0 loops plays once, like 1.
  for (Case c : {Case{3, 3.0f}, Case{0, 1.0f}, Case{1, 1.0f}}) {
    finished = 0;
    auto* e = Make({{0, 0}, {1, 1}});
    e->Loops = c.loops;
    EXPECT_NEAR(RunUntilFinished(0.05f), c.seconds, 0.06f) << c.loops;
    EXPECT_EQ(e->CurrentLoop, std::max(c.loops, 1));
    // Two more seconds are longer than another loop, so a repeated notification would show.
    Frames(40, 0.05f);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(EffectTest, DelayHoldsTheFirstValueAfterTurnOn) {
  auto* e = Make({{0, 0.25f}, {1, 1}});
  e->FunctionDelay = 0.5f;
  e->InactivateOnFinished = true;
  // The delay was set after activation, so TurnOn is needed to restart t at -0.5.
  e->TurnOn();
  EXPECT_FLOAT_EQ(e->t, -0.5f);
  // Nine steps reach 0.45 s, still inside the delay.
  Frames(9, 0.05f);
  for (float v : e->values) EXPECT_FLOAT_EQ(v, 0.25f);
  // Delay 0.5 plus curve 1 makes 1.5 s, of which 0.45 has already passed.
  EXPECT_NEAR(RunUntilFinished(0.05f) + 0.45f, 1.5f, 0.06f);
  EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(EffectTest, RefusedAndTooShortCurves) {
  ScopedLogCapture log;
  // Two points at the same x are refused, so the effect has no function and applies nothing.
  auto* refused = Make({{0, 0}, {0, 1}});
  EXPECT_TRUE(log.Contains("ERROR-3672"));
  EXPECT_FALSE(refused->func().has_value());
  Frames(3);
  EXPECT_TRUE(refused->values.empty());
  // A single point is not a curve: the effect ends up disabled with duration 0.
  auto* shortCurve = Make({{0, 1}});
  EXPECT_FALSE(shortCurve->enabled());
  EXPECT_FLOAT_EQ(shortCurve->DurationSec, 0);
  // A later refused curve keeps the working one.
  auto* good = Make({{0, 0}, {2, 1}});
  good->Function = {{1, 0}, {0.5f, 1}};
  good->RefreshFunc();
  ASSERT_TRUE(good->func().has_value());
  EXPECT_FLOAT_EQ(good->func()->LastX(), 2);
  EXPECT_FLOAT_EQ(good->DurationSec, 2);
}

TEST_F(EffectTest, TurningAParentOffPausesEffectsBeneath) {
  // A flat curve of 100 s keeps the parent from finishing during the test.
  auto* parent = Make({{0, 1}, {100, 1}}, nullptr, "parent");
  auto* child = Make({{0, 0}, {10, 1}}, parent->gameObject(), "child");
  Frames(10, 0.1f);
  const float before = child->t;
  parent->TurnOff();
  EXPECT_FALSE(child->IsPlaying());
  Frames(10, 0.1f);
  EXPECT_FLOAT_EQ(child->t, before);
  parent->TurnOn();
  Frames(5, 0.1f);
  // A restart would give 0.5 alone, without the time played before the pause.
  EXPECT_NEAR(child->t, before + 0.5f, 1e-4);  // continues where it stood
}

TEST_F(EffectTest, SizeEffectScalesUniformly) {
  auto* e = Make<SizeEffect>({{0, 1}, {1, 3}});
  // At 0.5 s the curve from 1 to 3 is at 2.
  Frames(5, 0.1f);
  EXPECT_NEAR(e->transform()->localScale().x, 2, 1e-4);
  EXPECT_EQ(e->transform()->localScale().x, e->transform()->localScale().z);
  e->OnValidate();
  EXPECT_EQ(e->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(EffectTest, AlphaEffectShowsZeroOnTurnOnBeforeItsFirstStep) {
  auto* e = Make<AlphaEffect>({{0, 0.5f}, {1, 1}});
  // The group arrives after the effect has started, and the effect must still find it.
  auto* group = e->gameObject()->AddComponent<CanvasGroup>();
  Frames(30);
  EXPECT_NEAR(group->alpha(), 0.75f, 0.02f);
  e->TurnOn();
  // This 0 does not come from the curve, whose lowest value is 0.5.
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  Frame();
  EXPECT_NEAR(group->alpha(), 0.5f + 0.5f / 60, 1e-3);
}

TEST_F(EffectTest, ColorHueEffectReplacesTheHueOnly) {
  GameObject* go = GameObject::Create("hue");
  go->SetActive(false);
  auto* image = go->AddComponent<Image>();
  image->SetColor({1, 0, 0, 0.4f});
  auto* e = go->AddComponent<ColorHueEffect>();
  // Both ends hold hue 1/3, green, so the result does not depend on time.
  e->Function = {{0, 1.0f / 3}, {1, 1.0f / 3}};
  go->SetActive(true);
  Frame();
  Color c = image->color();
  EXPECT_NEAR(c.r, 0, 1e-4);
  EXPECT_NEAR(c.g, 1, 1e-4);
  EXPECT_NEAR(c.b, 0, 1e-4);
  EXPECT_FLOAT_EQ(c.a, 0.4f);
  struct Case { Color rgb; float h; };
  // Hues run from 0 to 1. Magenta is the wrapping case: red is largest and blue exceeds green,
  // giving -1/6, which becomes 5/6.
  for (Case k : {Case{{1, 0.5f, 0}, 1.0f / 12}, Case{{0, 0, 1}, 2.0f / 3}, Case{{1, 0, 1}, 5.0f / 6}}) {
    float h, s, v;
    ColorHueEffect::RGBToHSV(k.rgb, h, s, v);
    EXPECT_NEAR(h, k.h, 1e-5);
    Color back = ColorHueEffect::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, k.rgb.r, 1e-5);
    EXPECT_NEAR(back.g, k.rgb.g, 1e-5);
    EXPECT_NEAR(back.b, k.rgb.b, 1e-5);
  }
}

}  // namespace
