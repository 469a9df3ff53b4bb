// NewTournamentStandIn: stands in for the settings screen on the way back from the game screen, while
// that screen does not exist. Closing the game screen (back key, menu and settings buttons, the banner
// after the deciding game) would re-show the settings screen, whose start button begins a new tournament
// once the last one has ended. Here the game screen is shown again at once; over a finished tournament a
// new one starts first, with the same options, as that start button would. The settings screen replaces
// this file; nothing else depends on it.
#pragma once

class GameController;

namespace NewTournamentStandIn {

// Over a finished tournament: the next start player under the same rule, an empty board of the same
// size, both win counts 0, the music paused. Returns whether a new tournament was started.
bool StartNewTournamentIfEnded(GameController& game);

// The game screen has closed with no window below it: starts a new tournament if the last one ended
// and shows the game screen again.
void ReturnToGameScreen(GameController& game);

}  // namespace NewTournamentStandIn
