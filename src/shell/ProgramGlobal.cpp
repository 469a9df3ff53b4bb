// ProgramGlobal: start-up, the button sound, volumes, canvas fit and the application's life cycle.
#include "shell/ProgramGlobal.h"

#include <algorithm>
#include <cmath>

#include "audio/MusicManager.h"
#include "log/Mydebug.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "screen/GameController.h"
#include "shell/MainMenuController.h"
#include "shell/SettingsMenuController.h"
#include "windows/EscHandlerWindow.h"

ProgramGlobal::~ProgramGlobal() {
  if (The == this) The = nullptr;
}

bool ProgramGlobal::IsIOS() { return Application::platform() == RuntimePlatform::Apple; }
bool ProgramGlobal::IsAndroid() { return Application::platform() == RuntimePlatform::Android; }
bool ProgramGlobal::IsOtherPlatform() { return !IsIOS() && !IsAndroid(); }

float ProgramGlobal::MatchWeightFor(int screenWidth, int screenHeight) {
  if (screenHeight <= 0) return 1;
  return static_cast<float>(screenWidth) / static_cast<float>(screenHeight) >= FIT_HEIGHT_ASPECT ? 1.0f : 0.0f;
}

MainMenuController* ProgramGlobal::TheMainMenu() const { return dynamic_cast<MainMenuController*>(MainMenu.Get()); }

SettingsMenuController* ProgramGlobal::TheSettingsMenu() const {
  return dynamic_cast<SettingsMenuController*>(SettingsMenu.Get());
}

void ProgramGlobal::HandleAspectRatio() {
  CanvasScaler* scaler = GetComponent<CanvasScaler>();
  if (!scaler) return;
  const float weight = MatchWeightFor(Screen::width(), Screen::height());
  if (std::fabs(scaler->matchWidthOrHeight() - weight) >= CHANGE_THRESHOLD) scaler->SetMatchWidthOrHeight(weight);
}

void ProgramGlobal::RefreshLocalToWorldFactor() {
  const float old = LocalToWorldFactor;
  if (Canvas* canvas = gameObject()->GetComponentInParent<Canvas>()) LocalToWorldFactor = canvas->scaleFactor();
  if (std::fabs(LocalToWorldFactor - old) >= CHANGE_THRESHOLD) OnLocalToWorldFactorChanged.Invoke();
}

void ProgramGlobal::RefreshPixelDragThreshold() {
  if (EventSystem* events = EventSystem::current()) events->SetPixelDragThreshold(DragThresholdFor(Screen::height()));
}

void ProgramGlobal::SaveGame() {
  if (GameController) GameController->SaveGameState();
}

void ProgramGlobal::QuitGame() {
  SaveGame();
  if (MusicManager::The) MusicManager::The->Stop();
  Application::Quit();
}

void ProgramGlobal::Awake() {
  // The about and "more" screens join this check (between the menus and the game screen) once they are
  // built; until then their buttons say so in the log.
  EnsureNotNull(MainMenu, SettingsMenu, GameController);
  if (The) Mydebug::LogError("More ProgramGlobal exist!");
  The = this;
  RegisterServices();
  SetInactive(MainMenu, SettingsMenu, GameController, AboutMenu, MoreMenu, RateAppPopup, ShareAppPopup, SoundPopup);
  HandleAspectRatio();
  // The canvas may have taken its size before this woke, so the first size is taken up here as well.
  RefreshLocalToWorldFactor();
  RefreshPixelDragThreshold();
  if (!Application::isEditor()) SetIsDebug(false);
  if (GameController) GameController->LoadGameState();
  if (MainMenu) MainMenu->Show(nullptr, nullptr);
}

void ProgramGlobal::OnRectTransformDimensionsChange() {
  HandleAspectRatio();
  RefreshLocalToWorldFactor();
  RefreshPixelDragThreshold();
}

// Whatever window is shown: a code half typed before the switch is forgotten.
void ProgramGlobal::OnApplicationFocus(bool /*hasFocus*/) {
  if (MainMenuController* menu = TheMainMenu()) menu->RefreshUI();
}

void ProgramGlobal::OnApplicationPause(bool paused) {
  // Sent to the background: the system may end the program without another word.
  if (paused) {
    SaveGame();
  } else if (MainMenuController* menu = TheMainMenu()) {
    menu->RefreshUI();
  }
}

void ProgramGlobal::VisitReferences(ReferenceVisitor& v) {
  AppServices::VisitReferences(v);
  v(GameController);
}
