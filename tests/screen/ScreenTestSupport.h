// Helpers for the game-screen tests: a guard that restores VornGameState's class-wide fields.
#pragma once

#include <vector>

#include "model/VornGameState.h"

// Copies nine static settings and win counts on construction and writes them back on destruction,
// so a test can change them without affecting later tests. Declare it before the first change,
// because it restores whatever it found when it was constructed. Nested guards unwind correctly,
// since C++ destroys locals in reverse order.
class ScreenStaticsGuard {
 public:
  ScreenStaticsGuard()
      : swapSides(VornGameState::SwapSides),
        startPlayer(VornGameState::StartPlayer),
        safeMove(VornGameState::SafeMove),
        gameTimeLimit(VornGameState::GameTimeLimit),
        player1WinCount(VornGameState::Player1WinCount),
        player2WinCount(VornGameState::Player2WinCount),
        skinIndex(VornGameState::SkinIndex),
        soundVolume(VornGameState::SoundVolume),
        musicVolume(VornGameState::MusicVolume) {}
  // This also runs when an ASSERT leaves the test early. A field is restored only if it is both
  // saved in the constructor and written back here.
  ~ScreenStaticsGuard() {
    VornGameState::SwapSides = swapSides;
    VornGameState::StartPlayer = startPlayer;
    VornGameState::SafeMove = safeMove;
    VornGameState::GameTimeLimit = gameTimeLimit;
    VornGameState::Player1WinCount = player1WinCount;
    VornGameState::Player2WinCount = player2WinCount;
    VornGameState::SkinIndex = skinIndex;
    VornGameState::SoundVolume = soundVolume;
    VornGameState::MusicVolume = musicVolume;
  }
  ScreenStaticsGuard(const ScreenStaticsGuard&) = delete;
  ScreenStaticsGuard& operator=(const ScreenStaticsGuard&) = delete;

 private:
  bool swapSides;
  uint8_t startPlayer;
  bool safeMove;
  int gameTimeLimit, player1WinCount, player2WinCount, skinIndex, soundVolume, musicVolume;
};
