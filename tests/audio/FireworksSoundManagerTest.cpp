// Fireworks sounds: loops while enabled, one launch or burst sound per frame from the particle count,
// the emitter following the launch point.
#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "audio/FireworksSoundManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/scene/RectTransform.h"
#include "toolkit/log/LogCapture.h"

namespace {

class FakeParticles : public FireworksParticles {
 public:
  int particleCount() const override { return Count; }
  void SetShapePosition(Vector3 p) override { Shape = p; }
  int Count = 0;
  Vector3 Shape;
};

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
    particles = fireworksObject->AddComponent<FakeParticles>();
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

  // One frame with `count` live particles; returns the level of what started in it.
  float Frame(int count) {
    particles->Count = count;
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
  FakeParticles* particles = nullptr;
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
  EXPECT_NEAR(Frame(0), 0, 1e-6);
  EXPECT_NEAR(Frame(12), 0.2f * 0.5f, 1e-5);  // many appeared: one launch sound at Volume
  EXPECT_NEAR(Frame(12), 0.1f, 1e-5);         // unchanged: nothing new
  EXPECT_NEAR(Frame(3), 0.1f + 0.2f, 1e-5);   // many went: one burst sound
  // Particles came and went with the same total: no sound.
  EXPECT_NEAR(Frame(3), 0.3f, 1e-5);
}

TEST_F(FireworksSoundManagerTest, EmitterFollowsTheLaunchPoint) {
  fireworksObject->SetActive(true);
  launch->SetAnchoredPosition({40, -25});
  Frame(0);
  EXPECT_EQ(particles->Shape, launch->localPosition());
}

TEST_F(FireworksSoundManagerTest, MissingClipsAreReportedAndIgnored) {
  ScopedLogCapture log;
  GameObject* bare = GameObject::Create("Bare");
  bare->SetActive(false);
  auto* f = bare->AddComponent<FireworksSoundManager>();
  f->ParticleSystem = particles;
  bare->SetActive(true);
  EXPECT_EQ(log.Entries().size(), 3u);  // launch point, loop sound, music
  particles->Count = 5;
  f->Update();  // no launch sounds: nothing
  EXPECT_EQ(pool->AudioSources.size(), 1u);
}

}  // namespace
