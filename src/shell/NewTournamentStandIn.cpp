// NewTournamentStandIn: a new tournament when the game screen closes over a finished one.
#include "shell/NewTournamentStandIn.h"

#include "audio/MusicManager.h"
#include "model/VornGameState.h"
#include "screen/GameController.h"
#include "shell/TournamentOptions.h"

namespace NewTournamentStandIn {

bool StartNewTournamentIfEnded(GameController& game) {
  if (!VornGameState::IsTournamentEnded()) return false;
  // No option given: mode, clock, safe move, start-player rule, skin and board size stay as they are.
  TournamentOptions().StartTournament(game);
  if (MusicManager::The) MusicManager::The->Pause();
  return true;
}

void ReturnToGameScreen(GameController& game) {
  StartNewTournamentIfEnded(game);
  game.Show(nullptr);
}

}  // namespace NewTournamentStandIn
