// GameMode's text form: the name shown in the settings screen.
#include "model/GameMode.h"

#include "model/LevelConstants.h"

std::string GameMode::ToString() const {
  if (Player2Type == PlayerType::Human) return "2 players";
  return LevelConstants::Names.at(static_cast<size_t>(ComputerLevel));
}
