// VornGameState's game-mode and tournament operations: choosing a mode, the start-player rule,
// counting won games and advancing the highest mode reached.
#include "model/VornGameState.h"

#include <algorithm>
#include <stdexcept>

#include "log/Mydebug.h"

// The saved-game reader passes the file's index in unchecked and relies on this clamp, so -1
// selects mode 0. The list must hold at least one mode, or the clamp's bounds would be reversed.
void VornGameState::SetAndApplyGameModeIndex(int gmi) {
  gmi = std::clamp(gmi, 0, GameModeListCount() - 1);
  GameModeIndex = gmi;
  const GameMode& mode = GameModeList[static_cast<size_t>(gmi)];
  Player2Type = mode.Player2Type;
  ComputerLevel = mode.ComputerLevel;
  Player2UpsideDownIfHuman = mode.Player2UpsideDownIfHuman;
}

std::string VornGameState::GetGameModeName(int gameModeIndex) {
  if (gameModeIndex < 0) throw std::out_of_range("Game mode index out of range.");
  return GameModeList.at(static_cast<size_t>(gameModeIndex)).ToString();
}

// Call this before Reset, which clears the Winner that Loser needs and copies StartPlayer into the
// new game.
void VornGameState::SetNextStartPlayer() {
  switch (StartPlayerMode) {
    case StartPlayerModes::Player1: StartPlayer = 1; break;
    case StartPlayerModes::Player2: StartPlayer = 2; break;
    case StartPlayerModes::Vary: StartPlayer = StartPlayer == 1 ? 2 : 1; break;
    // A tie or an unfinished game also gives player 1 the start.
    case StartPlayerModes::Loser: StartPlayer = Winner == 1 ? 2 : 1; break;
    default:
      Mydebug::LogError("Unexpected StartPlayerMode");
      StartPlayer = 1;
      break;
  }
}

// Each count is checked before it is raised, so a throw leaves the scores unchanged.
bool VornGameState::IncreaseWinnerWinCountAndTryToUnlockNextGameModeIndex() {
  if (Winner == 2) {
    if (Player2WinCount > TOURNAMENT_WIN_COUNT - 1) throw std::runtime_error("Player2WinCount++ would exceed MAX");
    Player2WinCount += 1;
  } else if (Winner == 1) {
    if (Player1WinCount > TOURNAMENT_WIN_COUNT - 1) throw std::runtime_error("Player1WinCount++ would exceed MAX");
    Player1WinCount += 1;
  } else {
    throw std::runtime_error("No winner yet.");
  }
  // Unlocking takes player 1's fifth win against the computer while player 2 has at most four. The
  // index stops at the last mode, and the reader rejects anything higher.
  if (GameModeIndexUnlocked < GameModeListCount() - 1 && Player2Type == PlayerType::Computer &&
      Player1WinCount == TOURNAMENT_WIN_COUNT && Player2WinCount <= TOURNAMENT_WIN_COUNT - 1) {
    GameModeIndexUnlocked += 1;
    return true;
  }
  return false;
}

// Equality is enough, since counting stops at five and the reader accepts only 0 to 5.
bool VornGameState::IsTournamentEnded() {
  return Player1WinCount == TOURNAMENT_WIN_COUNT || Player2WinCount == TOURNAMENT_WIN_COUNT;
}
