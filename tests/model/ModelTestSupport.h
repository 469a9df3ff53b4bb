// Helpers for the game-model tests: a guard for the class-wide fields, the step rule written out
// independently of HexRules, a brute-force "can still make five" oracle and board builders.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/AsciiBoard.h"
#include "model/HexRules.h"
#include "model/VornGameState.h"

// Restores every class-wide field of VornGameState when the test ends.
class StaticsGuard {
 public:
  StaticsGuard()
      : soundVolume(VornGameState::SoundVolume),
        musicVolume(VornGameState::MusicVolume),
        pressedRateApp(VornGameState::PressedRateApp),
        swapSides(VornGameState::SwapSides),
        startPlayer(VornGameState::StartPlayer),
        startPlayerMode(VornGameState::StartPlayerMode),
        safeMove(VornGameState::SafeMove),
        gameTimeLimit(VornGameState::GameTimeLimit),
        player1WinCount(VornGameState::Player1WinCount),
        player2WinCount(VornGameState::Player2WinCount),
        skinIndex(VornGameState::SkinIndex),
        gameModeList(VornGameState::GameModeList) {}
  ~StaticsGuard() {
    VornGameState::SoundVolume = soundVolume;
    VornGameState::MusicVolume = musicVolume;
    VornGameState::PressedRateApp = pressedRateApp;
    VornGameState::SwapSides = swapSides;
    VornGameState::StartPlayer = startPlayer;
    VornGameState::StartPlayerMode = startPlayerMode;
    VornGameState::SafeMove = safeMove;
    VornGameState::GameTimeLimit = gameTimeLimit;
    VornGameState::Player1WinCount = player1WinCount;
    VornGameState::Player2WinCount = player2WinCount;
    VornGameState::SkinIndex = skinIndex;
    VornGameState::GameModeList = gameModeList;
  }

 private:
  int soundVolume, musicVolume, pressedRateApp;
  bool swapSides;
  uint8_t startPlayer;
  StartPlayerModes startPlayerMode;
  bool safeMove;
  int gameTimeLimit, player1WinCount, player2WinCount, skinIndex;
  std::vector<GameMode> gameModeList;
};

// Fixture for every model test: class-wide fields restored, one rule book.
class ModelTest : public ::testing::Test {
 protected:
  StaticsGuard statics;
  HexRules rules;
};

// The step rule from the direction table, written out here so the tests do not lean on HexRules.
inline Int2 TestStep(Int2 c, H6Dir d) {
  static const int DX[6][2] = {{1, 1}, {0, 1}, {0, 1}, {-1, 0}, {-1, 0}, {-1, -1}};
  static const int DY[6] = {0, 1, -1, 1, -1, 0};
  const int parity = ((c.Y % 2) + 2) % 2;
  const int d6 = static_cast<int>(d);
  return {c.X + DX[d6][parity], c.Y + DY[d6]};
}

// n cells from start along d.
inline std::vector<Int2> LineCells(Int2 start, H6Dir d, int n) {
  std::vector<Int2> cells{start};
  while (static_cast<int>(cells.size()) < n) cells.push_back(TestStep(cells.back(), d));
  return cells;
}

// Whether the player can still make five: tries every cell and axis.
inline bool OracleCanPlayerWin(const VornGameState& s, uint8_t player) {
  const uint8_t opponent = static_cast<uint8_t>(3 - player);
  for (int x = 0; x < s.TableArraySize; ++x)
    for (int y = 0; y < s.TableArraySize; ++y)
      for (H6Dir d : {H6Dir::Right, H6Dir::UpRight, H6Dir::DownRight}) {
        bool free = true;
        for (Int2 c : LineCells({x, y}, d, 5))
          if (!s.IsInside(c) || s.Cell(c) == opponent) free = false;
        if (free) return true;
      }
  return false;
}

inline void Place(const HexRules& rules, VornGameState& s, const std::vector<Int2>& cells, uint8_t value) {
  for (Int2 c : cells) ASSERT_TRUE(rules.DoMoveWithChecks(s, FMove(c, value))) << c.ToString();
}

// A full-board colouring in which every stretch of five on every axis holds at least two tokens of
// each player. In axial coordinates (q, r) the axes step q + 2r by +1, +2 and -1 (mod 4); residues
// 0 and 1 are player 1, 2 and 3 player 2. cellFilter picks the cells to fill; cells are placed row by
// row, then lastCell (when inside and selected) last.
inline VornGameState ColouredBoard(const HexRules& rules, int n, const std::function<bool(Int2)>& cellFilter,
                                   Int2 lastCell = {-1, -1}) {
  VornGameState s(n);
  auto value = [](Int2 c) -> uint8_t {
    const int q = c.X - (c.Y - (c.Y & 1)) / 2;
    const int k = (((q + 2 * c.Y) % 4) + 4) % 4;
    return k < 2 ? 1 : 2;
  };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (Int2(x, y) != lastCell && cellFilter({x, y})) rules.DoMove(s, FMove(Int2(x, y), value({x, y})));
  if (s.IsInside(lastCell) && cellFilter(lastCell)) rules.DoMove(s, FMove(lastCell, value(lastCell)));
  return s;
}
