// GiveUpRules: the give-up popup's conditions.
#include "screen/GiveUpRules.h"

#include "model/VornGameState.h"

// The turn must be 1 or 2; any other value refuses, as does a computer's turn.
bool GiveUpRules::CanGiveUp(const VornGameState& g) {
  const bool human2 = g.Player2Type == PlayerType::Human;
  return g.Winner == VornGameState::NO_WINNER_YET && (g.ActPlayer == 1 || (g.ActPlayer == 2 && human2));
}

bool GiveUpRules::IsFlagInteractable(const VornGameState& g, int player) {
  return g.ActPlayer == player && CanGiveUp(g);
}

// Says nothing about whether giving up is allowed; that is CanGiveUp's part.
bool GiveUpRules::IsPopupUpsideDown(const VornGameState& g) {
  return g.ActPlayer == 2 && g.Player2Type == PlayerType::Human && g.Player2UpsideDownIfHuman;
}
