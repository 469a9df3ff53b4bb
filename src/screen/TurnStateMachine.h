// TurnStateMachine: the game screen's turns. Once per frame it steps the turn state (entering a turn,
// waiting for the human's tap or for the computer's search and its minimum thinking time, the end of
// the game), then runs down the clock of the player to move. A human's tap reaches it through
// triggerHumanPlayerPlacedATokenOnTheTable, set by the tap handling earlier in the same frame.
// GameController holds one and is its TurnHost.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/PlayerType.h"
#include "screen/UIState.h"

class TurnHost;
class VornGameState;

class TurnStateMachine {
 public:
  UIState uiState = UIState::EnteringPlayer1Turn;
  // Earliest game time at which the computer's move may be placed.
  float triggerNextStateAbsoluteTime = 0;
  bool triggerHumanPlayerPlacedATokenOnTheTable = false;
  // A human's turn is played by the computer (debug).
  bool thisHumanPlayerIsReplacedByComputerInThisTurn = false;

  bool ComputerAIIdleAndMinimumThinkingTimePassed(TurnHost& host) const;
  // One step of the turn state machine.
  void RefreshUIStateMachine(TurnHost& host);
  // Runs the clock of the player to move; a clock at zero ends the game.
  void DecreaseGameRemainingTimeLeft(TurnHost& host);
  // PauseGame's part: a running turn starts over when the screen is shown again, and a turn handed to
  // the computer goes back to its player.
  void PauseTurn();

  static UIState EnteringTurnOf(int player) {
    return player == 1 ? UIState::EnteringPlayer1Turn : UIState::EnteringPlayer2Turn;
  }
  // Who moves after the moves on the board: the start player on an empty board, else the other player of
  // the last move.
  static uint8_t ActPlayerAfterMoves(const VornGameState& gameState);
  // The computer offers a tie after its own move at fixed token counts.
  static bool IsTieOffered(PlayerType player2Type, std::size_t moveCount);

 private:
  void EnterTurn(TurnHost& host, int player);
  void EndTurn(TurnHost& host, int player);
};
