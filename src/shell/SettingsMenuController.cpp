// SettingsMenuController: the two uses, the handlers, the refresh in its order, the skin preview, and
// applying or starting with the chosen options.
#include "shell/SettingsMenuController.h"

#include <algorithm>

#include "audio/MusicManager.h"
#include "log/Mydebug.h"
#include "model/VornGameState.h"
#include "platform/app/Screen.h"
#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "screen/GameController.h"
#include "screen/TableRail.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "shell/MenuSupport.h"
#include "shell/ProgramGlobal.h"
#include "toolkit/common/CommonMath.h"
#include "toolkit/common/DurationStringCache.h"
#include "toolkit/common/SpriteSelector.h"
#include "toolkit/controls/DistinctSlider.h"
#include "toolkit/controls/ToggleSwitch.h"

namespace {

// Sets the flag for the lifetime of the guard and puts back what was there, so refreshes may nest.
class Suppress {
 public:
  // The earlier value is restored rather than false: a guard made while the flag is already true
  // leaves it true, and only the outermost one clears it. The flag is held by reference and must
  // outlive the guard.
  explicit Suppress(bool& flag) : flag(flag), was(flag) { flag = true; }
  ~Suppress() { flag = was; }
  // A copy would write the old value back a second time, at the end of its own life.
  Suppress(const Suppress&) = delete;
  Suppress& operator=(const Suppress&) = delete;

 private:
  bool& flag;
  bool was;
};

}  // namespace

using namespace MenuSupport;

// The pointer leads into the game screen's own state, not to a copy, so writes through it change
// the running game.
VornGameState* SettingsMenuController::CurrentGame() {
  GameController* gc = TheGameScreen();
  return gc ? &gc->gameState : nullptr;
}

std::string SettingsMenuController::TimeLimitLabel(int seconds) {
  return seconds == 0 ? std::string("off") : DurationStringCache::ToString(seconds);
}

std::string SettingsMenuController::TableSizeLabel(int size) {
  const std::string n = std::to_string(size);
  // The two bytes are the multiplication sign in UTF-8, escaped so that the label does not depend
  // on the encoding of the source file.
  return n + "\xC3\x97" + n;
}

void SettingsMenuController::Awake() {
  EnsureNotNull(BackgroundImage, TitleText, ButtonStart, ButtonBack, TableSkinFolder, TableSizeSlider, TableSizeText,
                GameTimeLimitSlider, GameTimeLimitText, SafeMoveToggleSwitch, StartPlayerModeDropDown,
                GameModeControls, GameModeSpriteSelector, GameModeText, SkinSlider, SkinIndexText, SkinRailSliced,
                SkinRailTiled, SkinBackground, SkinGrid, TokenTemplate, SkinToken1PlaceHolder, SkinToken2PlaceHolder,
                CheckboxShowDebugControls);
  // The clones stay in these fields and RefreshSkinControls dresses them for each skin. A missing
  // template or placeholder leaves a null here, which that refresh skips.
  SkinToken1 = ClonePreviewToken(SkinToken1PlaceHolder, "SkinToken1(Cloned)");
  SkinToken2 = ClonePreviewToken(SkinToken2PlaceHolder, "SkinToken2(Cloned)");
}

TokenController* SettingsMenuController::ClonePreviewToken(GameObject* placeHolder, const char* name) {
  if (!TokenTemplate || !placeHolder) return nullptr;
  GameObject* copy = GameObject::Instantiate(TokenTemplate->gameObject(), placeHolder);
  copy->SetName(name);
  // Switched on explicitly, so the copy shows whatever state the template was left in.
  copy->SetActive(true);
  return copy->GetComponent<TokenController>();
}

// ---- Window operations ----

void SettingsMenuController::Show(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow) {
  EscHandlerWindow::Show(callerWindow, newParentWindow);
  // Must be set before RefreshUI, which takes the title, the visible button and the game mode
  // controls from it.
  showAsSettings = false;
  RefreshUI();
}

void SettingsMenuController::ReShow(EscHandlerWindow* closedChildWindow) {
  EscHandlerWindow::ReShow(closedChildWindow);
  // Only a return from the game screen reloads the options from the game. When another window
  // closes, such as a popup over this one, just the skin and mode displays are redrawn from the
  // temporary copies, so choices not yet applied survive.
  if (closedChildWindow && closedChildWindow == TheGameScreen()) {
    showAsSettings = !VornGameState::IsTournamentEnded();
    RefreshUI();
    ShowPopupsIfNeeded();
  } else {
    RefreshSkinControls();
    RefreshGameMode();
  }
}

// The temporary copies are not cleared here; the next Show overwrites them through RefreshUI.
void SettingsMenuController::Close() {
  EscHandlerWindow::Close();
  if (AppServices::The && AppServices::The->MainMenu) AppServices::The->MainMenu->Show(this, nullptr);
}

bool SettingsMenuController::StartPlayerListOpen() const {
  return StartPlayerModeDropDown && StartPlayerModeDropDown->IsExpanded();
}

void SettingsMenuController::Update() {
  // Both tests are needed. Say the list is open at the end of frame 10 and the back key closes it
  // early in frame 11: StartPlayerListOpen is already false, but listWasOpen still holds true and
  // the window ignores the key. From frame 12 the key reaches the window again.
  if (listWasOpen || StartPlayerListOpen()) return;
  EscHandlerWindow::Update();
}

// Recorded after Update, so that Update still sees the state of the previous frame.
void SettingsMenuController::LateUpdate() { listWasOpen = StartPlayerListOpen(); }

// ---- Handlers ----

void SettingsMenuController::ButtonStart_Clicked() { StartNewGame(); }

void SettingsMenuController::ButtonApplyAndBack_Clicked() {
  GameController* gc = TheGameScreen();
  if (gc) {
    // Applied before the game screen is shown, so it comes up with the new options. Unlike
    // StartNewGame, this path leaves the win counts alone and picks no new start player.
    ApplySettingsTo(gc->gameState);
    gc->Show(this);
  }
  PlayButtonAudio();
}

void SettingsMenuController::TableSizeSlider_ValueChanged(float /*indexValue*/) {
  // RefreshUI sets the controls from code with this flag raised; without the test, such a change
  // would be taken for a user's choice and play the button sound. The other ValueChanged handlers
  // begin the same way.
  if (_disable_ValueChanged_functions) return;
  // The argument is ignored: the board size is the slider's selected distinct value.
  if (TableSizeSlider) tempTableArraySize = static_cast<int32_t>(TableSizeSlider->SelectedDistinctValue());
  RefreshTableSizeText();
  PlayButtonAudio();
}

void SettingsMenuController::GameTimeLimitSlider_ValueChanged(float /*indexValue*/) {
  if (_disable_ValueChanged_functions) return;
  if (GameTimeLimitSlider) tempGameTimeLimit = static_cast<int32_t>(GameTimeLimitSlider->SelectedDistinctValue());
  RefreshGameTimeLimitText();
  PlayButtonAudio();
}

void SettingsMenuController::SafeMoveToggleSwitch_OnValueChanged(bool /*value*/) {
  if (_disable_ValueChanged_functions) return;
  if (SafeMoveToggleSwitch) tempSafeMove = SafeMoveToggleSwitch->isOn();
  PlayButtonAudio();
}

void SettingsMenuController::StartPlayerModeDropDown_ValueChanged(int value) {
  if (_disable_ValueChanged_functions) return;
  // List rows count from 0 and the stored modes from 1, so row 0 becomes mode 1. RefreshUI
  // subtracts the 1 again.
  tempStartPlayerMode = value + 1;
  PlayButtonAudio();
}

void SettingsMenuController::ButtonLeft_Clicked() {
  // The choice stops at either end instead of wrapping: left at index 0 stays at 0, and right
  // stays at the last mode.
  tempGameModeIndex = std::max(0, tempGameModeIndex - 1);
  RefreshGameMode();
  PlayButtonAudio();
}

void SettingsMenuController::ButtonRight_Clicked() {
  tempGameModeIndex = std::min(VornGameState::GameModeListCount() - 1, tempGameModeIndex + 1);
  RefreshGameMode();
  PlayButtonAudio();
}

void SettingsMenuController::SkinSlider_ValueChanged(float value) {
  if (_disable_ValueChanged_functions) return;
  tempSkinIndex = static_cast<int32_t>(value);
  RefreshSkinControls();
  PlayButtonAudio();
}

void SettingsMenuController::ButtonSwapSides_Clicked() {
  VornGameState::SwapSides = !VornGameState::SwapSides;
  // The preview reads SwapSides directly, so the flag has to be flipped before this redraw.
  RefreshSkinControls();
  PlayButtonAudio();
}

void SettingsMenuController::CheckboxShowDebugControls_ValueChanged(bool /*value*/) {
  if (_disable_ValueChanged_functions) return;
  if (AppServices::The && CheckboxShowDebugControls) AppServices::The->SetIsDebug(CheckboxShowDebugControls->isOn());
}

// ---- Refresh ----

void SettingsMenuController::RefreshTableSizeText() {
  if (!TableSizeText) return;
  TableSizeText->SetText(TableSizeLabel(tempTableArraySize));
  if (SkinIndexText) TableSizeText->SetColor(SkinIndexText->color());
}

void SettingsMenuController::RefreshGameTimeLimitText() {
  if (GameTimeLimitText) GameTimeLimitText->SetText(TimeLimitLabel(tempGameTimeLimit));
}

// Reloads each temporary copy from the game, dropping choices not applied. Each copy is set first
// and its control then follows it under a guard, so the control's handler does nothing.
void SettingsMenuController::RefreshUI() {
  VornGameState* game = CurrentGame();
  if (TitleText) TitleText->SetText(showAsSettings ? "settings" : "new tournament");

  tempGameTimeLimit = VornGameState::GameTimeLimit;
  if (GameTimeLimitSlider) {
    Suppress quiet(_disable_ValueChanged_functions);
    GameTimeLimitSlider->SetSelectedDistinctValue(static_cast<float>(tempGameTimeLimit));
  }
  // Called directly because the guarded slider change does not update the text through its
  // handler.
  RefreshGameTimeLimitText();

  const std::vector<float>* sizes = TableSizeSlider ? &TableSizeSlider->DistinctValueList : nullptr;
  // Without a game screen the first size on the slider is taken, and with no sizes listed the
  // previous copy stays, which is 5 at the start.
  tempTableArraySize = game ? game->TableArraySize
                            : (sizes && !sizes->empty() ? static_cast<int32_t>(sizes->front()) : tempTableArraySize);
  if (TableSizeSlider) {
    Suppress quiet(_disable_ValueChanged_functions);
    TableSizeSlider->SetSelectedDistinctValue(static_cast<float>(tempTableArraySize));
  }
  RefreshTableSizeText();

  tempSafeMove = VornGameState::SafeMove;
  if (SafeMoveToggleSwitch) {
    Suppress quiet(_disable_ValueChanged_functions);
    SafeMoveToggleSwitch->Set(tempSafeMove);
  }

  tempSkinIndex = VornGameState::SkinIndex;
  RefreshSkinControls();

  tempStartPlayerMode = static_cast<int32_t>(VornGameState::StartPlayerMode);
  if (StartPlayerModeDropDown) {
    Suppress quiet(_disable_ValueChanged_functions);
    StartPlayerModeDropDown->SetValue(tempStartPlayerMode - 1);
  }

  if (GameModeControls) GameModeControls->SetActive(!showAsSettings);
  tempGameModeIndex = game ? game->GameModeIndex : 0;
  RefreshGameMode();

  if (ButtonStart) ButtonStart->gameObject()->SetActive(!showAsSettings);
  if (ButtonBack) ButtonBack->gameObject()->SetActive(showAsSettings);

  const bool debug = AppServices::The && AppServices::The->IsDebug();
  if (CheckboxShowDebugControls) {
    {
      Suppress quiet(_disable_ValueChanged_functions);
      CheckboxShowDebugControls->SetIsOn(debug);
    }
    // The box shows only while debug mode is on, so it serves to switch the mode off; switching it
    // on goes through the code tapped in the main menu.
    CheckboxShowDebugControls->gameObject()->SetActive(debug);
  }
  RefreshBackground();
}

void SettingsMenuController::RefreshGameMode() {
  if (GameModeSpriteSelector) GameModeSpriteSelector->SetIndex(tempGameModeIndex);
  if (GameModeText) GameModeText->SetText(VornGameState::GetGameModeName(tempGameModeIndex));
}

void SettingsMenuController::RefreshSkinControls() {
  if (!TableSkinFolder || !TableSkinFolder->GetComponentInChildren<TableSkin>(true)) {
    Mydebug::LogError("No table skins found.");
    return;
  }
  const int n = TableSkinFolder->childCount();
  // An index past the last skin is pulled back before GetChild uses it: with 4 skins, 7 becomes 3
  // and the label reads "#4". The corrected index stays in the copy, so applying stores it.
  tempSkinIndex = std::clamp(tempSkinIndex, 0, n - 1);
  if (SkinSlider) {
    // One guard covers both calls, since changing the maximum may itself move the slider. The
    // maximum goes first so that the value is set against the new range.
    Suppress quiet(_disable_ValueChanged_functions);
    SkinSlider->SetMaxValue(static_cast<float>(n - 1));
    SkinSlider->SetValue(static_cast<float>(tempSkinIndex));
  }
  if (SkinIndexText) SkinIndexText->SetText("#" + std::to_string(tempSkinIndex + 1));

  const TableSkin* skin = TableSkinFolder->GetChild(tempSkinIndex)->GetComponent<TableSkin>();
  if (!skin) return;
  if (SkinRailSliced) {
    SkinRailSliced->SetSprite(skin->RailSlicedSprite);
    SkinRailSliced->SetColor(skin->RailSlicedColor);
  }
  if (SkinRailTiled) {
    SkinRailTiled->SetTexture(skin->RailTiledTexture);
    SkinRailTiled->SetColor(skin->RailTiledColor);
  }
  if (SkinBackground) {
    SkinBackground->SetTexture(skin->BackgroundTexture);
    SkinBackground->SetColor(skin->BackgroundColor);
    // The texture rectangle counts tile copies: a preview 300 wide with a tile size of 100 shows 3
    // across. A tile size of 0 keeps the present rectangle and avoids a division by zero.
    if (const float tile = skin->BackgroundTileSize; tile > 0)
      SkinBackground->SetUvRect({0, 0, SkinPreviewSize.x / tile, SkinPreviewSize.y / tile});
  }
  if (SkinGrid) {
    SkinGrid->SetTexture(skin->GridTexture);
    SkinGrid->SetColor(skin->GridColor);
  }
  const bool swap = VornGameState::SwapSides;
  // Gives a preview token the look of player 1 or 2 in this skin, unhighlighted whatever state the
  // template had.
  auto look = [skin](TokenController* token, int player) {
    if (!token) return;
    token->SetSprite(skin->TokenSprite(player));
    token->SetColor(skin->TokenColor(player));
    token->SetHighlightColor(skin->TokenHighlightColor(player));
    token->SetHighlighted(false);
  };
  look(SkinToken1, swap ? 2 : 1);
  look(SkinToken2, swap ? 1 : 2);
}

void SettingsMenuController::RefreshBackground() {
  if (!BackgroundImage) return;
  // The height is kept and the width computed afresh from it, so repeated calls do not drift: a
  // height of 1 on a 1080 by 1920 screen gives a width of 0.5625 each time.
  BackgroundImage->SetUvRect(WithScreenAspect(BackgroundImage->uvRect()));
}

// ---- Apply and start ----

void SettingsMenuController::ApplySettingsTo(VornGameState& gameState) {
  // A board too small for the tokens already placed is refused and the game keeps its size.
  if (gameState.TableArraySize != tempTableArraySize) gameState.Resize(tempTableArraySize);
  // The clocks are refilled only when the limit really changes; otherwise opening the settings and
  // going back would hand both players their full time again. Going from 300 to 600 seconds gives
  // each player 600, however much was left.
  if (VornGameState::GameTimeLimit != tempGameTimeLimit) {
    VornGameState::GameTimeLimit = tempGameTimeLimit;
    gameState.Player1TimeLeft = static_cast<float>(tempGameTimeLimit);
    gameState.Player2TimeLeft = static_cast<float>(tempGameTimeLimit);
  }
  VornGameState::SafeMove = tempSafeMove;
  VornGameState::StartPlayerMode = static_cast<StartPlayerModes>(tempStartPlayerMode);
  VornGameState::SkinIndex = tempSkinIndex;
}

void SettingsMenuController::StartNewGame() {
  GameController* gc = TheGameScreen();
  // Nothing has been changed yet at this point, so the window stays open with its choices.
  if (!gc) {
    Mydebug::LogError("GameState lost. New game created.");
    return;
  }
  VornGameState& game = gc->gameState;
  // The mode comes before the single options, so the values chosen on this screen have the last
  // word over anything the mode sets.
  if (tempGameModeIndex != game.GameModeIndex) game.SetAndApplyGameModeIndex(tempGameModeIndex);
  VornGameState::GameTimeLimit = tempGameTimeLimit;
  VornGameState::SafeMove = tempSafeMove;
  VornGameState::StartPlayerMode = static_cast<StartPlayerModes>(tempStartPlayerMode);
  // The start-player rule must already be stored, as the next start player is picked under it.
  game.SetNextStartPlayer();
  game.Reset(tempTableArraySize);
  VornGameState::SkinIndex = tempSkinIndex;
  // Hidden directly rather than through Close, which would bring up the main menu.
  gameObject()->SetActive(false);
  if (MusicManager::The) MusicManager::The->Pause();
  VornGameState::Player1WinCount = 0;
  VornGameState::Player2WinCount = 0;
  // This window is passed as the caller; when the game screen closes back to it, ReShow decides
  // between settings and a new tournament.
  gc->Show(this, nullptr);
}

// The rating request goes first: with no press yet, unlocked index 4 still gives RateApp. After
// one press, index 4 gives ShareApp and index 5 asks for the rating once more; after two, index 5
// gives None.
SettingsMenuController::PopupChoice SettingsMenuController::ChoosePopup(bool tournamentEnded, int winner,
                                                                        int pressedRateApp, int gameModeIndexUnlocked) {
  if (!tournamentEnded || winner != 1) return PopupChoice::None;
  if (pressedRateApp == 0 || (pressedRateApp == 1 && gameModeIndexUnlocked == 5)) return PopupChoice::RateApp;
  if (gameModeIndexUnlocked == 4) return PopupChoice::ShareApp;
  return PopupChoice::None;
}

void SettingsMenuController::ShowPopupsIfNeeded() {
  const VornGameState* game = CurrentGame();
  AppServices* root = AppServices::The;
  if (!game || !root) return;
  EscHandlerWindow* popup = nullptr;
  switch (ChoosePopup(VornGameState::IsTournamentEnded(), game->Winner, VornGameState::PressedRateApp,
                      game->GameModeIndexUnlocked)) {
    case PopupChoice::RateApp:
      popup = root->RateAppPopup.Get();
      break;
    case PopupChoice::ShareApp:
      popup = root->ShareAppPopup.Get();
      break;
    case PopupChoice::None:
      break;
  }
  // A popup that is not set in the root leaves the pointer null, and then nothing opens.
  if (popup) popup->ShowPopup(this);
}

// Each Ref field of the class is passed on, the two tokens cloned in Awake included; a Ref added
// to the class belongs in this list too.
void SettingsMenuController::VisitReferences(ReferenceVisitor& v) {
  EscHandlerWindow::VisitReferences(v);
  v(BackgroundImage);
  v(TitleText);
  v(ButtonStart);
  v(ButtonBack);
  v(TableSkinFolder);
  v(TableSizeSlider);
  v(TableSizeText);
  v(GameTimeLimitSlider);
  v(GameTimeLimitText);
  v(SafeMoveToggleSwitch);
  v(StartPlayerModeDropDown);
  v(GameModeControls);
  v(GameModeSpriteSelector);
  v(GameModeText);
  v(SkinSlider);
  v(SkinIndexText);
  v(SkinRailSliced);
  v(SkinRailTiled);
  v(SkinBackground);
  v(SkinGrid);
  v(TokenTemplate);
  v(SkinToken1PlaceHolder);
  v(SkinToken2PlaceHolder);
  v(SkinToken1);
  v(SkinToken2);
  v(CheckboxShowDebugControls);
}
