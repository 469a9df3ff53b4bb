// LevelConstants: per computer level (0 = debug, 1..5 = the game modes' levels) its name, its search
// depth in plies, and the list from which the rank of the move to play is drawn (1 = the best).
// The tables are plain data so that tests and debug tools can put in odd values.
#pragma once

#include <array>
#include <string>
#include <vector>

struct LevelConstants {
  static constexpr int LEVEL_COUNT = 6;

  static inline const std::array<std::string, LEVEL_COUNT> Names = {"Debug", "Novice", "Normal",
                                                                    "Advanced", "Hard", "Pro"};
  static inline std::array<int, LEVEL_COUNT> MaxTurns = {2, 2, 2, 4, 4, 6};
  static inline std::array<std::vector<int>, LEVEL_COUNT> NthBestMoveDistribution = {{
      {1},
      {1, 2, 3, 3, 4, 4, 5, 5, 6, 7},
      {1, 1, 2, 2, 3, 3, 4, 4, 5, 5},
      {1, 1, 1, 1, 2, 2, 2, 3, 3, 4},
      {1, 1, 1, 1, 1, 2, 2, 2, 2, 2},
      {1},
  }};
};
