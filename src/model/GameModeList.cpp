// The seven game modes: two humans side by side, two humans opposite, then computer levels 1..5.
#include "model/GameModeList.h"

std::vector<GameMode> GameModeList::Create() {
  return {
      GameMode(PlayerType::Human, false),
      GameMode(PlayerType::Human, true),
      GameMode(PlayerType::Computer, 1),
      GameMode(PlayerType::Computer, 2),
      GameMode(PlayerType::Computer, 3),
      GameMode(PlayerType::Computer, 4),
      GameMode(PlayerType::Computer, 5),
  };
}
