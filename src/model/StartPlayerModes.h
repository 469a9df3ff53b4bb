// StartPlayerModes: the rule that picks the start player of each new game (see
// VornGameState::SetNextStartPlayer).
#pragma once

enum class StartPlayerModes : int {
  Player1 = 1,
  Player2 = 2,
  Vary = 3,
  Loser = 4,
  FirstValue = 1,
  LastValue = 4,
};
