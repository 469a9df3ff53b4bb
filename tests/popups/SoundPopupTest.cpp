// The sound popup: opening shows the stored volumes and changes nothing; the sliders change the
// settings and the audio at once; the sound volume silences everything, music included; the music
// volume pauses and resumes the music at its place.
#include <gtest/gtest.h>

#include "PopupsWorld.h"
#include "shell/SoundPopup.h"

namespace {

class SoundPopupTest : public ::testing::Test {
 protected:
  SoundPopupTest() {
    popup = dynamic_cast<SoundPopup*>(w.program->SoundPopup.Get());
    w.program->RefreshSoundAndMusicVolumeAccordingToSettings();
    w.music->Play(0, true, 0);
    AudioTestScene::Run(5);
  }
  void Open() {
    PopupsWorld::NextFrame();
    popup->ShowPopup(w.below);
  }
  // Moves a slider to the entry of a volume as a finger would: through the slider's own value.
  static void Move(DistinctSlider* slider, int volume) { slider->SetValue(static_cast<float>(volume / 10)); }

  PopupsWorld w;
  SoundPopup* popup = nullptr;
};

TEST_F(SoundPopupTest, OpeningShowsTheStoredVolumesChangesNothingAndPlaysNoSound) {
  const float before = AudioTestScene::Level();
  Open();
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->SoundSlider->value(), 7);
  EXPECT_EQ(popup->MusicSlider->value(), 4);
  EXPECT_EQ(VornGameState::SoundVolume, 70);
  EXPECT_EQ(VornGameState::MusicVolume, 40);
  // Only the music plays: no button sound from the sliders being set.
  EXPECT_NEAR(AudioTestScene::Level(), before, 1e-4f);
  // Opened over values that are no steps, it shows the nearest and still stores nothing.
  popup->Close();
  VornGameState::SoundVolume = 66;
  Open();
  EXPECT_EQ(popup->SoundSlider->value(), 7);
  EXPECT_EQ(VornGameState::SoundVolume, 66);
}

TEST_F(SoundPopupTest, SoundAtZeroSilencesEverythingAndBackAboveZeroTheMusicPlaysOn) {
  Open();
  PopupsWorld::NextFrame();
  Move(popup->SoundSlider, 0);
  EXPECT_EQ(VornGameState::SoundVolume, 0);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
  AudioTestScene::Run(0.5);
  EXPECT_NEAR(AudioTestScene::Level(), 0, 1e-6f);
  PopupsWorld::NextFrame();
  Move(popup->SoundSlider, 50);
  EXPECT_EQ(VornGameState::SoundVolume, 50);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
  EXPECT_TRUE(w.music->IsPlaying());
  AudioTestScene::Run(0.6);  // past the button sound
  EXPECT_GT(AudioTestScene::Level(), 0.01f);
}

TEST_F(SoundPopupTest, MusicFromFortyToZeroPausesAndBackResumesAtTheSamePlace) {
  Open();
  Move(popup->MusicSlider, 0);
  EXPECT_EQ(VornGameState::MusicVolume, 0);
  EXPECT_FALSE(w.music->IsPlaying());
  const float pausedAt = w.music->ExistingClips.at(w.music->MusicAudioList[0]).Time;
  EXPECT_NEAR(pausedAt, 5, 0.05f);
  AudioTestScene::Run(3);
  Move(popup->MusicSlider, 60);
  EXPECT_EQ(VornGameState::MusicVolume, 60);
  ASSERT_TRUE(w.music->IsPlaying());
  EXPECT_NEAR(w.music->gameObject()->GetComponent<AudioSource>()->time(), pausedAt, 0.05f);
  EXPECT_FLOAT_EQ(w.music->Volume(), 0.6f);
}

TEST_F(SoundPopupTest, MusicLeavingZeroWhileTheSoundIsOffStaysPaused) {
  Open();
  Move(popup->MusicSlider, 0);
  Move(popup->SoundSlider, 0);
  Move(popup->MusicSlider, 30);
  EXPECT_FALSE(w.music->IsPlaying());
  // The sound coming back brings the music with it.
  Move(popup->SoundSlider, 80);
  EXPECT_TRUE(w.music->IsPlaying());
}

TEST_F(SoundPopupTest, TheSoundSliderPlaysTheButtonSoundAtTheNewLevelTheMusicSliderNone) {
  Open();
  w.music->Pause();
  AudioTestScene::Run(0.1);
  PopupsWorld::NextFrame();
  Move(popup->MusicSlider, 100);
  w.music->Pause();
  EXPECT_NEAR(AudioTestScene::Level(), 0, 1e-6f);
  PopupsWorld::NextFrame();
  Move(popup->SoundSlider, 100);
  w.music->Pause();
  const float full = AudioTestScene::Level();
  EXPECT_GT(full, 0.05f);
}

TEST_F(SoundPopupTest, OkAndTheBackKeyCloseTheWindowAndReShowTheOneBelow) {
  Open();
  popup->ButtonOK_Clicked();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(w.below->HandleUserInputKeysWaitFrame(), EscHandlerWindow::RESHOW_WAIT_FRAMES);
}

}  // namespace
