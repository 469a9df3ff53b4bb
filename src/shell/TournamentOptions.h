// TournamentOptions: the command-line options that start a tournament until the settings screen
// exists: --mode N (game mode index), --size S (board cells per side), --clock SEC (seconds per player,
// 0 for none), --safe-move 0|1, and --debug (debug mode on). The program's option table fills them.
#pragma once

#include <optional>

class GameController;

struct TournamentOptions {
  static constexpr int MIN_SIZE = 5;
  static constexpr int MAX_SIZE = 99;

  std::optional<int> mode;
  std::optional<int> size;
  std::optional<int> clockSeconds;
  std::optional<bool> safeMove;
  bool debug = false;

  // True when a tournament is to be started (any of the four game options given).
  bool StartsTournament() const { return mode || size || clockSeconds || safeMove; }

  // Starts a fresh tournament on the game screen's game as the new-tournament screen would: the game
  // mode, clock and safe move take the chosen values (unset ones keep theirs), the start player is
  // chosen, the board is emptied at the chosen size and both win counts go back to 0.
  void StartTournament(GameController& game) const;
};
