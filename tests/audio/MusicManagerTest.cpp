// The music player: remembered positions and loop flags, pause and resume, stop, the zero-volume rule.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "AudioTestScene.h"
#include "audio/MusicManager.h"
#include "log/LogCapture.h"
#include "platform/audio/AudioClipLoader.h"

namespace {

class MusicManagerTest : public ::testing::Test {
 protected:
  MusicManagerTest() {
    GameObject* go = GameObject::Create("Music");
    go->SetActive(false);
    source = go->AddComponent<AudioSource>();
    music = go->AddComponent<MusicManager>();
    music->MusicAudioList = {AudioTestScene::Clip("track0", 60), AudioTestScene::Clip("track1", 60)};
    go->SetActive(true);
  }
  const AudioClipPtr& Track(int i) const { return music->MusicAudioList[i]; }

  AudioTestScene world;
  AudioSource* source = nullptr;
  MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, RegistersOnceAndStartsEmpty) {
  EXPECT_EQ(MusicManager::The, music);
  EXPECT_EQ(music->CurrentAudioClip(), nullptr);
  EXPECT_EQ(music->LastPlayedAudioClip(), nullptr);
  EXPECT_FALSE(music->IsPlaying());
  GameObject* other = GameObject::Create("Other");
  other->SetActive(false);
  other->AddComponent<MusicManager>();
  // The creation error is the engine's to report: logged with the object and the hook.
  ScopedLogCapture log;
  other->SetActive(true);
  EXPECT_TRUE(log.Contains("Exception in Awake of Other: ERROR-3083"));
  EXPECT_EQ(MusicManager::The, music) << "a second music player was accepted";
}

TEST_F(MusicManagerTest, PauseAtTenSecondsResumesAtTenWithItsLoopFlag) {
  music->Play(0, false, 0);
  EXPECT_EQ(music->CurrentAudioClip(), Track(0));
  AudioTestScene::Run(10);
  music->Pause();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(source->clip(), nullptr);
  EXPECT_NEAR(music->ExistingClips.at(Track(0)).Time, 10.0f, 1e-3);
  AudioTestScene::Run(3);
  music->Resume(0);
  EXPECT_NEAR(source->time(), 10.0f, 1e-3);
  EXPECT_FALSE(source->loop());
  AudioTestScene::Run(1);
  EXPECT_NEAR(source->time(), 11.0f, 1e-3);
  EXPECT_EQ(music->LastPlayedAudioClip(), Track(0));
}

TEST_F(MusicManagerTest, ResumeOfANeverPlayedTrackStartsItLoopingFromZero) {
  music->Resume(1);
  EXPECT_EQ(music->CurrentAudioClip(), Track(1));
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(source->time(), 0);
  EXPECT_TRUE(music->ExistingClips.at(Track(1)).Loop);
}

TEST_F(MusicManagerTest, PlayingAnotherTrackKeepsThePlaceOfTheFirst) {
  music->Play(0, true, 0);
  AudioTestScene::Run(4);
  music->Play(1, false, 2);
  EXPECT_NEAR(music->ExistingClips.at(Track(0)).Time, 4.0f, 1e-3);
  AudioTestScene::Run(1);
  EXPECT_NEAR(source->time(), 3.0f, 1e-3);
  music->Resume(0);  // replaces track 1 without storing its place
  EXPECT_NEAR(source->time(), 4.0f, 1e-3);
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(music->ExistingClips.at(Track(1)).Time, 2.0f);
}

TEST_F(MusicManagerTest, StopThenResumeStartsAtZero) {
  music->Play(0, true, 0);
  AudioTestScene::Run(5);
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->ExistingClips.at(Track(0)).Time, 0);
  music->Resume();
  EXPECT_EQ(music->CurrentAudioClip(), Track(0));
  EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(MusicManagerTest, ZeroVolumePausesAndRaisingItDoesNotResume) {
  music->Play(0, true, 0);
  AudioTestScene::Run(6);
  music->SetVolume(0.001f);  // counts as zero
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_NEAR(music->ExistingClips.at(Track(0)).Time, 6.0f, 1e-3);
  music->SetVolume(0.8f);
  EXPECT_FALSE(music->IsPlaying());
  music->Resume();
  EXPECT_NEAR(source->time(), 6.0f, 1e-3);
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(MusicManagerTest, PlayAtZeroVolumeRegistersTheTrackSilently) {
  music->SetVolume(0);
  music->Play(1, false, 7);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(music->CurrentAudioClip(), nullptr);
  EXPECT_EQ(music->LastPlayedAudioClip(), Track(1));
  EXPECT_NEAR(music->ExistingClips.at(Track(1)).Time, 7.0f, 1e-3);
  EXPECT_FALSE(music->ExistingClips.at(Track(1)).Loop);
  music->SetVolume(0.5f);
  music->Resume();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NEAR(source->time(), 7.0f, 1e-3);
}

TEST_F(MusicManagerTest, ResumeOfThePlayingTrackChangesNothing) {
  music->Play(0, false, 0);
  AudioTestScene::Run(3);
  music->Resume(0);
  music->Resume();
  EXPECT_NEAR(source->time(), 3.0f, 1e-3);
  EXPECT_FALSE(source->loop());
  EXPECT_EQ(music->ExistingClips.at(Track(0)).Time, 0);  // not even the record
}

TEST_F(MusicManagerTest, InvalidIndicesAndEmptyClipsAreIgnored) {
  for (int i : {-1, 2, 99}) {
    music->Play(i, true, 0);
    music->Resume(i);
  }
  music->Play(nullptr, true, 0);
  music->Resume(nullptr);
  music->Resume();  // nothing played yet
  music->Pause();
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(music->ExistingClips.empty());
}

// A track made on demand (the game's menu music): asked for when played, started at its place once
// made, its place kept by a pause before that, dropped while paused and made again for the next resume.
TEST_F(MusicManagerTest, ATrackNotMadeYetStartsAtItsPlaceWhenReady) {
  AudioClipLoader& loader = AudioClipLoader::Shared();
  loader.SetThreads(0);  // made in Finish, on this thread: no timing in the test
  std::atomic<int> made{0};
  AudioClipPtr deferred =
      AudioClip::Deferred("deferred", [&made] { return ++made, AudioTestScene::Clip("made", 60, 0.25f); });
  loader.UnloadWhenUnused(deferred);
  music->MusicAudioList = {deferred};

  music->Play(0, true, 10);
  EXPECT_FALSE(music->IsPlaying());
  music->Pause();  // before it was heard: its place stays
  EXPECT_NEAR(music->ExistingClips.at(deferred).Time, 10.0f, 1e-3);
  music->Resume(0);
  loader.Finish();
  EXPECT_FALSE(music->IsPlaying());  // ready, but not started before the player's next frame
  music->Update();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NEAR(source->time(), 10.0f, 1e-3);
  EXPECT_TRUE(source->loop());
  EXPECT_GT(AudioTestScene::Level(), 0.2f);
  AudioTestScene::Run(1);
  music->Pause();
  EXPECT_NEAR(music->ExistingClips.at(deferred).Time, 11.0f, 0.02f);
  AudioTestScene::Run(0.1);  // the audio thread lets go of it
  loader.Update();
  EXPECT_EQ(deferred->loadState(), AudioDataLoadState::Unloaded);

  music->Resume(0);
  loader.Finish();
  music->Update();
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NEAR(source->time(), 11.0f, 0.02f);
  loader.SetThreads(AudioClipLoader::DEFAULT_THREADS);
}

}  // namespace
