// Helpers for the saved-game tests: the sample files, a fixture that restores the class-wide fields
// and gives a scratch folder, and the game the sample "full.xml" holds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ModelTestSupport.h"
#include "model/xml/XmlTestSupport.h"

inline std::string SavedGameSample(const std::string& name) { return std::string(VORN_TEST_DATA) + "/savedgames/" + name; }

class SavedGameTest : public ModelTest {
 protected:
  // The options and the game of "full.xml" (clocks with fractions that the file cuts off).
  static VornGameState FullSampleGame() {
    VornGameState::SoundVolume = 80;
    VornGameState::MusicVolume = 25;
    VornGameState::PressedRateApp = 2;
    VornGameState::StartPlayerMode = StartPlayerModes::Loser;
    VornGameState::StartPlayer = 2;
    VornGameState::GameTimeLimit = 300;
    VornGameState::Player1WinCount = 3;
    VornGameState::Player2WinCount = 1;
    VornGameState::SafeMove = false;
    VornGameState::SkinIndex = 4;
    VornGameState::SwapSides = true;
    VornGameState s(11);
    s.SetAndApplyGameModeIndex(5);
    s.GameModeIndexUnlocked = 6;
    s.ActPlayer = 2;
    s.Winner = 0;
    s.IsGivenUp = false;
    s.Player1TimeLeft = 123.9f;
    s.Player2TimeLeft = 0.4f;
    for (FMove m : {FMove(5, 5, 1), FMove(6, 5, 2), FMove(5, 6, 1), FMove(4, 4, 2), FMove(5, 4, 1), FMove(0, 10, 2),
                    FMove(10, 0, 1)}) {
      s.MoveList.push_back(m);
      s.Cell(m.Cell) = m.Value;
    }
    return s;
  }

  // The class-wide fields back at their program-start values.
  static void ResetStatics() {
    VornGameState::SoundVolume = VornGameState::DEFAULT_SOUND_VOLUME;
    VornGameState::MusicVolume = VornGameState::DEFAULT_MUSIC_VOLUME;
    VornGameState::PressedRateApp = 0;
    VornGameState::SwapSides = false;
    VornGameState::StartPlayer = 2;
    VornGameState::StartPlayerMode = StartPlayerModes::Vary;
    VornGameState::SafeMove = true;
    VornGameState::GameTimeLimit = 0;
    VornGameState::Player1WinCount = 0;
    VornGameState::Player2WinCount = 0;
    VornGameState::SkinIndex = 0;
  }

  ScratchFolder scratch;
};
