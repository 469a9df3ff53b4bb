// UIState: the game screen's turn state (GameController's uiState).
#pragma once

#include <cstdint>

enum class UIState : int32_t {
  EnteringPlayer1Turn = 0,
  Player1Turn = 1,
  EnteringPlayer2Turn = 2,
  Player2Turn = 3,
  EnteringGameOver = 4,
  GameOver = 5,
  Paused = 6,
};
