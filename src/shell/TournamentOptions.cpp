// TournamentOptions: starting the tournament.
#include "shell/TournamentOptions.h"

#include "model/VornGameState.h"
#include "screen/GameController.h"

void TournamentOptions::StartTournament(GameController& game) const {
  VornGameState& g = game.gameState;
  if (mode && *mode != g.GameModeIndex) g.SetAndApplyGameModeIndex(*mode);
  if (clockSeconds) VornGameState::GameTimeLimit = *clockSeconds;
  if (safeMove) VornGameState::SafeMove = *safeMove;
  g.SetNextStartPlayer();
  g.Reset(size ? *size : g.TableArraySize);
  VornGameState::Player1WinCount = 0;
  VornGameState::Player2WinCount = 0;
}
