// SoundPopup: the two volume sliders.
#include "shell/SoundPopup.h"

#include "audio/MusicManager.h"
#include "model/VornGameState.h"
#include "windows/AppServices.h"

// The volumes live in VornGameState as whole numbers: opening the popup copies them to the
// sliders, and the slider handlers copy them back and have AppServices apply them. The flag
// _enable_value_change_functions keeps these two directions apart. A missing slider is reported
// here and skipped afterwards.
void SoundPopup::Awake() { EnsureNotNull(SoundSlider, MusicSlider); }

void SoundPopup::ShowPopup(EscHandlerWindow* callerWindow) {
  EscHandlerWindow::ShowPopup(callerWindow);
  // The handlers stay off while the sliders are set, or showing the stored values could count as a
  // move by the user and play the button sound.
  _enable_value_change_functions = false;
  if (SoundSlider) SoundSlider->SetSelectedDistinctValue(static_cast<float>(VornGameState::SoundVolume));
  if (MusicSlider) MusicSlider->SetSelectedDistinctValue(static_cast<float>(VornGameState::MusicVolume));
  _enable_value_change_functions = true;
}

void SoundPopup::SoundSlider_OnValueChanged(float /*value*/) {
  if (!_enable_value_change_functions || !SoundSlider) return;
  VornGameState::SoundVolume = static_cast<int>(SoundSlider->SelectedDistinctValue());
  if (AppServices::The) {
    AppServices::The->RefreshSoundAndMusicVolumeAccordingToSettings();
    AppServices::The->PlayButtonAudio();  // heard at the new level
  }
  if (VornGameState::SoundVolume > 0 && VornGameState::MusicVolume > 0 && MusicManager::The)
    MusicManager::The->Resume();
}

void SoundPopup::MusicSlider_OnValueChanged(float /*value*/) {
  if (!_enable_value_change_functions || !MusicSlider) return;
  // The old value reveals a crossing of 0: 30 to 0 pauses, 0 to 30 resumes if the sound volume is
  // above 0, and 30 to 50 leaves playback alone.
  const int old = VornGameState::MusicVolume;
  VornGameState::MusicVolume = static_cast<int>(MusicSlider->SelectedDistinctValue());
  if (AppServices::The) AppServices::The->RefreshSoundAndMusicVolumeAccordingToSettings();
  if (!MusicManager::The) return;
  if (old > 0 && VornGameState::MusicVolume == 0)
    MusicManager::The->Pause();
  else if (old == 0 && VornGameState::MusicVolume > 0 && VornGameState::SoundVolume > 0)
    MusicManager::The->Resume();
}

void SoundPopup::ButtonOK_Clicked() { Close(); }

void SoundPopup::VisitReferences(ReferenceVisitor& v) {
  EscHandlerWindow::VisitReferences(v);
  v(SoundSlider);
  v(MusicSlider);
}
