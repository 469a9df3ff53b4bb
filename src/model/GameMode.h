// GameMode: who player 2 is, a second human (beside player 1 or opposite) or the computer at a level.
#pragma once

#include <string>

#include "model/PlayerType.h"

struct GameMode {
  PlayerType Player2Type = PlayerType::Human;
  int ComputerLevel = 0;
  bool Player2UpsideDownIfHuman = false;

  GameMode(PlayerType player2type, int computerLevel)
      : Player2Type(player2type), ComputerLevel(computerLevel), Player2UpsideDownIfHuman(false) {}
  GameMode(PlayerType player2type, bool player2UpsideDownIfHuman)
      : Player2Type(player2type), ComputerLevel(0), Player2UpsideDownIfHuman(player2UpsideDownIfHuman) {}

  bool operator==(const GameMode& o) const = default;

  // "2 players" for a human player 2, otherwise the level's name.
  std::string ToString() const;
};
