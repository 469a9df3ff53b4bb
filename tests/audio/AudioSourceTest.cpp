// AudioSource on scene objects: settings, inactive sources are silent, copies take settings only, and the
// listener's master volume.
#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "log/LogCapture.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace {

// Drives one source on one scene object and checks it against the null device, where audio time
// moves only when a test renders or runs a frame. Most tests set a clip, start it, let a known
// stretch of time pass and compare the position or the output level. Both come from rendering, so
// reading the level also moves playback on a little.
class AudioSourceTest : public ::testing::Test {
 protected:
  // Declared first so that the audio system, clock and scene are fresh before the object and its
  // source are created.
  AudioTestScene world;
  GameObject* go = GameObject::Create("Speaker");
  AudioSource* src = go->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysPausesAndStopsWithItsPosition) {
  src->SetClip(AudioTestScene::Clip("a", 3));
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  AudioTestScene::Run(1);
  EXPECT_NEAR(src->time(), 1.0f, 1e-3);
  src->Pause();
  EXPECT_TRUE(src->isPaused());
  EXPECT_FALSE(src->isPlaying());
  AudioTestScene::Run(1);
  src->UnPause();
  AudioTestScene::Run(0.5);
  // 1 s before the pause plus 0.5 s after it; the second spent paused does not count.
  EXPECT_NEAR(src->time(), 1.5f, 1e-3);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0);
}

TEST_F(AudioSourceTest, InactiveSourceIsSilent) {
  ScopedLogCapture log;
  src->SetClip(AudioTestScene::Clip("a", 3));
  src->Play();
  AudioTestScene::Run(0.5);
  go->SetActive(false);  // a playing source stops
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(AudioTestScene::Level(), 0);

  src->Play();  // refused while inactive
  src->PlayOneShot(AudioTestScene::Clip("b", 1), 1);
  EXPECT_FALSE(src->isPlaying());
  // One entry for each refused call; the deactivation above logs nothing.
  EXPECT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning);

  go->SetActive(true);
  src->Play();
  AudioTestScene::Run(0.5);
  src->Pause();
  go->SetActive(false);  // a paused source keeps its pause and place
  EXPECT_TRUE(src->isPaused());
  go->SetActive(true);
  src->UnPause();
  AudioTestScene::Run(0.25);
  // Play after the stop began again at 0, so this is 0.5 + 0.25, without the first half second.
  EXPECT_NEAR(src->time(), 0.75f, 1e-3);
}

TEST_F(AudioSourceTest, CopyTakesSettingsNotPlayback) {
  auto clip = AudioTestScene::Clip("a", 3);
  src->SetClip(clip);
  src->SetVolume(0.4f);
  src->SetLoop(true);
  src->SetPanStereo(-0.5f);
  src->SetPitch(1.5f);
  src->Play();
  GameObject* copy = GameObject::Instantiate(go);
  auto* c = copy->GetComponent<AudioSource>();
  // Pointer equality: the copy shares the clip object.
  EXPECT_EQ(c->clip(), clip);
  EXPECT_FLOAT_EQ(c->volume(), 0.4f);
  EXPECT_TRUE(c->loop());
  EXPECT_FLOAT_EQ(c->panStereo(), -0.5f);
  EXPECT_FLOAT_EQ(c->pitch(), 1.5f);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeIsTheMasterVolume) {
  src->SetClip(AudioTestScene::Clip("a", 3, 0.2f));
  src->Play();
  AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
  // Clip level 0.2 times master 0.5.
  EXPECT_NEAR(AudioTestScene::Level(), 0.1f, AudioTestScene::LEVEL_TOLERANCE);
  AudioListener::SetVolume(3);  // clamped
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
}

TEST_F(AudioSourceTest, ListenerAdvancesTheNullDeviceOncePerFrame) {
  go->AddComponent<AudioListener>();
  src->SetClip(AudioTestScene::Clip("a", 5));
  src->Play();
  for (int i = 0; i < 30; ++i) {
    Time::Advance(0.1f);
    world.scene->RunUpdates();
    AudioSystem::Get().Update(0.1f, Time::frameCount());  // a second caller in the frame changes nothing
  }
  // 30 frames of 0.1 s. Counting both updates would need 6 s, past the end of the 5 s clip.
  EXPECT_NEAR(src->time(), 3.0f, 1e-3);
}

TEST_F(AudioSourceTest, DestroyedSourceReturnsItsVoice) {
  int before = AudioSystem::Get().Mixer().VoicesInUse();
  src->SetClip(AudioTestScene::Clip("a", 3));
  // The voice is taken when the clip is set, not when the component is added.
  EXPECT_EQ(AudioSystem::Get().Mixer().VoicesInUse(), before + 1);
  // Neither go nor src may be used after this.
  GameObject::DestroyImmediate(go);
  EXPECT_EQ(AudioSystem::Get().Mixer().VoicesInUse(), before);
}

}  // namespace
