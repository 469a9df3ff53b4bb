// AppServices: what the screens ask of the application root, kept below the screens so that no screen
// depends on the shell. The application root (ProgramGlobal) derives from it and registers itself as
// AppServices::The when it wakes: the windows it knows, the one button sound (at most once per frame),
// the debug flag (announcing each assignment), the canvas scale, the volumes and quitting.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "toolkit/common/CommonBehaviour.h"

class EscHandlerWindow;

class AppServices : public CommonBehaviour {
 public:
  static inline AppServices* The = nullptr;

  // The windows other windows lead to (the scene sets them; a test scene may leave one empty).
  Ref<EscHandlerWindow> MainMenu;
  Ref<EscHandlerWindow> SettingsMenu;
  Ref<EscHandlerWindow> AboutMenu;
  Ref<EscHandlerWindow> MoreMenu;
  Ref<EscHandlerWindow> RateAppPopup;
  Ref<EscHandlerWindow> ShareAppPopup;
  Ref<EscHandlerWindow> SoundPopup;

  AudioClipPtr ButtonAudio;

  // Raised on every assignment of IsDebug, also when the value stays.
  Event<> OnIsDebugChanged;
  // Canvas units to screen pixels.
  float LocalToWorldFactor = 1;
  Event<> OnLocalToWorldFactorChanged;

  ~AppServices() override;

  bool IsDebug() const { return isDebug; }
  void SetIsDebug(bool value);

  // The button sound, at most once per frame and never with the sound volume at 0.
  void PlayButtonAudio();
  void PlayButtonCloseAudio() { PlayButtonAudio(); }
  void PlayValueChangedAudio() { PlayButtonAudio(); }

  // The sound volume is the master volume of all audio; the music volume scales the music on top of it.
  void RefreshSoundAndMusicVolumeAccordingToSettings();
  // A stored whole percent as a level 0..1.
  static float VolumeLevel(int percent);

  // Saves the game, stops the music and ends the program.
  virtual void QuitGame() = 0;

  void VisitReferences(ReferenceVisitor& v) override;

 protected:
  // Called by the root when it wakes.
  void RegisterServices();

 private:
  bool isDebug = false;
  int _frameLastPlayedButtonAudio = 0;
};
