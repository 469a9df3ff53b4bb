// Fireworks sounds: loops while enabled, one launch or burst sound per frame from the particle count,
// the emitter following the launch point.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestScene.h"
#include "audio/FireworksSoundManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "log/LogCapture.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/scene/RectTransform.h"

namespace {

class FireworksSoundManagerTest : public ::testing::Test {
 protected:
  FireworksSoundManagerTest() {
    GameObject* sound = GameObject::Create("Sound");
    sound->SetActive(false);
    pool = sound->AddComponent<SoundManager>();
    pool->AudioSourceTemplate = GameObject::Create("Template", sound)->AddComponent<AudioSource>();
    sound->SetActive(true);

    GameObject* musicObject = GameObject::Create("Music");
    musicObject->AddComponent<AudioSource>();
    music = musicObject->AddComponent<MusicManager>();

    fireworksObject = GameObject::Create("Fireworks");
    fireworksObject->SetActive(false);
    particles = fireworksObject->AddComponent<ParticleSystem>();
    particles->main().playOnAwake = false;  // the tests emit and age particles themselves
    particles->main().startLifetimeMin = particles->main().startLifetimeMax = 1;
    launch = GameObject::Create("Launch", fireworksObject)->transform();
    fireworks = fireworksObject->AddComponent<FireworksSoundManager>();
    fireworks->ParticleSystem = particles;
    fireworks->LaunchPosition = launch;
    fireworks->LoopSound = loop;
    fireworks->Music = tune;
    fireworks->ParticleLaunchSounds = {launchSound};
    fireworks->ParticleExplodeSounds = {burstSound};
    fireworks->Volume = 0.5f;
  }

  // One frame of the fireworks sounds; returns the output level with what has started so far.
  float Frame() {
    fireworks->Update();
    return AudioTestScene::Level();
  }
  int SourcesWith(const AudioClipPtr& clip) const {
    int n = 0;
    for (auto& s : pool->AudioSources) n += (s->clip() == clip && s->isPlaying()) ? 1 : 0;
    return n;
  }

  AudioTestScene world;
  SoundManager* pool = nullptr;
  MusicManager* music = nullptr;
  GameObject* fireworksObject = nullptr;
  ParticleSystem* particles = nullptr;
  RectTransform* launch = nullptr;
  FireworksSoundManager* fireworks = nullptr;
  // The loops are silent, so the output level shows the one-shots alone.
  AudioClipPtr loop = AudioTestScene::Clip("loop", 5, 0);
  AudioClipPtr tune = AudioTestScene::Clip("tune", 5, 0);
  AudioClipPtr launchSound = AudioTestScene::Clip("launch", 5, 0.2f);
  AudioClipPtr burstSound = AudioTestScene::Clip("burst", 5, 0.4f);
};

TEST_F(FireworksSoundManagerTest, LoopsRunWhileEnabledAtTheirVolumes) {
  music->SetVolume(0.6f);
  fireworks->LoopVolume = 0.3f;
  fireworksObject->SetActive(true);
  EXPECT_EQ(SourcesWith(loop), 1);
  EXPECT_EQ(SourcesWith(tune), 1);
  for (auto& s : pool->AudioSources) {
    if (s->clip() == loop) {
      EXPECT_FLOAT_EQ(s->volume(), 0.3f);
    }
    if (s->clip() == tune) {
      EXPECT_FLOAT_EQ(s->volume(), 0.6f);
    }
    EXPECT_TRUE(s->loop());
  }
  fireworksObject->SetActive(false);
  EXPECT_EQ(SourcesWith(loop), 0);
  EXPECT_EQ(SourcesWith(tune), 0);
}

TEST_F(FireworksSoundManagerTest, SoundSwitchedOffStartsNoLoops) {
  pool->SetIsOn(false);
  fireworksObject->SetActive(true);
  EXPECT_EQ(SourcesWith(loop), 0);
  EXPECT_EQ(SourcesWith(tune), 0);
}

TEST_F(FireworksSoundManagerTest, ParticleCountChangesPlayOneSoundPerFrame) {
  fireworksObject->SetActive(true);
  EXPECT_NEAR(Frame(), 0, 1e-6);
  particles->Emit(9);
  EXPECT_NEAR(Frame(), 0.2f * 0.5f, AudioTestScene::LEVEL_TOLERANCE);  // many appeared: one launch sound at Volume
  EXPECT_NEAR(Frame(), 0.1f, AudioTestScene::LEVEL_TOLERANCE);         // unchanged: nothing new
  particles->Simulate(0.6f);
  particles->Emit(3);
  EXPECT_NEAR(Frame(), 0.2f, AudioTestScene::LEVEL_TOLERANCE);  // 12 now: another launch
  particles->Simulate(0.5f);         // the first nine die
  ASSERT_EQ(particles->particleCount(), 3);
  EXPECT_NEAR(Frame(), 0.2f + 0.2f, AudioTestScene::LEVEL_TOLERANCE);  // one burst sound
  particles->Simulate(0.6f);                // the other three die...
  particles->Emit(3);                       // ...and three new ones come: the same total
  ASSERT_EQ(particles->particleCount(), 3);
  EXPECT_NEAR(Frame(), 0.4f, AudioTestScene::LEVEL_TOLERANCE);  // no sound
}

TEST_F(FireworksSoundManagerTest, EachLaunchDrawsOneOfAllItsClips) {
  // Short clips of distinct levels, each over before the next launch: the level tells which one played.
  const float levels[] = {0.1f, 0.2f, 0.3f};
  fireworks->ParticleLaunchSounds.clear();
  for (float l : levels) fireworks->ParticleLaunchSounds.push_back(AudioTestScene::Clip("launch", 0.05f, l));
  fireworksObject->SetActive(true);
  int drawn[3] = {0, 0, 0};
  for (int i = 0; i < 60; ++i) {
    particles->Emit(1);
    const float level = Frame();
    int which = -1;
    for (int k = 0; k < 3; ++k)
      if (std::abs(level - levels[k] * fireworks->Volume) < 1e-4f) which = k;
    ASSERT_GE(which, 0) << "a level of no launch clip: " << level;
    ++drawn[which];
    AudioTestScene::Run(0.1);
  }
  for (int k = 0; k < 3; ++k) EXPECT_GT(drawn[k], 0) << "clip " << k << " never drawn";
}

TEST_F(FireworksSoundManagerTest, EmitterFollowsTheLaunchPoint) {
  fireworksObject->SetActive(true);
  launch->SetAnchoredPosition({40, -25});
  Frame();
  EXPECT_EQ(particles->shape().position, launch->localPosition());
  EXPECT_NE(particles->shape().position, Vector3::zero());
}

TEST_F(FireworksSoundManagerTest, MissingClipsAreReportedAndIgnored) {
  ScopedLogCapture log;
  GameObject* bare = GameObject::Create("Bare");
  bare->SetActive(false);
  auto* f = bare->AddComponent<FireworksSoundManager>();
  f->ParticleSystem = particles;
  bare->SetActive(true);
  EXPECT_EQ(log.Entries().size(), 3u);  // launch point, loop sound, music
  particles->Emit(5);
  f->Update();  // no launch sounds: nothing
  EXPECT_EQ(pool->AudioSources.size(), 1u);
}

// Loops made on demand: both asked for at once, each started as soon as it is ready, on a source of its
// own (a refused start would leave its source free for the other loop to take).
TEST_F(FireworksSoundManagerTest, LoopsNotMadeYetStartEachWhenReady) {
  AudioClipLoader& loader = AudioClipLoader::Shared();
  loader.SetThreads(0);
  fireworks->LoopSound = loop = AudioClip::Deferred("loop", [] { return AudioTestScene::Clip("loop", 5, 0); });
  fireworks->Music = tune = AudioClip::Deferred("tune", [] { return AudioTestScene::Clip("tune", 5, 0); });
  fireworksObject->SetActive(true);
  EXPECT_EQ(loop->loadState(), AudioDataLoadState::Loading);
  EXPECT_EQ(tune->loadState(), AudioDataLoadState::Loading);
  EXPECT_EQ(SourcesWith(loop) + SourcesWith(tune), 0);
  loader.Update();  // makes one of the two
  fireworks->Update();
  EXPECT_EQ(SourcesWith(loop) + SourcesWith(tune), 1);
  loader.Finish();
  fireworks->Update();
  EXPECT_EQ(SourcesWith(loop), 1);
  EXPECT_EQ(SourcesWith(tune), 1);

  fireworksObject->SetActive(false);
  EXPECT_EQ(SourcesWith(loop) + SourcesWith(tune), 0);
  fireworksObject->SetActive(true);  // ready now: started at once
  EXPECT_EQ(SourcesWith(loop), 1);
  EXPECT_EQ(SourcesWith(tune), 1);
  loader.SetThreads(AudioClipLoader::DEFAULT_THREADS);
}

}  // namespace
