// ToolTipFader: the phases of a hint, continuing and restarting, FadeOut, the setters' limits and the
// automatic sustain.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/tooltip/ToolTipFader.h"

namespace {

// Steps a hint through fade-in, sustain and fade-out in 0.1 s frames and checks the opacity at
// chosen moments. The fixture wires a panel and a text to the fader on an inactive object, so a
// test starts hidden and Show switches the object on. With 1 s in, 2 s held and 1 s out, the curve
// lasts 4 s. The first frame after Show displays t = 0, so frame n displays t = (n - 1) * 0.1.
class ToolTipFaderTest : public SceneFixture {
 protected:
  ToolTipFaderTest() {
    GameObject* go = GameObject::Create("Hint");
    go->SetActive(false);
    panel = go->AddComponent<Image>();
    text = GameObject::Create("Text", go)->AddComponent<Text>();
    fader = go->AddComponent<ToolTipFader>();
    fader->Background = panel;
    fader->Text = text;
    fader->SetFadeInSec(1);
    fader->SetSustainSec(2);
    fader->SetFadeOutSec(1);
  }
  float Opacity() const { return text->color().a; }
  bool Shown() const { return fader->gameObject()->activeSelf(); }
  Image* panel;
  Text* text;
  ToolTipFader* fader;
};

TEST_F(ToolTipFaderTest, PhasesWithoutDelay) {
  fader->Show(std::string("Tap here to continue"), true);
  EXPECT_EQ(text->text(), "Tap here to continue");
  Frame(0.1f);
  EXPECT_FLOAT_EQ(Opacity(), 0);  // first frame after Show
  Frames(5, 0.1f);                // t = 0.5 at the last step
  EXPECT_NEAR(Opacity(), 0.5f, 1e-4);
  // The panel gets 0.75 of the text's alpha, so halfway through the fade-in it stands at 0.375.
  EXPECT_NEAR(panel->color().a, 0.5f * 0.75f, 1e-4);
  Frames(5, 0.1f);
  EXPECT_NEAR(Opacity(), 1, 1e-4);
  // Frame 36 displays t = 3.5; the sustain ended at 3, so half of the 1 s fade-out is left.
  Frames(25, 0.1f);  // through the sustain and half the fade-out
  EXPECT_NEAR(Opacity(), 0.5f, 1e-3);
  EXPECT_TRUE(Shown());
  Frames(6, 0.1f);
  EXPECT_FALSE(Shown());  // one frame after the curve ran out
}

TEST_F(ToolTipFaderTest, DelayHoldsItInvisibleFirst) {
  fader->SetDelaySec(0.5f);
  fader->Show(std::nullopt, true);
  Frames(6, 0.1f);  // t = 0.5
  EXPECT_FLOAT_EQ(Opacity(), 0);
  // Frame 11 displays t = 1.0, which is 0.5 s past the delay and so halfway up the fade-in.
  Frames(5, 0.1f);
  EXPECT_NEAR(Opacity(), 0.5f, 1e-4);
}

TEST_F(ToolTipFaderTest, ShowWithoutResetContinuesOrRestarts) {
  fader->Show(std::string("one"), true);
  Frames(20, 0.1f);  // in the sustain
  const float t = fader->ElapsedSec();
  fader->Show(std::string("two"), false);
  EXPECT_EQ(text->text(), "two");
  EXPECT_FLOAT_EQ(fader->ElapsedSec(), t);
  Frames(40, 0.1f);  // the hint ended and switched itself off
  EXPECT_FALSE(Shown());
  // The same false that kept the clock running above starts from 0 here, because the hint is
  // hidden; nullopt keeps the last text.
  fader->Show(std::nullopt, false);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(fader->ElapsedSec(), 0);
  EXPECT_EQ(text->text(), "two");
}

TEST_F(ToolTipFaderTest, FadeOutStartsAtFullOpacityOnlyWhenShown) {
  fader->FadeOut();  // hidden: nothing
  EXPECT_FALSE(Shown());
  fader->Show(std::nullopt, true);
  Frames(2, 0.1f);  // fading in
  // Opacity is only about 0.1 here. FadeOut jumps to the start of the fade-out, so the next frames
  // show 1 and 0.9 instead of dimming from 0.1.
  fader->FadeOut();
  Frame(0.1f);
  EXPECT_NEAR(Opacity(), 1, 1e-4);
  Frame(0.1f);
  EXPECT_NEAR(Opacity(), 0.9f, 1e-4);
  fader->Hide();
  EXPECT_FALSE(Shown());
}

TEST_F(ToolTipFaderTest, SetterLimitsAndAutomaticSustain) {
  fader->SetFadeInSec(0);
  EXPECT_FLOAT_EQ(fader->FadeInSec(), ToolTipFader::MINTIME);
  fader->SetDelaySec(-1);
  EXPECT_FLOAT_EQ(fader->DelaySec(), 0);
  fader->SetSustainAutomatic(true);
  struct Case { std::string text; float sustain; };
  for (const Case& c : {Case{"", 2}, Case{std::string(90, 'x'), 10}, Case{std::string(45, 'x'), 5},
                        Case{std::string(18, 'x'), 2}}) {
    text->SetText(c.text);
    // The text was changed directly on the component, so the sustain is recomputed here: nine
    // characters per second, 90 giving 10 s and 45 giving 5 s.
    fader->RefreshFunc();
    EXPECT_FLOAT_EQ(fader->SustainSec(), c.sustain) << c.text.size();
  }
  EXPECT_FLOAT_EQ(ToolTipFader::CalculateSeconds(nullptr), 2);
  const std::string accented = std::string(27, 'x') + "\xC3\xA9";  // 28 characters, 29 bytes
  // Counting bytes would give 29 / 9, about 3.22, instead of 3.11.
  EXPECT_FLOAT_EQ(ToolTipFader::CalculateSeconds(&accented), 28 / 9.0f);
}

TEST_F(ToolTipFaderTest, ColoursKeepTheirAlpha) {
  panel->SetColor({1, 1, 1, 0.3f});
  // Only red, green and blue are taken; the requested alpha of 1 gives way to the panel's 0.3.
  fader->SetBackgroundColor({1, 0, 0, 1});
  EXPECT_EQ(panel->color(), Color(1, 0, 0, 0.3f));
  fader->Background = nullptr;
  EXPECT_EQ(fader->BackgroundColor(), Color::white());
  fader->SetBackgroundColor(Color::black());  // nothing to colour
}

}  // namespace
