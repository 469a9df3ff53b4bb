// Animation clips (sampling, wrap modes, events, stopping) and the particle system (emission, bursts,
// lifetime, particle count, shape placement).
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace {

// Steps clips and particles through simulated frames and checks the state they reach. Frame moves
// the clock before it runs the scene's updates, so components see the new time within the same
// frame. The clock is static and shared between tests, so it is reset before each one.
struct AnimFixture : ::testing::Test {
  Scene scene;
  void Frame(float dt) {
    Time::Advance(dt);
    scene.RunUpdates();
  }
  void SetUp() override { Time::Reset(); }
};

TEST_F(AnimFixture, OnceClipSamplesFiresEventsAndStopsAtItsEnd) {
  GameObject* go = GameObject::Create("A");
  std::vector<std::string> log;
  auto clip = std::make_shared<AnimationClip>("move", 1.0f, [](GameObject* g, float t) {
    g->transform()->SetAnchoredPosition({100 * t, 0});
  });
  clip->AddEvent(0.5f, [&](GameObject*) { log.push_back("half"); });
  clip->AddEvent(1.0f, [&](GameObject*) { log.push_back("end"); });
  Animation* a = go->AddComponent<Animation>();
  a->SetClip(clip);
  a->Play();
  EXPECT_TRUE(a->isPlaying());
  // Four steps reach 1.2 s, past the 1 s clip. The event at 0.5 is crossed by the 0.6 s frame; the
  // last frame overshoots, yet must sample at exactly 1 (x = 100) and fire the event placed on the
  // end.
  for (int i = 0; i < 4; ++i) Frame(0.3f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FLOAT_EQ(go->transform()->anchoredPosition().x, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"half", "end"}));
}

TEST_F(AnimFixture, LoopingClipsWrapAndFireOnEveryLapUntilStopped) {
  GameObject* go = GameObject::Create("A");
  int laps = 0;
  float last = -1;
  auto clip = std::make_shared<AnimationClip>("spin", 1.0f, [&](GameObject*, float t) { last = t; }, WrapMode::Loop);
  clip->AddEvent(0.9f, [&](GameObject*) { ++laps; });
  Animation* a = go->AddComponent<Animation>();
  a->SetClip(clip);
  a->Play();
  // 2.5 s of a 1 s loop crosses 0.9 and 1.9, hence two events, and ends at 0.5 within the third
  // lap.
  for (int i = 0; i < 25; ++i) Frame(0.1f);
  EXPECT_EQ(laps, 2);
  EXPECT_NEAR(last, 0.5f, 1e-3);
  a->Stop();
  Frame(0.1f);
  EXPECT_NEAR(last, 0.5f, 1e-3);
  // A copied object plays the shared clip on itself.
  GameObject* copy = GameObject::Instantiate(go, nullptr);
  EXPECT_EQ(copy->GetComponent<Animation>()->clip(), clip.get());
}

TEST_F(AnimFixture, ParticlesEmitAtTheirRateLiveTheirLifetimeAndStayInTheShape) {
  GameObject* go = GameObject::Create("P");
  // Inactive during set-up: activation alone starts it, with no call to Play, so the settings must
  // be in place first.
  go->SetActive(false);
  ParticleSystem* ps = go->AddComponent<ParticleSystem>();
  ps->SetRandomSeed(1);
  ps->main().startLifetimeMin = ps->main().startLifetimeMax = 1;
  ps->main().startSpeedMin = ps->main().startSpeedMax = 0;
  ps->emission().rateOverTime = 20;
  ps->emission().bursts.push_back({0.25f, 5});
  ps->shape().position = {100, 50, 0};
  // The position is the centre: 100 ± 40 / 2 and 50 ± 10 / 2 give the bounds checked below.
  ps->shape().scale = {40, 10, 1};
  go->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  for (int i = 0; i < 10; ++i) Frame(0.05f);  // 0.5 s: 10 by rate, 5 by the burst
  EXPECT_EQ(ps->particleCount(), 15);
  for (auto& p : ps->Particles()) {
    EXPECT_GE(p.position.x, 80);
    EXPECT_LE(p.position.x, 120);
    EXPECT_GE(p.position.y, 45);
    EXPECT_LE(p.position.y, 55);
  }
  for (int i = 0; i < 20; ++i) Frame(0.05f);  // 1.5 s: about the last second's 20 remain
  EXPECT_NEAR(ps->particleCount(), 20, 1);
  ps->Stop();
  // 1.25 s outlasts the 1 s lifetime, so even the youngest particle is gone.
  for (int i = 0; i < 25; ++i) Frame(0.05f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->GetMesh(1).currentVertCount(), 0);
}

}  // namespace
