// Game modes, levels, the start-player rule and the tournament count with its progress mark.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ModelTestSupport.h"
#include "log/LogCapture.h"
#include "model/LevelConstants.h"

using GameModes = ModelTest;

TEST_F(GameModes, SetAndApplyGameModeIndexClampsAndCopiesTheMode) {
  struct Case {
    int gmi, index;
    PlayerType type;
    int level;
    bool upsideDown;
    const char* name;
  };
  // Out-of-range indexes are clamped to the nearest end, so -5 gives 0 and 99 gives 6. Modes 0 and
  // 1 are both two humans and differ only in the upside-down flag.
  const Case cases[] = {
      {-5, 0, PlayerType::Human, 0, false, "2 players"},
      {0, 0, PlayerType::Human, 0, false, "2 players"},
      {1, 1, PlayerType::Human, 0, true, "2 players"},
      {2, 2, PlayerType::Computer, 1, false, "Novice"},
      {3, 3, PlayerType::Computer, 2, false, "Normal"},
      {4, 4, PlayerType::Computer, 3, false, "Advanced"},
      {5, 5, PlayerType::Computer, 4, false, "Hard"},
      {6, 6, PlayerType::Computer, 5, false, "Pro"},
      {99, 6, PlayerType::Computer, 5, false, "Pro"},
  };
  EXPECT_EQ(VornGameState::GameModeListCount(), 7);
  for (const Case& c : cases) {
    VornGameState s;
    // Starting from the opposite of the expected value makes the check fail if applying the mode
    // leaves the flag untouched.
    s.Player2UpsideDownIfHuman = !c.upsideDown;
    s.SetAndApplyGameModeIndex(c.gmi);
    EXPECT_EQ(s.GameModeIndex, c.index) << c.gmi;
    EXPECT_EQ(s.Player2Type, c.type) << c.gmi;
    EXPECT_EQ(s.ComputerLevel, c.level) << c.gmi;
    EXPECT_EQ(s.Player2UpsideDownIfHuman, c.upsideDown) << c.gmi;
    EXPECT_EQ(VornGameState::GetGameModeName(c.index), c.name);
  }
  // Unlike applying a mode, looking up a name does not clamp: with seven modes, 6 is the last
  // valid index and 7 throws.
  EXPECT_THROW(VornGameState::GetGameModeName(7), std::out_of_range);
  EXPECT_THROW(VornGameState::GetGameModeName(-1), std::out_of_range);
  // Computer level 0 has a name but belongs to none of the seven listed modes, whose computer
  // levels run from 1 to 5.
  EXPECT_EQ(GameMode(PlayerType::Computer, 0).ToString(), "Debug");
}

TEST_F(GameModes, LevelTablesSuitTheSearch) {
  for (int level = 0; level < LevelConstants::LEVEL_COUNT; ++level) {
    // Each level needs an even turn count and at least one distribution entry, with entries
    // counted from 1; keep to this when editing the tables.
    EXPECT_EQ(LevelConstants::MaxTurns[level] % 2, 0) << level;
    EXPECT_FALSE(LevelConstants::NthBestMoveDistribution[level].empty()) << level;
    for (int n : LevelConstants::NthBestMoveDistribution[level]) EXPECT_GE(n, 1) << level;
  }
  EXPECT_EQ(LevelConstants::MaxTurns[5], 6);
  EXPECT_EQ(LevelConstants::NthBestMoveDistribution[1].size(), 10u);
}

TEST_F(GameModes, SetNextStartPlayerFollowsTheMode) {
  struct Case {
    StartPlayerModes mode;
    uint8_t before, winner, after;
  };
  // The fixed modes ignore both the previous starter and the winner. Vary looks only at the
  // previous starter, so 1 is followed by 2 even after player 1 wins. Loser hands the start to the
  // beaten player; winners 3 and 0 name nobody beaten, and after a start by player 2 the next
  // start goes to player 1.
  const Case cases[] = {
      {StartPlayerModes::Player1, 2, 2, 1}, {StartPlayerModes::Player1, 1, 1, 1},
      {StartPlayerModes::Player2, 1, 1, 2}, {StartPlayerModes::Player2, 2, 0, 2},
      {StartPlayerModes::Vary, 2, 1, 1},    {StartPlayerModes::Vary, 1, 1, 2},
      {StartPlayerModes::Loser, 1, 1, 2},   {StartPlayerModes::Loser, 2, 2, 1},
      {StartPlayerModes::Loser, 2, 3, 1},   {StartPlayerModes::Loser, 2, 0, 1},
  };
  for (const Case& c : cases) {
    VornGameState::StartPlayerMode = c.mode;
    // The mode and the starter are static, shared by all game states, so each case sets both
    // instead of relying on a fresh object.
    VornGameState::StartPlayer = c.before;
    VornGameState s;
    s.Winner = c.winner;
    s.SetNextStartPlayer();
    EXPECT_EQ(VornGameState::StartPlayer, c.after)
        << "mode " << static_cast<int>(c.mode) << " before " << int(c.before) << " winner " << int(c.winner);
  }
}

TEST_F(GameModes, VaryAlternatesFromGameToGameAndResetHandsTheTurnOver) {
  VornGameState::StartPlayerMode = StartPlayerModes::Vary;
  VornGameState::StartPlayer = 2;  // as at program start
  VornGameState s;
  std::vector<int> starts;
  for (int game = 0; game < 4; ++game) {
    // The starter has to be chosen before Reset, which takes ActPlayer from it. Beginning at 2,
    // the first switch gives 1, hence 1, 2, 1, 2.
    s.SetNextStartPlayer();
    s.Reset(15);
    starts.push_back(s.ActPlayer);
  }
  EXPECT_EQ(starts, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(GameModes, UnknownStartPlayerModeLogsAndPicksPlayer1) {
  VornGameState::StartPlayerMode = static_cast<StartPlayerModes>(9);
  // Starting from 2 shows that the fallback really assigns player 1 and does not just keep the old
  // value.
  VornGameState::StartPlayer = 2;
  ScopedLogCapture log;
  VornGameState().SetNextStartPlayer();
  EXPECT_EQ(VornGameState::StartPlayer, 1);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].Message, "Unexpected StartPlayerMode");
}

TEST_F(GameModes, TournamentCountsWinsAndEnds) {
  // The win counts are static as well, so a count left from elsewhere would end the tournament too
  // early.
  VornGameState::Player1WinCount = 0;
  VornGameState::Player2WinCount = 0;
  VornGameState s;
  s.SetAndApplyGameModeIndex(3);
  // Three wins for player 1 and four for player 2 keep both below the five that end a tournament,
  // so the check before each win must say it is still running.
  const uint8_t winners[] = {2, 1, 2, 2, 1, 1, 2};
  for (uint8_t w : winners) {
    EXPECT_FALSE(VornGameState::IsTournamentEnded());
    s.Winner = w;
    EXPECT_FALSE(s.IncreaseWinnerWinCountAndTryToUnlockNextGameModeIndex());
  }
  EXPECT_EQ(VornGameState::Player1WinCount, 3);
  EXPECT_EQ(VornGameState::Player2WinCount, 4);
  EXPECT_FALSE(VornGameState::IsTournamentEnded());
  // This is player 2's fifth win: it ends the tournament, but the mark stays at 2, the value a new
  // state starts with.
  s.Winner = 2;
  EXPECT_FALSE(s.IncreaseWinnerWinCountAndTryToUnlockNextGameModeIndex()) << "the computer's win moves no mark";
  EXPECT_TRUE(VornGameState::IsTournamentEnded());
  EXPECT_EQ(s.GameModeIndexUnlocked, 2);
}

TEST_F(GameModes, Player1sFifthWinAgainstTheComputerAdvancesTheMark) {
  struct Case {
    int mode, unlockedBefore, player2Wins;
    bool advanced;
    int unlockedAfter;
  };
  // The mark moves one step from its own value, not to the mode being played: a win in mode 4 with
  // the mark at 2 gives 3, not 5.
  const Case cases[] = {
      {4, 2, 0, true, 3},   // whatever the current mode, one step
      {2, 5, 4, true, 6},
      {6, 6, 0, false, 6},  // the mark stops at the last mode
      {0, 2, 0, false, 2},  // two humans
      {1, 3, 2, false, 3},
  };
  for (const Case& c : cases) {
    VornGameState s;
    s.SetAndApplyGameModeIndex(c.mode);
    s.GameModeIndexUnlocked = c.unlockedBefore;
    // Four earlier wins make the next one the fifth, the only one that can move the mark.
    VornGameState::Player1WinCount = 4;
    VornGameState::Player2WinCount = c.player2Wins;
    s.Winner = 1;
    EXPECT_EQ(s.IncreaseWinnerWinCountAndTryToUnlockNextGameModeIndex(), c.advanced) << c.mode << " " << c.unlockedBefore;
    EXPECT_EQ(s.GameModeIndexUnlocked, c.unlockedAfter) << c.mode << " " << c.unlockedBefore;
    // The win is counted and the tournament ends even in the cases where the mark stays put.
    EXPECT_EQ(VornGameState::Player1WinCount, 5);
    EXPECT_TRUE(VornGameState::IsTournamentEnded());
  }
}

TEST_F(GameModes, WinCountErrorsLeaveTheCounts) {
  struct Case {
    uint8_t winner;
    int p1, p2;
    const char* error;
  };
  // Winner values other than 1 and 2 are refused, and so is a win for a player who already has
  // five.
  const Case cases[] = {
      {0, 1, 1, "No winner yet."},
      {3, 1, 1, "No winner yet."},
      {1, 5, 2, "Player1WinCount++ would exceed MAX"},
      {2, 2, 5, "Player2WinCount++ would exceed MAX"},
  };
  for (const Case& c : cases) {
    VornGameState s;
    s.Winner = c.winner;
    VornGameState::Player1WinCount = c.p1;
    VornGameState::Player2WinCount = c.p2;
    try {
      s.IncreaseWinnerWinCountAndTryToUnlockNextGameModeIndex();
      // Reached only when the call returns normally, so a missing exception is reported with the
      // winner that should have caused it.
      ADD_FAILURE() << "no error for winner " << int(c.winner);
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    // The error must come before any change: both counts keep the values set above and the mark
    // its starting value.
    EXPECT_EQ(VornGameState::Player1WinCount, c.p1);
    EXPECT_EQ(VornGameState::Player2WinCount, c.p2);
    EXPECT_EQ(s.GameModeIndexUnlocked, 2);
  }
}
