// GameModeList: the seven game modes in their fixed order, two human modes then the computer levels
// 1..5. VornGameState::GameModeList holds the program's copy.
#pragma once

#include <vector>

#include "model/GameMode.h"

struct GameModeList {
  static std::vector<GameMode> Create();
};
