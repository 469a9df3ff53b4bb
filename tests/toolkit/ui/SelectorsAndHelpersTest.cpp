// Picture selectors, the particle shape resizer and the animation helper's votes.
#include <gtest/gtest.h>

#include <memory>

#include "SceneFixture.h"
#include "log/LogCapture.h"
#include "platform/anim/Animation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/RawImage.h"
#include "toolkit/common/SpriteSelector.h"
#include "toolkit/common/TextureSelector.h"
#include "toolkit/fps/AnimationHelper.h"
#include "toolkit/graphics/ParticleSystemShapeResizer.h"

namespace {

using SelectorTest = SceneFixture;

// Follows one selector through enabling, index changes and an emptied list. An index outside the
// list clears the picture instead of keeping the previous one, so each step can be told from the
// one before.
TEST_F(SelectorTest, SpriteSelectorShowsOnlyEntriesInRange) {
  Sprite a(nullptr, {10, 10}), b(nullptr, {20, 20});
  GameObject* go = GameObject::Create("Mode");
  // The list and index are set while inactive, so the first picture checked must come from the
  // refresh on enabling, not from SetIndex.
  go->SetActive(false);
  auto* image = go->AddComponent<Image>();
  auto* s = go->AddComponent<SpriteSelector>();
  s->SpriteList = {&a, &b};
  s->index = 1;
  go->SetActive(true);
  EXPECT_EQ(image->sprite(), &b);  // refreshed when enabled
  struct Case { int index; Sprite* want; };
  for (Case c : {Case{0, &a}, Case{-1, nullptr}, Case{2, nullptr}, Case{1, &b}}) {
    s->SetIndex(c.index);
    EXPECT_EQ(image->sprite(), c.want) << c.index;
  }
  // In an empty list even index 0 is out of range, so b must disappear.
  s->SpriteList.clear();
  s->SetIndex(0);
  EXPECT_EQ(image->sprite(), nullptr);
  s->SetColor(Color::red());
  EXPECT_EQ(s->color(), Color::red());
  // Without an image beside it, the selector reports white as its colour.
  auto* bare = GameObject::Create("Bare")->AddComponent<SpriteSelector>();
  EXPECT_EQ(bare->color(), Color::white());
  bare->SetIndex(3);  // no image: nothing happens
}

TEST_F(SelectorTest, TextureSelectorAssignsOrClears) {
  auto t1 = Texture::CreateSolid(2, 2, 0xFF0000FFu), t2 = Texture::CreateSolid(2, 2, 0x00FF00FFu);
  GameObject* go = GameObject::Create("Skin");
  auto* raw = go->AddComponent<RawImage>();
  auto* s = go->AddComponent<TextureSelector>();
  s->TextureList = {t1.get(), t2.get()};
  s->SetIndex(1);
  EXPECT_EQ(raw->texture(), t2.get());
  // Clears the texture, which also prepares the disabled case below: a refresh there would show up
  // as t1 replacing null.
  s->SetIndex(5);
  EXPECT_EQ(raw->texture(), nullptr);
  s->SetEnabled(false);
  s->SetIndex(0);  // not active and enabled: no refresh
  EXPECT_EQ(raw->texture(), nullptr);
}

// The shape's scale is the rectangle's size with a depth of 1, and its position is the rectangle's
// centre seen from the pivot. A pivot at the lower-left corner of 200 x 100 gives (100, 50); one
// at the middle of the right edge of 300 x 40 gives (-150, 0).
TEST_F(SelectorTest, ShapeResizerCoversTheRectangleWhateverThePivot) {
  GameObject* go = GameObject::Create("Sparkles");
  go->transform()->SetSizeDelta({200, 100});
  go->transform()->SetPivot({0, 0});
  auto* particles = go->AddComponent<ParticleSystem>();
  go->AddComponent<ParticleSystemShapeResizer>();
  // Checked before any frame runs, so adding the resizer must already fit the shape to the current
  // size.
  EXPECT_EQ(particles->shape().scale, Vector3(200, 100, 1));
  EXPECT_EQ(particles->shape().position, Vector3(100, 50, 0));
  Frame();
  go->transform()->SetSizeDelta({300, 40});
  go->transform()->SetPivot({1, 0.5f});
  Frame();  // the size change reaches the resizer in the layout phase
  EXPECT_EQ(particles->shape().scale, Vector3(300, 40, 1));
  EXPECT_EQ(particles->shape().position, Vector3(-150, 0, 0));
}

// The helper holds two votes with separate lives: one for half rate from enabling to disabling,
// and one for the maximum rate while the animation plays. No frame runs in between, so the clock
// stands still and expiry times can be compared with the current time.
TEST_F(SelectorTest, AnimationHelperVotes) {
  ScopedLogCapture quiet(false);  // the controller's display is not needed here
  GameObject* f = GameObject::Create("FPS");
  auto* fps = f->AddComponent<FPSController>();
  GameObject* go = GameObject::Create("Banner");
  go->SetActive(false);
  auto* animation = go->AddComponent<Animation>();
  // The clip does nothing when sampled; what matters is its length of 0.75, which sets how long
  // the maximum-rate vote lasts.
  animation->SetClip(std::make_shared<AnimationClip>("pulse", 0.75f, [](GameObject*, float) {}));
  auto* helper = go->AddComponent<AnimationHelper>();
  helper->FPSController = fps;
  int finished = 0;
  helper->OnAnimationFinished.AddListener([&] { ++finished; });
  go->SetActive(true);
  EXPECT_FLOAT_EQ(fps->VotesForHalfFPS().ExpiryOf(helper), Time::time() + 3600);
  helper->StartAnimation();
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_FLOAT_EQ(fps->VotesForMaxFPS().ExpiryOf(helper), Time::time() + 0.75f);
  // Stopping withdraws the maximum-rate vote at once instead of letting it run out, and leaves the
  // half-rate vote in place.
  helper->StopAnimation();
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FALSE(fps->VotesForMaxFPS().Contains(helper));
  EXPECT_TRUE(fps->VotesForHalfFPS().Contains(helper));
  // Called directly, so the event is raised without playing the clip to its end.
  helper->AnimationFinished();
  EXPECT_EQ(finished, 1);
  go->SetActive(false);
  EXPECT_TRUE(fps->VotesForHalfFPS().Empty());
}

}  // namespace
