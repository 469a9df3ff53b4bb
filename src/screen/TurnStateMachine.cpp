// TurnStateMachine: turn steps and the clock run-down.
#include "screen/TurnStateMachine.h"

#include <algorithm>

#include "ai/VornAI.h"
#include "model/VornGameState.h"
#include "screen/ThinkingTime.h"
#include "screen/TurnHost.h"

namespace {
// A time limit of 0 means a game without clocks.
bool ClockOn() { return VornGameState::GameTimeLimit != 0; }
}  // namespace

bool TurnStateMachine::ComputerAIIdleAndMinimumThinkingTimePassed(TurnHost& host) const {
  return host.GameTime() >= triggerNextStateAbsoluteTime && host.IsComputerIdle();
}

// Handles one state per call, so a turn is entered in one step and can end in a later one at the
// earliest. PlaceToken is called here only for the computer's moves; for a human's token the
// trigger just ends the turn.
void TurnStateMachine::RefreshUIStateMachine(TurnHost& host) {
  VornGameState& g = host.GameState();
  const bool computer2 = g.Player2Type == PlayerType::Computer;
  // Judged before the switch, so a search started by EnterTurn in this step is first asked for its
  // result in the next one.
  const bool ready = ComputerAIIdleAndMinimumThinkingTimePassed(host);
  switch (uiState) {
    case UIState::EnteringPlayer1Turn:
      EnterTurn(host, 1);
      break;
    case UIState::Player1Turn:
      if (thisHumanPlayerIsReplacedByComputerInThisTurn && (triggerHumanPlayerPlacedATokenOnTheTable || ready)) {
        host.PlaceToken(host.ComputerResultMove(), true);
        thisHumanPlayerIsReplacedByComputerInThisTurn = false;
        host.ShowHumanAvatarOnHUD1();
        host.LogComputerMoveStatistics();
      } else if (!triggerHumanPlayerPlacedATokenOnTheTable) {
        break;
      }
      EndTurn(host, 1);
      break;
    case UIState::EnteringPlayer2Turn:
      EnterTurn(host, 2);
      break;
    case UIState::Player2Turn:
      if (computer2 || thisHumanPlayerIsReplacedByComputerInThisTurn) {
        if (!ready) break;
        host.PlaceToken(host.ComputerResultMove(), true);
        if (thisHumanPlayerIsReplacedByComputerInThisTurn) {
          // The replacement lasts for one turn; left set, it would also take the player's next
          // turn.
          thisHumanPlayerIsReplacedByComputerInThisTurn = false;
          host.RefreshPlayer2TypeButtonImage();
          host.LogComputerMoveStatistics();
        }
      } else if (!triggerHumanPlayerPlacedATokenOnTheTable) {
        break;
      }
      EndTurn(host, 2);
      break;
    case UIState::EnteringGameOver:
      // No method of this class moves on to GameOver. ShowEndOfGameOver has to change uiState, or
      // the next step would call it again and raise the win count once more.
      host.ShowEndOfGameOver(true);
      break;
    case UIState::GameOver:
    case UIState::Paused:
      host.SetClickEnabled(false);
      break;
  }
}

void TurnStateMachine::EnterTurn(TurnHost& host, int player) {
  VornGameState& g = host.GameState();
  const bool human2 = g.Player2Type == PlayerType::Human;
  host.HideSelectedCellRectangle();
  if (player == 2) {
    // An offer made at the end of player 2's turn stays up during player 1's turn and is withdrawn
    // here.
    host.SetTieOfferShown(false);
    host.ClearRedoMoveList();
  }
  g.ActPlayer = static_cast<uint8_t>(player);
  host.SetClickEnabled(player == 1 || human2);
  uiState = player == 1 ? UIState::Player1Turn : UIState::Player2Turn;
  if (ClockOn()) host.HideTrophyParts();
  host.RefreshHUDs();
  if (player == 1) {
    host.RefreshPlayer2TypeButtonImage();
  } else if (!human2 && g.Winner == VornGameState::NO_WINNER_YET) {
    host.StartComputerSearch();
    // Counted from the start of the search: begun at 100 s with a wait of 1.5 s, the move is
    // placed at 101.5 s at the earliest, however soon the search is done.
    triggerNextStateAbsoluteTime =
        host.GameTime() + ThinkingTime::MinimumWait(ClockOn(), g.Player2TimeLeft, !g.MoveList.empty());
    host.RefreshPlayer2TypeButtonImage();
  }
}

void TurnStateMachine::EndTurn(TurnHost& host, int player) {
  VornGameState& g = host.GameState();
  // Cleared before either way out; a trigger left set would end the next human turn without a
  // move.
  triggerHumanPlayerPlacedATokenOnTheTable = false;
  host.HideSelectedCellRectangle();
  // IsEndOfGame has to run first, since it brings the Winner read after it up to date.
  if (host.IsEndOfGame() && g.Winner != VornGameState::NO_WINNER_YET) {
    uiState = UIState::EnteringGameOver;
    return;
  }
  host.SetClickEnabled(false);
  // 3 - player swaps 1 and 2. Taps stay off until EnterTurn decides about them in the next step.
  uiState = EnteringTurnOf(3 - player);
  host.RefreshHUDs();
  if (player == 2 && IsTieOffered(g.Player2Type, g.MoveList.size())) host.SetTieOfferShown(true);
}

void TurnStateMachine::DecreaseGameRemainingTimeLeft(TurnHost& host) {
  if (!ClockOn()) return;
  VornGameState& g = host.GameState();
  // Once the board has decided the game (EnteringGameOver) the clock stands still: a clock running out
  // in the same frame as a winning move must not hand the win to the other player.
  const bool running = uiState != UIState::GameOver && uiState != UIState::Paused && uiState != UIState::EnteringGameOver;
  if (running) {
    // A reference, so the new time lands in the game state itself. The clamp stops it at zero:
    // 0.01 s left minus a 0.016 s frame gives 0.
    float& left = g.ActPlayer == 1 ? g.Player1TimeLeft : g.Player2TimeLeft;
    left = std::max(0.0f, left - host.DeltaTime());
    if (g.IsTimeIsUp(3)) {
      // Player 1's clock is asked first, so player 2 wins if both are at zero.
      g.Winner = g.IsTimeIsUp(1) ? 2 : 1;
      host.ShowEndOfGameOver(true);
      host.RefreshHUDs();
    }
  }
  host.RefreshPlayer12Time();
}

// Going back to the entering state makes EnterTurn run again, which sets the taps anew and, for
// the computer as player 2, starts a fresh search with a fresh minimum wait. Other states are left
// alone.
void TurnStateMachine::PauseTurn() {
  if (uiState == UIState::Player1Turn) uiState = UIState::EnteringPlayer1Turn;
  if (uiState == UIState::Player2Turn) uiState = UIState::EnteringPlayer2Turn;
  thisHumanPlayerIsReplacedByComputerInThisTurn = false;
}

uint8_t TurnStateMachine::ActPlayerAfterMoves(const VornGameState& gameState) {
  if (gameState.MoveList.empty()) return VornGameState::StartPlayer;
  // After a move of player 2 this gives 3 - 2 = 1.
  return static_cast<uint8_t>(3 - gameState.MoveList.back().Value);
}

bool TurnStateMachine::IsTieOffered(PlayerType player2Type, std::size_t moveCount) {
  if (player2Type != PlayerType::Computer) return false;
  const auto& counts = VornAI::OFFER_TIE_AT_TOKEN_NUMBER;
  // The count has to match an entry exactly; passing one without meeting it offers nothing.
  return std::find(counts.begin(), counts.end(), static_cast<int>(moveCount)) != counts.end();
}
