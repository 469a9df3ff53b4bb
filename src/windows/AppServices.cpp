// AppServices: the button sound, the debug flag and the volumes.
#include "windows/AppServices.h"

#include <algorithm>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "model/VornGameState.h"
#include "platform/audio/AudioListener.h"
#include "platform/time/Time.h"
#include "windows/EscHandlerWindow.h"

// Keeps the static pointer to the application root and serves the windows through it. Volumes are
// read from the game state's stored percentages.
AppServices::~AppServices() {
  // A root that has since replaced this one stays registered.
  if (The == this) The = nullptr;
}

void AppServices::RegisterServices() { The = this; }

void AppServices::SetIsDebug(bool value) {
  isDebug = value;
  // Raised after the assignment, so listeners that read IsDebug() get the new value.
  OnIsDebugChanged.Invoke();
}

void AppServices::PlayButtonAudio() {
  if (VornGameState::SoundVolume == 0) return;
  const int frame = Time::frameCount();
  if (_frameLastPlayedButtonAudio == frame) return;
  if (SoundManager::The) SoundManager::The->Play(ButtonAudio, 1, 0, 1, 0);
  // Remembered so that further calls in this frame return early.
  _frameLastPlayedButtonAudio = frame;
}

// 35 becomes 0.35; 150 is held at 1 and -5 at 0.
float AppServices::VolumeLevel(int percent) { return std::clamp(static_cast<float>(percent) / 100.0f, 0.0f, 1.0f); }

void AppServices::RefreshSoundAndMusicVolumeAccordingToSettings() {
  AudioListener::SetVolume(VolumeLevel(VornGameState::SoundVolume));
  if (MusicManager::The) MusicManager::The->SetVolume(VolumeLevel(VornGameState::MusicVolume));
}

void AppServices::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(MainMenu);
  v(SettingsMenu);
  v(AboutMenu);
  v(MoreMenu);
  v(RateAppPopup);
  v(ShareAppPopup);
  v(SoundPopup);
  v(OnIsDebugChanged);
  v(OnLocalToWorldFactorChanged);
}
