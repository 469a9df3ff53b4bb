// GameController: creation, window operations, the turns, placing a token, the clocks, pausing, the
// ways back to the menus and the saved game.
#include <chrono>
#include <stdexcept>
#include <thread>

#include "audio/SoundManager.h"
#include "log/Mydebug.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "screen/Autoscroller.h"
#include "screen/Autozoomer.h"
#include "screen/GameController.h"
#include "screen/TableRail.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "toolkit/tooltip/ToolTipFader.h"
#include "screen/hud/GameOverPopupController.h"
#include "toolkit/common/SpriteSelector.h"
#include "toolkit/fps/FPSController.h"
#include "windows/AppServices.h"

// Runs the game screen frame by frame: Update takes the input, then the turn step, then the
// clocks, and stops as soon as the screen is hidden. The position lives in gameState, the search
// and move checks in AI, and the order of turns in turnStateMachine, which is handed this object
// to work on. A move must be accepted by AI before the board gets a token, a sound and a camera
// move. Closing the screen or going to the main menu passes through PauseGame, which cancels the
// search.
GameController::GameController() = default;

// EnsureNotNull is given object pointers, so a clip is turned into one: this screen if the clip
// exists, null if not. The result tells only whether there is a clip, never which.
const Object* GameController::ClipPresence(const AudioClipPtr& clip) const { return clip ? this : nullptr; }

GameController::~GameController() {
  // The search thread reads the opponent; it must stop before the screen goes.
  if (AI) AI->Cancel();
}

void GameController::Awake() {
  // WinLine, TableScrollReach and SafeMoveHint are not in this list: they may be missing, and the
  // code here tests for them before use.
  EnsureNotNull(TableUI, TableAutoScroller, TableAutoZoomer, GameArea, TableScrollRect, TableTokensFolder,
                DebugTokensFolder, TableRailSliced, TableRailTiled, TableBackground, Grid, CenterSign, TableSkinFolder,
                TokenTemplate, Player1HUD, HUD1HumanOutline, HUD1HumanBackground, HUD1TokenPlaceHolder,
                HUD1HumanTriangle, HUD1PlayerTypeImage, HUD1TimeText, HUD1TrophyParts, HUD1TrophyText,
                HUD1SparkleTrophyEffect, HUD2HumanOutline, HUD2HumanBackground, HUD2ComputerOutline,
                HUD2ComputerBackground, HUD2TokenPlaceHolder, HUD2HumanTriangle, HUD2PlayerAvatarSpriteSelector,
                HUD2ButtonTie, HUD2TimeText, HUD2TrophyParts, HUD2TrophyText, HUD2SparkleTrophyEffect, HUD2CogWheel,
                GameOverPopup, GiveUpPopup, GiveUpPopupWindowFrame, GiveUpPopupTokenTemplatePlaceHolder, ButtonUndo,
                ButtonRedo, ButtonOk, ButtonPlayer2Type, DebugTokenTemplate, AvatarDebugTokenTemplate,
                DebugButtonsOnTheSide, ClipPresence(GameStartedAudio), ClipPresence(TokenPlacedAudio),
                ClipPresence(TokenErrorAudio), FPSController, SelectedCellRectangle, HUD1ButtonGiveUp, HUD2ButtonGiveUp);
  // The HUD tokens are clones of TokenTemplate, so they are made after the template and both
  // placeholders have been through the check above.
  HUD1Token = CloneTokenTemplateInto(HUD1TokenPlaceHolder);
  HUD2Token = CloneTokenTemplateInto(HUD2TokenPlaceHolder);
  if (!AppServices::The) throw std::runtime_error("ERROR-1953");
}

void GameController::Show(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow) {
  EscHandlerWindow::Show(callerWindow, newParentWindow);
  ResetTableUIAndShowGameState();
}

void GameController::Show(EscHandlerWindow* callerWindow) {
  EscHandlerWindow::Show(callerWindow);
  ResetTableUIAndShowGameState();
}

void GameController::ReShow(EscHandlerWindow* closedChildWindow) {
  EscHandlerWindow::ReShow(closedChildWindow);
  // Closing the give-up popup leaves the board as it is.
  if (closedChildWindow != GiveUpPopup.Get()) ResetTableUIAndShowGameState();
}

void GameController::Close() {
  PauseGame();
  // The reach may still be narrowed from the glide to a winning line; without this the next
  // opening would start with that narrowed reach.
  GiveBackScrollReach();
  EscHandlerWindow::Close();
}

void GameController::Update() {
  EscHandlerWindow::HandleUserInputs();
  // The back key, and the menu key in the screen's own input handling, may have closed the screen: a
  // hidden screen runs no turn (no search would start) and no clock.
  if (!IsShown()) return;
  HandleUserInputs();
  if (!IsShown()) return;
  RefreshUIStateMachine();
  DecreaseGameRemainingTimeLeft();
  RefreshPlayer2AICogWheelAnimation();
  // Comes after the turn step, so it sees a game over that was set in this same frame.
  FollowWinningLine();
}

void GameController::StartNewGame() {
  // The old game's search has to end before the state is reset, or its move could be taken for one
  // of the new game.
  if (AI) AI->Cancel();
  gameState.Reset(gameState.TableArraySize);
  RefreshPlayer2TypeButtonImage();
  ResetTableUIAndShowGameState();
  // Both belong to the old game. Left over redo moves could be replayed onto the new board, and a
  // flag still set would make ShowEndOfGameOver treat the new game as counted already, so its win
  // would be lost.
  redoMoveList.clear();
  countedGameReopened = false;
  // StartPlayer is static and outlives the game; ButtonBanner_Clicked calls SetNextStartPlayer
  // before it comes here.
  uiState = VornGameState::StartPlayer == 1 ? UIState::EnteringPlayer1Turn : UIState::EnteringPlayer2Turn;
  HideSelectedCellRectangle();
  // A time limit of 0 means no clock. Only then are the trophies visible from the start; in a
  // timed game ShowEndOfGameOver brings them up.
  const bool noClock = VornGameState::GameTimeLimit == 0;
  if (HUD1TrophyParts) HUD1TrophyParts->SetActive(noClock);
  if (HUD2TrophyParts) HUD2TrophyParts->SetActive(noClock);
  PlayClip(GameStartedAudio);
}

// Enters the move in gameState first and draws it afterwards, so the board shows no token that the
// rules refused. A refused move, or a missing AI, gives the error sound and false, and the view
// stays where it is.
bool GameController::PlaceToken(FMove move, bool autoScroll) {
  if (!AI || !AI->DoMoveWithChecks(gameState, move)) {
    PlayClip(TokenErrorAudio);
    return false;
  }
  CreateTokenInTableTokensFolder(move, true);
  // The token is looked up by its cell, so this works only after the line above has created it.
  if (TokenController* placed = GetTokenAtCell(move.Cell)) placed->PlayPlacing();
  SetLastTokenHighlighAndRemoveOthers();
  PlayClip(TokenPlacedAudio, move.Value == 2 ? PLAYER2_TOKEN_PITCH : 1.0f);
  if (autoScroll) {
    // A zoom still under way would shift the board beneath the scroll and change which cells are
    // in view, so it ends before visibility is tested.
    if (TableAutoZoomer) TableAutoZoomer->Stop();
    if (!IsCellVisibleOnScreen(move.Cell, false, 0.85f)) {
      TokenController* token = GetTokenAtCell(move.Cell);
      if (token && TableAutoScroller)
        TableAutoScroller->StartAutoScrollingTo(token->gameObject(), ScrollingStopCondition::WithinViewPortEdge);
    }
  } else {
    // With the current zoom at 1.0 and 0.8 wanted, the difference of 0.2 starts a glide out; at
    // 0.7 it is -0.1 and nothing happens. The margin of 0.001 keeps rounding from starting a glide
    // to the zoom already reached.
    const float z = GetDesiredZoomForGameStateTokens();
    // Only ever out: a human who zoomed in keeps the view.
    if (TableUI && TableAutoZoomer && CurrentZoom() - z > 0.001f) TableAutoZoomer->StartZoomingTo(z);
  }
  return true;
}

bool GameController::ComputerAIIdleAndMinimumThinkingTimePassed() {
  return turnStateMachine.ComputerAIIdleAndMinimumThinkingTimePassed(*this);
}

void GameController::RefreshUIStateMachine() { turnStateMachine.RefreshUIStateMachine(*this); }

void GameController::DecreaseGameRemainingTimeLeft() { turnStateMachine.DecreaseGameRemainingTimeLeft(*this); }

// The search is cancelled, not suspended, and the display goes back to the system's sleep setting,
// since nobody is playing now.
void GameController::PauseGame() {
  turnStateMachine.PauseTurn();
  if (AI) AI->Cancel();
  SetNeverSleep(false);
}

void GameController::ButtonMainMenu_Clicked() {
  PauseGame();
  // The screen is hidden directly instead of through Close, and is then handed to the main menu as
  // its caller.
  gameObject()->SetActive(false);
  AppServices* root = AppServices::The;
  if (root && root->MainMenu) root->MainMenu->Show(this, nullptr);
  if (root) root->PlayButtonAudio();
}

void GameController::ButtonSettingsMenu_Clicked() {
  Close();
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}

void GameController::LoadGameState() {
  // The path is kept for SaveGameState, which does nothing while it is empty. Loading first
  // therefore keeps a default game from replacing the stored one.
  if (lastGameFullFileName.empty()) lastGameFullFileName = Application::persistentDataPath() + "/LastGame.xml";
  try {
    // Read into a separate object, so a file that fails halfway never reaches gameState: it is
    // replaced only once Load has returned. On an exception a fresh game takes its place, and the
    // volumes are refreshed either way.
    VornGameState loaded;
    loaded.Load(lastGameFullFileName);
    gameState = std::move(loaded);
  } catch (const std::exception& e) {
    gameState = VornGameState();
    Mydebug::LogErrorFormat("Error loading game-state: {0}. New game is created.", std::string(e.what()));
  }
  if (AppServices::The) AppServices::The->RefreshSoundAndMusicVolumeAccordingToSettings();
}

void GameController::SaveGameState() {
  if (!gameObject()) return;
  if (lastGameFullFileName.empty()) return;
  // Brings the winner, the winning line and an expired clock up to date before they are written.
  if (AI) AI->IsEndOfGame(gameState);
  gameState.Save(lastGameFullFileName);
}

float GameController::GameTime() { return Time::time(); }
float GameController::DeltaTime() { return Time::deltaTime(); }
// Without AI the computer counts as idle. With WaitForTheSearchOnAFixedStep set, the call blocks
// in steps of a millisecond until the search is done, so the result arrives in the same frame
// however long the search takes; otherwise it only asks and returns.
bool GameController::IsComputerIdle() {
  if (!AI) return true;
  if (WaitForTheSearchOnAFixedStep)
    while (!AI->IsIdle()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return AI->IsIdle();
}

void GameController::StartComputerSearch() {
  // The debug markers describe the position before this search and would be out of date once its
  // move is placed.
  ClearDebugTokensFolder();
  if (AI) AI->GetMoveAsync(gameState, gameState.ComputerLevel, pruningEnabled);
}

// To be read once IsComputerIdle has returned true; before that the search thread may still be
// working on the result.
FMove GameController::ComputerResultMove() { return AI ? AI->ResultMove : FMove::Empty; }

void GameController::LogComputerMoveStatistics() {
  if (AI) AI->LogGetBestMoveStatistics();
}

// More than a question: AI also updates the winner, the winning line and an expired clock in
// gameState, which SaveGameState relies on. Without AI no game is ever reported as ended.
bool GameController::IsEndOfGame() { return AI && AI->IsEndOfGame(gameState); }

void GameController::HideSelectedCellRectangle() {
  if (SelectedCellRectangle) SelectedCellRectangle->gameObject()->SetActive(false);
  // Off with its frame, or the next frame's activation would restart the hint after its last run.
  if (SafeMoveHint) SafeMoveHint->gameObject()->SetActive(false);
}

void GameController::HideTrophyParts() {
  if (HUD1TrophyParts) HUD1TrophyParts->SetActive(false);
  if (HUD2TrophyParts) HUD2TrophyParts->SetActive(false);
}

void GameController::SetTieOfferShown(bool shown) {
  if (HUD2ButtonTie) HUD2ButtonTie->gameObject()->SetActive(shown);
}

// Takes back the computer avatar that the debug takeover puts on player 1's HUD.
void GameController::ShowHumanAvatarOnHUD1() {
  if (HUD1PlayerTypeImage) HUD1PlayerTypeImage->SetSprite(GetAvatarSpriteFor(PlayerType::Human, 0, 0));
}

void GameController::RefreshPlayer12Time() {
  RefreshPlayer12Time(gameState.Player1TimeLeft, gameState.Player2TimeLeft);
}

// Does nothing without a sound manager or a clip, so callers need not test either.
void GameController::PlayClip(const AudioClipPtr& clip, float pitch) {
  if (SoundManager::The && clip) SoundManager::The->Play(clip, 1, 0, pitch, 0);
}

void GameController::SetNeverSleep(bool neverSleep) {
  Screen::SetSleepTimeout(neverSleep ? SleepTimeout::NeverSleep : SleepTimeout::SystemSetting);
}

// A new reference field has to be added here as well, or visitors won't see it. Objects set while
// running, such as tableSkin and the two cloned HUD tokens, are passed too; the audio clips are
// not.
void GameController::VisitReferences(ReferenceVisitor& v) {
  EscHandlerWindow::VisitReferences(v);
  v(TableUI);
  v(TableAutoScroller);
  v(TableAutoZoomer);
  v(GameArea);
  v(TableScrollRect);
  v(TableScrollReach);
  v(TableTokensFolder);
  v(DebugTokensFolder);
  v(TableRailSliced);
  v(TableRailTiled);
  v(TableBackground);
  v(Grid);
  v(CenterSign);
  v(TableSkinFolder);
  v(tableSkin);
  v(TokenTemplate);
  v(Player1HUD);
  v(HUD1HumanOutline);
  v(HUD1HumanBackground);
  v(HUD1TokenPlaceHolder);
  v(HUD1Token);
  v(HUD1HumanTriangle);
  v(HUD1PlayerTypeImage);
  v(HUD1TimeText);
  v(HUD1TrophyParts);
  v(HUD1TrophyText);
  v(HUD1SparkleTrophyEffect);
  v(HUD2HumanOutline);
  v(HUD2HumanBackground);
  v(HUD2ComputerOutline);
  v(HUD2ComputerBackground);
  v(HUD2TokenPlaceHolder);
  v(HUD2Token);
  v(HUD2HumanTriangle);
  v(HUD2PlayerAvatarSpriteSelector);
  v(HUD2ButtonTie);
  v(HUD2TimeText);
  v(HUD2TrophyParts);
  v(HUD2TrophyText);
  v(HUD2SparkleTrophyEffect);
  v(HUD2CogWheel);
  v(GameOverPopup);
  v(WinLine);
  v(GiveUpPopup);
  v(GiveUpPopupWindowFrame);
  v(GiveUpPopupTokenTemplatePlaceHolder);
  v(ButtonUndo);
  v(ButtonRedo);
  v(ButtonOk);
  v(ButtonPlayer2Type);
  v(DebugTokenTemplate);
  v(AvatarDebugTokenTemplate);
  v(DebugButtonsOnTheSide);
  v(FPSController);
  v(SelectedCellRectangle);
  v(SafeMoveHint);
  v(HUD1ButtonGiveUp);
  v(HUD2ButtonGiveUp);
}
