// GameController: giving up, the computer's tie offer, and the debug-only undo, redo, OK and player-2
// switch. Undo, redo and the switch pause the game until OK; outside debug mode those four handlers do
// nothing at all.
#include "platform/controls/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "screen/GameController.h"
#include "screen/GiveUpRules.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "screen/TokenLookRule.h"
#include "screen/UndoRules.h"
#include "screen/hud/GameOverPopupController.h"
#include "screen/hud/TokenPlace.h"
#include "windows/AppServices.h"

namespace {
// Without an application root this is false, so the handlers that ask it return before changing
// anything.
bool IsDebugMode() { return AppServices::The && AppServices::The->IsDebug(); }
void PlayButtonSound() {
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}
}  // namespace

// The popup's token is made on the first opening and found again on later ones, as the search
// includes inactive children. The button sound plays even when giving up is not possible and no
// popup opens.
void GameController::ButtonShowGiveUpPopup_Clicked() {
  if (GiveUpRules::CanGiveUp(gameState) && GiveUpPopupTokenTemplatePlaceHolder) {
    GameObject* holder = GiveUpPopupTokenTemplatePlaceHolder;
    TokenController* token = holder->GetComponentInChildren<TokenController>(true);
    if (!token && TokenTemplate) {
      GameObject* copy = GameObject::Instantiate(TokenTemplate->gameObject(), holder);
      copy->SetActive(true);
      token = copy->GetComponent<TokenController>();
      token->AnimateHighlighted = false;
      token->SetHighlighted(true);
      TokenPlace::Centre(*token);
    }
    // Dressed anew at each opening, since the player to move, the swapped sides or the skin may
    // have changed since the token was made.
    if (token && tableSkin) {
      const int look = TokenLookRule::LookOf(gameState.ActPlayer, VornGameState::SwapSides);
      token->SetSprite(tableSkin->TokenSprite(look));
      token->SetColor(tableSkin->TokenColor(look));
    }
    if (GiveUpPopupWindowFrame)
      GiveUpPopupWindowFrame->SetLocalRotation(GiveUpRules::IsPopupUpsideDown(gameState) ? 180.0f : 0.0f);
    if (GiveUpPopup) GiveUpPopup->ShowPopup(this);
  }
  PlayButtonSound();
}

void GameController::ButtonGiveUp_OnGiveUpPopup_Clicked() {
  // The popup leaves the clock running: a game lost on time while it was open is over already and must
  // not be decided (and counted) a second time.
  if (gameState.Winner != VornGameState::NO_WINNER_YET) return;
  gameState.PlayerGivesUpGame(gameState.ActPlayer);
  ShowEndOfGameOver(true);
}

void GameController::ButtonHUD2Tie_Clicked() {
  // The result is set before the end of the game is shown; false is passed because a tie has no
  // winner whose count could go up.
  gameState.Winner = VornGameState::RESULT_TIE;
  ShowEndOfGameOver(false);
  if (HUD2ButtonTie) HUD2ButtonTie->gameObject()->SetActive(false);
  PlayButtonSound();
}

void GameController::ButtonUndo_Clicked() {
  if (!IsDebugMode()) return;
  if (!gameState.MoveList.empty()) {
    // A game decided with a winner was counted; the undo keeps that count.
    if (uiState == UIState::GameOver && (gameState.Winner == 1 || gameState.Winner == 2)) countedGameReopened = true;
    // Set only after the check above, which has to see GameOver still in place.
    uiState = UIState::Paused;
    UndoLastMove();
    UndoRules::RaiseClocksAfterUndo(gameState);
    HideSelectedCellRectangle();
  }
  RefreshHUDs();
  PlayButtonSound();
}

// Takes back one move: the search is cancelled before the game changes under it, and the move goes
// to the front of redoMoveList so that RedoMove replays the latest undone one first.
void GameController::UndoLastMove() {
  if (!AI || gameState.MoveList.empty()) return;
  if (AI->IsRunning()) AI->Cancel();
  // A copy, so it stays valid whatever UndoMove does to MoveList.
  const FMove last = gameState.MoveList.back();
  AI->UndoMove(gameState, last);
  // The player who made the move is to move again: undoing a move of player 2 gives the turn to 2.
  gameState.ActPlayer = last.Value;
  redoMoveList.push_front(last);
  if (TokenController* token = GetTokenAtCell(last.Cell)) {
    // The mark makes GetTokenAtCell and the highlight pass below skip this token even while it is
    // still in the folder.
    token->SetIsBeingDestroyed(true);
    GameObject::Destroy(token->gameObject());
  }
  if (GameOverPopup) GameOverPopup->Hide();
  SetLastTokenHighlighAndRemoveOthers();
  RefreshHUDs();
}

void GameController::ButtonRedo_Clicked() {
  if (!IsDebugMode()) return;
  if (!redoMoveList.empty()) {
    uiState = UIState::Paused;
    RedoMove();
  }
  RefreshHUDs();
  PlayButtonSound();
}

void GameController::RedoMove() {
  if (redoMoveList.empty()) return;
  if (AI && AI->IsRunning()) AI->Cancel();
  // Copied because its Value is still needed after the entry is popped.
  const FMove m = redoMoveList.front();
  PlaceToken(m, true);
  redoMoveList.pop_front();
  // The other player is next: 3 - 1 = 2 and 3 - 2 = 1.
  gameState.ActPlayer = static_cast<uint8_t>(3 - m.Value);
}

void GameController::ButtonOK_Clicked() {
  if (!IsDebugMode()) return;
  // Worked out from the moves first, because the turn entered below depends on it.
  gameState.ActPlayer = TurnStateMachine::ActPlayerAfterMoves(gameState);
  if (AI && AI->IsEndOfGame(gameState)) {
    ShowEndOfGameOver(false);
  } else {
    uiState = TurnStateMachine::EnteringTurnOf(gameState.ActPlayer);
  }
  RefreshHUDs();
  PlayButtonSound();
}

void GameController::ButtonPlayer2Type_Clicked() {
  if (!IsDebugMode()) return;
  // The remainder wraps round: with three modes, index 2 is followed by 0.
  gameState.SetAndApplyGameModeIndex((gameState.GameModeIndex + 1) % VornGameState::GameModeListCount());
  RefreshPlayer2TypeButtonImage();
  uiState = UIState::Paused;
  RefreshHUDs();
}
