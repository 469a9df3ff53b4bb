// MainMenuController: the window operations, the buttons, the panorama, the menu music and the code
// entry of the debug switch.
#include "shell/MainMenuController.h"

#include <chrono>
#include <ctime>

#include "audio/MusicManager.h"
#include "log/Mydebug.h"
#include "model/VornGameState.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "screen/GameController.h"
#include "shell/MenuSupport.h"
#include "shell/ProgramGlobal.h"
#include "toolkit/common/CommonMath.h"
#include "toolkit/common/SpriteSelector.h"

#ifndef VORN_DEBUG_CODE
#error "VORN_DEBUG_CODE comes from the build (src/CMakeLists.txt)"
#endif

using namespace MenuSupport;

// tempvar holds the build's debug code, which ButtonEnter compares with the typed text.
MainMenuController::MainMenuController() : tempvar(VORN_DEBUG_CODE) {}

void MainMenuController::Awake() {
  EnsureNotNull(QuitGamePopup, GameModeSpriteSelector, BackgroundImage, ButtonContinue, BackgroundFader);
  SetInactive(QuitGamePopup);
}

void MainMenuController::Show(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow) {
  EscHandlerWindow::Show(callerWindow, newParentWindow);
  ResumeMenuMusic();
  RefreshUI();
}

// Music is resumed only on the way back from the game or the settings screen. Other windows opened
// from here, such as the sound popup, do not restart it.
void MainMenuController::ReShow(EscHandlerWindow* closedChildWindow) {
  EscHandlerWindow::ReShow(closedChildWindow);
  AppServices* root = AppServices::The;
  const bool fromPlay = closedChildWindow && root &&
                        (closedChildWindow == TheGameScreen() || closedChildWindow == root->SettingsMenu.Get());
  if (fromPlay) ResumeMenuMusic();
  RefreshUI();
}

// Closing the main menu only asks whether to quit. The base Close is not called, so the menu stays
// open beneath the popup.
void MainMenuController::Close() {
  if (QuitGamePopup) QuitGamePopup->ShowPopup(this);
  PlayButtonAudio();
}

void MainMenuController::Update() {
  HandleUserInputs();
  // The qualified call adds the base class's key handling, which this class's own HandleUserInputs
  // does not call.
  EscHandlerWindow::HandleUserInputs();
}

// The menu key works as a switch for the sound popup: it closes a shown one and opens a hidden
// one.
void MainMenuController::HandleUserInputs() {
  if (!Input::GetKeyDown(KeyCode::Menu)) return;
  EscHandlerWindow* popup = AppServices::The ? AppServices::The->SoundPopup.Get() : nullptr;
  if (popup && popup->IsShown()) {
    popup->Close();
    PlayButtonAudio();
    return;
  }
  if (OpenWindow(popup, true, soundPopupReported, "sound popup")) PlayButtonAudio();
}

// Returns whether a window was opened, and the callers play the button sound only then. The
// caller's reported flag limits the warning for a missing window to one per flag, however often
// the button is pressed.
bool MainMenuController::OpenWindow(EscHandlerWindow* window, bool asPopup, bool& reported, const char* name) {
  if (!window) {
    if (!reported) Mydebug::LogWarning("The " + std::string(name) + " is not built yet: its button does nothing.");
    reported = true;
    return false;
  }
  if (asPopup)
    window->ShowPopup(this);
  else
    window->Show(this);
  return true;
}

void MainMenuController::RefreshUI() {
  GameController* gc = TheGameScreen();
  if (gc && GameModeSpriteSelector) GameModeSpriteSelector->SetIndex(gc->gameState.GameModeIndex);
  // Win counts matter as well as moves: at 1 to 0 with an empty board there is still a tournament
  // to continue.
  const bool somethingToContinue = VornGameState::Player1WinCount != 0 || VornGameState::Player2WinCount != 0 ||
                                   (gc && !gc->gameState.MoveList.empty());
  if (ButtonContinue) ButtonContinue->SetActive(somethingToContinue);
  // A half-typed code is dropped whenever the menu is shown again.
  pname.clear();
  RefreshBackground();
}

float MainMenuController::BackgroundX(double secondsSinceMidnight) {
  // The division is done in double and narrowed only at the end. Half a day gives half of
  // PANORAMA_WIDTHS_PER_DAY.
  return static_cast<float>(secondsSinceMidnight / SECONDS_PER_DAY * PANORAMA_WIDTHS_PER_DAY);
}

double MainMenuController::SecondsSinceLocalMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The broken-down local time has whole seconds only; the fraction is added back so the panorama
  // does not move in one-second jumps. 06:30:15.25 gives 21600 + 1800 + 15 + 0.25 = 23415.25. The
  // result follows the clock reading, so on a day when the clocks change it differs from the time
  // really elapsed.
  const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void MainMenuController::RefreshBackground() { RefreshBackgroundAt(SecondsSinceLocalMidnight()); }

// Takes the time as a parameter, so the panorama can be set for a given moment without the system
// clock.
void MainMenuController::RefreshBackgroundAt(double secondsSinceMidnight) {
  if (!BackgroundImage) return;
  Rect uv = WithScreenAspect(BackgroundImage->uvRect());
  // Only x comes from the time; the rest of the rectangle is what WithScreenAspect returned.
  uv.x = BackgroundX(secondsSinceMidnight);
  BackgroundImage->SetUvRect(uv);
}

void MainMenuController::ResumeMenuMusic() {
  MusicManager* music = MusicManager::The;
  // A negative id means that no track has been chosen. The choice is made once and kept, so coming
  // back to the menu resumes the same track; with no tracks to choose from it is 0.
  if (randomMusicAudioID < 0) {
    const int n = music ? static_cast<int>(music->MusicAudioList.size()) : 0;
    randomMusicAudioID = n > 0 ? CommonMath::GetRandomInt(0, n) : 0;
  }
  if (music) music->Resume(randomMusicAudioID);
}

void MainMenuController::ButtonContinue_Clicked() {
  GameController* gc = TheGameScreen();
  if (!gc) {
    Mydebug::LogError("GameState lost. New game created.");
    return;
  }
  // The menu is deactivated directly, since its own Close would open the quit popup.
  gameObject()->SetActive(false);
  // The settings screen, not this menu, is handed over as the caller of the game screen.
  gc->Show(ProgramGlobal::The->SettingsMenu.Get(), nullptr);
  PlayButtonAudio();
  // The menu music rests during the game; ReShow resumes it on return.
  if (MusicManager::The) MusicManager::The->Pause();
}

void MainMenuController::ButtonNewTournament_Clicked() {
  gameObject()->SetActive(false);
  if (AppServices::The && AppServices::The->SettingsMenu) AppServices::The->SettingsMenu->Show(this, nullptr);
  PlayButtonAudio();
}

void MainMenuController::ButtonSound_Clicked() {
  if (OpenWindow(AppServices::The ? AppServices::The->SoundPopup.Get() : nullptr, true, soundPopupReported,
                 "sound popup"))
    PlayButtonAudio();
}

void MainMenuController::ButtonAbout_Clicked() {
  // False opens the about screen as a window of its own rather than as a popup.
  if (OpenWindow(AppServices::The ? AppServices::The->AboutMenu.Get() : nullptr, false, aboutReported, "about screen"))
    PlayButtonAudio();
}

void MainMenuController::ButtonMore_Clicked() {
  if (OpenWindow(AppServices::The ? AppServices::The->MoreMenu.Get() : nullptr, false, moreReported, "\"more\" screen"))
    PlayButtonAudio();
}

void MainMenuController::ButtonQuitGame() {
  PlayButtonAudio();
  if (AppServices::The) AppServices::The->QuitGame();
}

// Each key adds its value to pname, and "C" ends the entry: "1", "2", "C" compares "12" with the
// code. A match flips the debug flag, so entering the code again turns it back. The text is
// cleared after a wrong entry too, and "C" itself is never added to it.
void MainMenuController::ButtonEnter(const std::string& value) {
  if (value == "C") {
    if (pname == tempvar && AppServices::The) AppServices::The->SetIsDebug(!AppServices::The->IsDebug());
    pname.clear();
    return;
  }
  pname += value;
}

void MainMenuController::VisitReferences(ReferenceVisitor& v) {
  EscHandlerWindow::VisitReferences(v);
  v(QuitGamePopup);
  v(GameModeSpriteSelector);
  v(BackgroundImage);
  v(ButtonContinue);
  v(BackgroundFader);
}
