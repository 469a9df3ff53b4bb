// MainMenuController: the first window and the one every path leads back to: continue the saved game,
// start a new tournament, the sound popup, the about and "more" screens, and quitting through a
// confirmation popup. It shows the current game mode's picture over a panorama that pans with the time
// of day and plays one menu track per run. The back key opens the quit popup instead of closing the
// menu; the menu key opens and closes the sound popup. Invisible buttons A, B and C take a tapped
// code that switches debug mode.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Ref.h"
#include "windows/EscHandlerWindow.h"

class GameObject;
class RawImage;
class SpriteSelector;

class MainMenuController : public EscHandlerWindow {
 public:
  // Seconds in a day; the panorama passes two of its widths per day.
  static constexpr double SECONDS_PER_DAY = 86400;
  static constexpr double PANORAMA_WIDTHS_PER_DAY = 2;

  Ref<EscHandlerWindow> QuitGamePopup;
  Ref<SpriteSelector> GameModeSpriteSelector;
  Ref<RawImage> BackgroundImage;
  Ref<GameObject> ButtonContinue;
  Ref<GameObject> BackgroundFader;
  int32_t randomMusicAudioID = -1;
  // The access code of the debug switch, a build setting (VORN_DEBUG_CODE).
  std::string tempvar;
  // The letters tapped so far.
  std::string pname;

  MainMenuController();

  void Awake() override;
  using EscHandlerWindow::Show;
  void Show(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow) override;
  void ReShow(EscHandlerWindow* closedChildWindow) override;
  // The back key: the quit popup opens over the menu, which stays.
  void Close() override;
  // The menu key first (it works under the menu's popups too), then the back key.
  void Update() override;
  // The menu key: opens or closes the sound popup.
  void HandleUserInputs();

  void RefreshUI();
  void RefreshBackground();
  // The panorama at a time of day (seconds since local midnight).
  void RefreshBackgroundAt(double secondsSinceMidnight);
  // The texture x of the panorama at a time of day.
  static float BackgroundX(double secondsSinceMidnight);
  static double SecondsSinceLocalMidnight();
  void ResumeMenuMusic();

  void ButtonContinue_Clicked();
  void ButtonNewTournament_Clicked();
  void ButtonSound_Clicked();
  void ButtonAbout_Clicked();
  void ButtonMore_Clicked();
  void ButtonQuitGame();
  // One tap of the code entry: "A" and "B" add a letter, "C" checks the code and starts over.
  void ButtonEnter(const std::string& value);

  void OnRectTransformDimensionsChange() override { RefreshBackground(); }
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  // Opens a window the root knows; one that is not built yet is named in the log once.
  bool OpenWindow(EscHandlerWindow* window, bool asPopup, bool& reported, const char* name);

  bool soundPopupReported = false;
  bool aboutReported = false;
  bool moreReported = false;
};
