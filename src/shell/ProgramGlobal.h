// ProgramGlobal: the application root on the canvas's root object, registered as ProgramGlobal::The
// and, for the screens, as AppServices::The. At start-up it hides every window, fits the canvas to the
// screen's shape, switches debug mode off outside the development environment, has the game screen
// load the saved game and shows the main menu. Everywhere else it tells the platform, saves when the
// application is paused and when it quits, and refreshes the main menu on focus and resume; the
// services the screens use (button sound, debug flag, volumes, the windows) come from AppServices.
#pragma once

#include <string>

#include "platform/app/Application.h"
#include "platform/scene/Ref.h"
#include "shell/LinkAddresses.h"
#include "windows/AppServices.h"

class EscHandlerWindow;
class GameController;
class MainMenuController;
class SettingsMenuController;

class ProgramGlobal : public AppServices {
 public:
  static inline ProgramGlobal* The = nullptr;

  // A screen at least this wide for its height (9:16) fits the height, a narrower one the width.
  static constexpr float FIT_HEIGHT_ASPECT = 0.5625f;
  // Changes smaller than this (match weight, scale factor) are no changes.
  static constexpr float CHANGE_THRESHOLD = 0.0012f;
  // The drag threshold is this fraction of the screen height.
  static constexpr int DRAG_THRESHOLD_DIVISOR = 50;

  // The game screen; the other windows are AppServices'. The popups are empty until they are built.
  Ref<::GameController> GameController;

  std::string AppName = "Vorn";
  // The addresses come from the build (LinkAddresses.h).
  std::string EmailSupport = LinkAddresses::EMAIL_SUPPORT;
  std::string WebUrl = LinkAddresses::WEB_URL;
  std::string AppUrlIOS = LinkAddresses::APP_URL_IOS;
  std::string AppUrlAndroid = LinkAddresses::APP_URL_ANDROID;
  std::string AppUrlOther = LinkAddresses::APP_URL_OTHER;
  std::string DeveloperUrl = LinkAddresses::DEVELOPER_URL;

  ~ProgramGlobal() override;

  static bool IsIOS();
  static bool IsAndroid();
  static bool IsOtherPlatform();

  // The menus as their own classes (AppServices holds them as windows, for the screens below).
  MainMenuController* TheMainMenu() const;
  SettingsMenuController* TheSettingsMenu() const;

  void HandleAspectRatio();
  void RefreshLocalToWorldFactor();
  void RefreshPixelDragThreshold();
  // Saves the game, stops the music and ends the program.
  void QuitGame() override;
  // The game screen saves its game (pause, quit, a closed window).
  void SaveGame();

  // The canvas scaler's match weight for a screen: 1 fits the height, 0 the width.
  static float MatchWeightFor(int screenWidth, int screenHeight);
  static int DragThresholdFor(int screenHeight) { return screenHeight / DRAG_THRESHOLD_DIVISOR; }

  // Links and sharing (ProgramGlobalLinks.cpp): each plays the button sound.
  // Counts the press (PressedRateApp) and opens the store page of the platform.
  void ButtonRateApp_Clicked();
  // Recommends the program through the share sheet, with the default picture.
  void ButtonShare_Clicked();
  // Opens a support e-mail to EmailSupport with the program's name, version, device and system.
  void ButtonEmail_Clicked();
  void ButtonWeb_Clicked();
  void ButtonDeveloper_Clicked();
  // What those handlers open or share on a platform.
  std::string StorePageFor(RuntimePlatform platform) const;
  std::string ShareTitle() const;
  std::string ShareTextFor(RuntimePlatform platform) const;
  std::string SupportEmailBody(const std::string& version, const std::string& device, const std::string& os) const;
  std::string SupportEmailAddress(const std::string& version, const std::string& device, const std::string& os) const;

  void Awake() override;
  void OnRectTransformDimensionsChange() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void VisitReferences(ReferenceVisitor& v) override;
};
