// Playable tokens: look through the child image, the highlight backing and outline, the pulse with its
// frame-rate vote, and copies of the template.
#include <gtest/gtest.h>

#include <memory>

#include "log/LogCapture.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Image.h"
#include "screen/TokenController.h"
#include "toolkit/fps/FPSController.h"
#include "toolkit/graphics/Outline8.h"
#include "toolkit/ui/SceneFixture.h"

namespace {

// Builds an inactive token template and checks the look and highlighting of copies made from it.
// The template carries the backing image, outline, pulse and controller, and its child image holds
// the visible picture. Tests act on a clone from Copy(), while the frame-rate controller stands
// outside the template and is shared, so its votes show whether a token is pulsing.
class TokenControllerTest : public SceneFixture {
 protected:
  TokenControllerTest() {
    fps = GameObject::Create("FPS")->AddComponent<FPSController>();
    GameObject* t = GameObject::Create("TokenTemplate");
    // Clones are made from an inactive object, which is why Copy() activates each one before
    // returning it.
    t->SetActive(false);
    backing = t->AddComponent<Image>();
    t->AddComponent<Outline8>();
    Animation* pulse = t->AddComponent<Animation>();
    // The scale is 1 at time 0 and 1 + 0.1 * 0.8 = 1.08 at time 0.8, so a scale above 1 proves
    // that the clip has been applied.
    pulse->SetClip(std::make_shared<AnimationClip>("pulse", 0.8f, [](GameObject* go, float time) {
      const float s = 1 + 0.1f * time;
      go->transform()->SetLocalScale({s, s, 1});
    }));
    GameObject::Create("Image", t)->AddComponent<Image>();
    token = t->AddComponent<TokenController>();
    token->FPSController = fps;
  }

  TokenController* Copy() {
    GameObject* go = GameObject::Instantiate(token->gameObject());
    go->SetActive(true);
    return go->GetComponent<TokenController>();
  }

  ScopedLogCapture log;
  FPSController* fps = nullptr;
  Image* backing = nullptr;
  TokenController* token = nullptr;
};

TEST_F(TokenControllerTest, LookGoesToTheChildAndTheOutline) {
  TokenController* t = Copy();
  auto texture = Texture::CreateSolid(8, 8, 0xffffffffu);
  Sprite sprite(texture.get(), {128, 128});
  t->SetSprite(&sprite);
  t->SetColor({0, 0, 1, 1});
  t->SetHighlightColor({1, 1, 0, 1});
  EXPECT_EQ(t->ChildImage()->sprite(), &sprite);
  // The token's own image, the highlight backing, receives the same picture as the child.
  EXPECT_EQ(t->GetComponent<Image>()->sprite(), &sprite);
  EXPECT_EQ(t->GetColor(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(t->GetComponent<Outline8>()->effectColor(), (Color{1, 1, 0, 1}));
  // The copy's references point at its own parts, not the template's.
  EXPECT_NE(t->ChildImage(), token->ChildImage());
  // The controller lies outside the copied object, so the clone keeps pointing at the shared one.
  EXPECT_EQ(t->FPSController.Get(), fps);
}

TEST_F(TokenControllerTest, WithoutAChildImageTheTokenIsWhiteAndPictureless) {
  GameObject* bare = GameObject::Create("Bare");
  TokenController* t = bare->AddComponent<TokenController>();
  // There is no child to hold the colour, so the call is harmless and the getter falls back to
  // white.
  t->SetColor({1, 0, 0, 1});
  EXPECT_EQ(t->GetColor(), Color::white());
  EXPECT_EQ(t->GetSprite(), nullptr);
}

TEST_F(TokenControllerTest, HudTokensOnlySwitchTheOutline) {
  TokenController* t = Copy();
  t->SetHighlighted(true);
  EXPECT_TRUE(t->GetComponent<Outline8>()->enabled());
  EXPECT_TRUE(t->GetComponent<Image>()->enabled());
  // AnimateHighlighted was not set on this copy, so highlighting starts no pulse and casts no vote
  // for the maximum frame rate.
  EXPECT_FALSE(t->GetComponent<Animation>()->isPlaying());
  EXPECT_TRUE(fps->VotesForMaxFPS().Empty());
  t->SetHighlighted(false);
  EXPECT_FALSE(t->GetComponent<Outline8>()->enabled());
  EXPECT_FALSE(t->GetComponent<Image>()->enabled());
}

TEST_F(TokenControllerTest, BoardTokensPulseAndUnhighlightingEndsItAtOnce) {
  TokenController* t = Copy();
  // Set this before highlighting, because SetHighlighted is where the pulse and the vote begin.
  t->AnimateHighlighted = true;
  t->SetHighlighted(true);
  EXPECT_TRUE(t->GetComponent<Animation>()->isPlaying());
  EXPECT_FALSE(fps->VotesForMaxFPS().Empty());
  Frames(12);
  EXPECT_GT(t->transform()->localScale().x, 1.0f);
  t->SetHighlighted(false);
  // The clip has left the scale above 1, so unhighlighting must reset it as well as stop the
  // animation; no further frame runs before this check.
  EXPECT_FLOAT_EQ(t->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(t->GetComponent<Animation>()->isPlaying());
  EXPECT_FALSE(t->GetComponent<Animation>()->enabled());
  EXPECT_TRUE(fps->VotesForMaxFPS().Empty());
}

}  // namespace
