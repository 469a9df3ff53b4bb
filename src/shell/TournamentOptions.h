// TournamentOptions: the command-line options that skip the menus (for tests and for players who want
// to): --mode N (game mode index), --size S (board cells per side), --clock SEC (seconds per player,
// 0 for none), --safe-move 0|1, and --debug (debug mode on). The program's option table fills them.
#pragma once

#include <optional>

class MainMenuController;
class SettingsMenuController;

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

  // Does what the new-tournament screen's start button does with these values (unset ones keep what
  // the screen shows): opened from the main menu, it starts a fresh tournament and opens the game
  // screen with itself as the game screen's parent.
  void StartTournament(MainMenuController& menu, SettingsMenuController& settings) const;
};
