// TurnHost: what the turn state machine asks of the game screen: the game, the clock, the computer's
// search, placing tokens and the pieces of the screen that follow the turn. GameController implements
// it; tests implement it without a scene.
#pragma once

#include "model/FMove.h"

class VornGameState;

class TurnHost {
 public:
  virtual ~TurnHost() = default;

  virtual VornGameState& GameState() = 0;
  // Scaled game time now, and the frame's delta time, in seconds.
  virtual float GameTime() = 0;
  virtual float DeltaTime() = 0;

  // The computer opponent.
  virtual bool IsComputerIdle() = 0;
  // Clears the debug markers and starts the search for the computer's own move in the background.
  virtual void StartComputerSearch() = 0;
  virtual FMove ComputerResultMove() = 0;
  virtual void LogComputerMoveStatistics() = 0;
  // The rule book's end-of-game test on the shown game (brings Winner up to date).
  virtual bool IsEndOfGame() = 0;

  // Plays a move on the board; false when it was refused (the error sound has played).
  virtual bool PlaceToken(FMove move, bool autoScroll) = 0;

  virtual void SetClickEnabled(bool value) = 0;
  virtual void HideSelectedCellRectangle() = 0;
  // Both trophies make room for the clocks.
  virtual void HideTrophyParts() = 0;
  virtual void SetTieOfferShown(bool shown) = 0;
  virtual void ClearRedoMoveList() = 0;
  // Player 1's avatar shows the human picture again after the computer played a turn for them.
  virtual void ShowHumanAvatarOnHUD1() = 0;
  virtual void RefreshHUDs() = 0;
  virtual void RefreshPlayer2TypeButtonImage() = 0;
  virtual void RefreshPlayer12Time() = 0;
  virtual void ShowEndOfGameOver(bool increaseWinnerWinCount) = 0;
};
