// VornGameState: the one object that holds a game in progress (board, moves, turn, result, clocks,
// game-mode fields) together with the class-wide options and tournament scores. The board is a flat
// N x N array of cell values (0 empty, 1 and 2 the players' tokens) indexed through Cell(x, y).
// Placing and removing tokens and the end-of-game test are in HexRules; the game-mode and tournament
// operations in VornGameStateModes.cpp; reading and writing the saved game in VornGameStateFile.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FMove.h"
#include "model/GameMode.h"
#include "model/GameModeList.h"
#include "model/Int2.h"
#include "model/PlayerType.h"
#include "model/StartPlayerModes.h"

class VornGameState {
 public:
  static constexpr int DEFAULT_SOUND_VOLUME = 100;
  static constexpr int DEFAULT_MUSIC_VOLUME = 40;
  static constexpr int MAX_VOLUME = 100;  // volumes are whole percent
  static constexpr int DEFAULT_TABLE_ARRAY_SIZE = 15;
  static constexpr uint8_t NO_WINNER_YET = 0;
  static constexpr uint8_t RESULT_TIE = 3;
  static constexpr int TOURNAMENT_WIN_COUNT = 5;
  static constexpr int GAME_MODE_INDEX_UNLOCKED_DEFAULT = 2;
  static constexpr int WINNER_CELL_COUNT = 5;

  // --- Instance fields, in declaration order ---
  int TableArraySize = DEFAULT_TABLE_ARRAY_SIZE;
  int GameModeIndex = 2;
  int GameModeIndexUnlocked = GAME_MODE_INDEX_UNLOCKED_DEFAULT;
  PlayerType Player2Type = PlayerType::Computer;
  int ComputerLevel = 1;
  bool Player2UpsideDownIfHuman = true;
  // Cell values, TableArraySize * TableArraySize, row after row; use Cell(x, y).
  std::vector<uint8_t> TableArray;
  uint8_t ActPlayer = 2;
  std::vector<FMove> MoveList;
  uint8_t Winner = NO_WINNER_YET;
  bool IsGivenUp = false;
  // The winning line, written by the end-of-game test; meaningful only when IsWinnerCellsAvailable().
  std::array<Int2, WINNER_CELL_COUNT> WinnerCells{};
  float Player1TimeLeft = 0;
  float Player2TimeLeft = 0;

  // --- Class-wide options and tournament scores ---
  static inline int SoundVolume = DEFAULT_SOUND_VOLUME;
  static inline int MusicVolume = DEFAULT_MUSIC_VOLUME;
  static inline int PressedRateApp = 0;
  static inline bool SwapSides = false;
  static inline uint8_t StartPlayer = 2;
  static inline StartPlayerModes StartPlayerMode = StartPlayerModes::Vary;
  static inline bool SafeMove = true;
  static inline int GameTimeLimit = 0;  // seconds per player per game; 0 = no clock
  static inline int Player1WinCount = 0;
  static inline int Player2WinCount = 0;
  static inline int SkinIndex = 0;
  static inline std::vector<GameMode> GameModeList = ::GameModeList::Create();

  VornGameState();
  explicit VornGameState(int tableArraySize);

  // Board access, [X, Y]. No bounds check: callers test IsInside first.
  uint8_t& Cell(int x, int y) { return TableArray[static_cast<size_t>(y) * TableArraySize + x]; }
  uint8_t Cell(int x, int y) const { return TableArray[static_cast<size_t>(y) * TableArraySize + x]; }
  uint8_t& Cell(Int2 c) { return Cell(c.X, c.Y); }
  uint8_t Cell(Int2 c) const { return Cell(c.X, c.Y); }
  bool IsInside(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(TableArraySize) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(TableArraySize);
  }
  bool IsInside(Int2 c) const { return IsInside(c.X, c.Y); }

  // Starts a new game on an empty board of the given size. Game-mode fields, WinnerCells and the
  // class-wide fields stay as they are.
  void Reset(int tableArraySize);
  // Moves the current game onto a board of another size, re-centred, every row keeping its parity.
  // False (and nothing changed) when the occupied area does not fit.
  bool Resize(int newSize);
  // The search's private copy: board, moves, turn and clocks; result and game-mode fields are the
  // constructor's defaults. Shares no storage with this state.
  VornGameState Clone() const;

  // playerIndex (1 or 2) loses by giving up; any other value throws "ERROR-0032".
  void PlayerGivesUpGame(uint8_t playerIndex);
  // playerID 1 or 2 asks about that player, 3 about either; always false without a clock.
  bool IsTimeIsUp(int playerID) const;
  // Whether WinnerCells describe a real five in a line (won on the board, not on time or by giving up).
  bool IsWinnerCellsAvailable() const;

  // --- Game modes and tournament ---
  // Selects a game mode (the index clamped into the list) and copies its fields into the state.
  void SetAndApplyGameModeIndex(int gmi);
  // Name of a game mode for the settings screen; throws std::out_of_range outside the list.
  static std::string GetGameModeName(int gameModeIndex);
  static int GameModeListCount() { return static_cast<int>(GameModeList.size()); }
  // Sets StartPlayer for the next game from StartPlayerMode (and, for Loser, this game's Winner).
  void SetNextStartPlayer();
  // Counts the finished game for its winner; true when that advanced GameModeIndexUnlocked.
  // Throws when there is no winner or the winner's count is already at the maximum.
  bool IncreaseWinnerWinCountAndTryToUnlockNextGameModeIndex();
  static bool IsTournamentEnded();

  // --- Saved game; implemented in VornGameStateFile.cpp ---
  void Save(const std::string& fileName) const;
  void Load(const std::string& fileName);
};
