// ProgramGlobal: the application root on the canvas's root object, registered as ProgramGlobal::The.
// At start-up it hides every window, fits the canvas to the screen's shape, switches debug mode off
// outside the development environment, has the game screen load the saved game and shows the first
// window (the game screen while there is no main menu). Everywhere else it plays the one button sound
// (at most once per frame), applies the stored volumes, holds the debug flag (announcing each
// assignment), tells the platform, saves when the application is paused and when it quits.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "toolkit/common/CommonBehaviour.h"

class EscHandlerWindow;
class GameController;

class ProgramGlobal : public CommonBehaviour {
 public:
  static inline ProgramGlobal* The = nullptr;

  // A screen at least this wide for its height (9:16) fits the height, a narrower one the width.
  static constexpr float FIT_HEIGHT_ASPECT = 0.5625f;
  // Changes smaller than this (match weight, scale factor) are no changes.
  static constexpr float CHANGE_THRESHOLD = 0.0012f;
  // The drag threshold is this fraction of the screen height.
  static constexpr int DRAG_THRESHOLD_DIVISOR = 50;

  // The windows. The menus and the sound popup are empty until their screens exist.
  Ref<EscHandlerWindow> MainMenu;
  Ref<EscHandlerWindow> SettingsMenu;
  Ref<::GameController> GameController;
  Ref<EscHandlerWindow> AboutMenu;
  Ref<EscHandlerWindow> MoreMenu;

  std::string AppName = "Vorn";
  std::string EmailSupport = "support@vorn-game.org";
  std::string WebUrl = "https://vorn-game.org";
  std::string AppUrlIOS = "https://apps.apple.com/app/vorn";
  std::string AppUrlAndroid = "https://play.google.com/store/apps/details?id=org.vorngame.vorn";
  std::string AppUrlOther = "https://vorn-game.org";
  std::string DeveloperUrl = "https://play.google.com/store/apps/developer?id=Vorn";
  AudioClipPtr ButtonAudio;
  Ref<EscHandlerWindow> RateAppPopup;
  Ref<EscHandlerWindow> ShareAppPopup;
  Ref<EscHandlerWindow> SoundPopup;

  // Raised on every assignment of IsDebug, also when the value stays.
  Event<> OnIsDebugChanged;
  // Canvas units to screen pixels.
  float LocalToWorldFactor = 1;
  Event<> OnLocalToWorldFactorChanged;

  ~ProgramGlobal() override;

  bool IsDebug() const { return isDebug; }
  void SetIsDebug(bool value);
  static bool IsIOS();
  static bool IsAndroid();
  static bool IsOtherPlatform();

  // The button sound, at most once per frame and never with the sound volume at 0.
  void PlayButtonAudio();
  void PlayButtonCloseAudio() { PlayButtonAudio(); }
  void PlayValueChangedAudio() { PlayButtonAudio(); }

  // The sound volume is the master volume of all audio; the music volume scales the music on top of it.
  void RefreshSoundAndMusicVolumeAccordingToSettings();
  void HandleAspectRatio();
  void RefreshLocalToWorldFactor();
  void RefreshPixelDragThreshold();
  // Saves the game, stops the music and ends the program.
  void QuitGame();
  // The game screen saves its game (pause, quit, a closed window).
  void SaveGame();

  // The canvas scaler's match weight for a screen: 1 fits the height, 0 the width.
  static float MatchWeightFor(int screenWidth, int screenHeight);
  static int DragThresholdFor(int screenHeight) { return screenHeight / DRAG_THRESHOLD_DIVISOR; }
  // A stored whole percent as a level 0..1.
  static float VolumeLevel(int percent);

  void Awake() override;
  void OnRectTransformDimensionsChange() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  bool isDebug = false;
  int _frameLastPlayedButtonAudio = 0;
};
