// VornGameState: new game, resize, the search's copy, giving up and the clock queries.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "ModelTestSupport.h"

using GameState = ModelTest;

// Drives a game state directly and compares its fields after each step. Several tests place tokens
// through the rules helper, so board cells and MoveList change together and are checked against
// each other. The time limit and start player are class-wide, not part of an object, so a test
// sets them before the constructor, Reset or query that depends on them.
TEST_F(GameState, ConstructorDefaults) {
  VornGameState::StartPlayer = 1;
  VornGameState s;
  EXPECT_EQ(s.TableArraySize, 15);
  EXPECT_EQ(s.TableArray.size(), 225u);
  EXPECT_EQ(s.GameModeIndex, 2);
  EXPECT_EQ(s.GameModeIndexUnlocked, 2);
  EXPECT_EQ(s.Player2Type, PlayerType::Computer);
  EXPECT_EQ(s.ComputerLevel, 1);
  EXPECT_TRUE(s.Player2UpsideDownIfHuman);
  EXPECT_EQ(s.ActPlayer, 1);
  EXPECT_TRUE(s.MoveList.empty());
  EXPECT_EQ(s.Winner, VornGameState::NO_WINNER_YET);
  EXPECT_FALSE(s.IsGivenUp);
  EXPECT_EQ(VornGameState(9).TableArray.size(), 81u);
}

TEST_F(GameState, ResetClearsTheGameAndKeepsModeFields) {
  VornGameState s;
  rules.DoMove(s, FMove(3, 4, 1));
  s.Winner = 1;
  s.IsGivenUp = true;
  s.GameModeIndex = 5;
  s.WinnerCells[0] = Int2(9, 9);
  const uint8_t* storage = s.TableArray.data();
  VornGameState::StartPlayer = 2;
  VornGameState::GameTimeLimit = 60;

  // Reset picks up the class-wide fields set just above: player 2 is to move, and a limit of 60
  // starts both clocks at 60 - 0.001 = 59.999.
  s.Reset(15);
  EXPECT_EQ(s.TableArray.data(), storage) << "same size keeps the board storage";
  EXPECT_EQ(s.Cell(3, 4), 0);
  EXPECT_TRUE(s.MoveList.empty());
  EXPECT_EQ(s.Winner, 0);
  EXPECT_FALSE(s.IsGivenUp);
  EXPECT_EQ(s.ActPlayer, 2);
  EXPECT_FLOAT_EQ(s.Player1TimeLeft, 59.999f);
  EXPECT_FLOAT_EQ(s.Player2TimeLeft, 59.999f);
  EXPECT_EQ(s.GameModeIndex, 5);
  // The old winner cells stay in place; with Winner back at 0, IsWinnerCellsAvailable reports them
  // as not usable.
  EXPECT_EQ(s.WinnerCells[0], Int2(9, 9));

  VornGameState::GameTimeLimit = 0;
  s.Reset(7);
  EXPECT_EQ(s.TableArraySize, 7);
  EXPECT_EQ(s.TableArray.size(), 49u);
  EXPECT_EQ(s.Player1TimeLeft, 0.0f);
  EXPECT_EQ(s.Player2TimeLeft, 0.0f);
}

// Every pair of tokens that were neighbours stays neighbours in the same direction.
static std::set<std::tuple<int, int, int>> NeighbourRelations(const HexRules& rules, const VornGameState& s) {
  // Entries are (index i, index j, direction d), by position in MoveList and not by cell, so
  // moving all tokens together leaves the set equal as long as no neighbour is gained or lost.
  std::set<std::tuple<int, int, int>> out;
  for (size_t i = 0; i < s.MoveList.size(); ++i)
    for (size_t j = 0; j < s.MoveList.size(); ++j)
      for (int d = 0; d < 6; ++d)
        if (rules.Step(s.MoveList[i].Cell, d) == s.MoveList[j].Cell)
          out.insert({static_cast<int>(i), static_cast<int>(j), d});
  return out;
}

TEST_F(GameState, ResizeCentresTheTokensAndKeepsNeighbours) {
  VornGameState s(15);
  Place(rules, s, {{6, 6}, {7, 7}, {8, 8}, {6, 8}}, 1);
  Place(rules, s, {{7, 6}, {8, 7}}, 2);
  const auto before = s.MoveList;
  const auto relations = NeighbourRelations(rules, s);
  s.ActPlayer = 1;
  s.Winner = 2;

  ASSERT_TRUE(s.Resize(19));
  EXPECT_EQ(s.TableArraySize, 19);
  ASSERT_EQ(s.MoveList.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(s.MoveList[i].Cell, before[i].Cell + Int2(2, 2)) << i;  // dx = 2, dy = (19 - 3) / 2 - 6 = 2
    EXPECT_EQ(s.MoveList[i].Value, before[i].Value);
    EXPECT_EQ(s.Cell(s.MoveList[i].Cell), before[i].Value);
  }
  // The total catches tokens left behind at their old cells, which the checks by move list would
  // not see.
  int occupied = 0;
  for (uint8_t v : s.TableArray) occupied += v != 0;
  EXPECT_EQ(occupied, 6);
  EXPECT_EQ(NeighbourRelations(rules, s), relations);
  EXPECT_EQ(s.ActPlayer, 1);
  EXPECT_EQ(s.Winner, 2);
}

TEST_F(GameState, ResizeShiftsRowsByAnEvenAmount) {
  // When ok is false, firstAfter repeats cells[0], because a refused resize moves nothing.
  struct Case {
    int size;
    std::vector<Int2> cells;
    int newSize;
    bool ok;
    Int2 firstAfter;  // where cells[0] lands
  };
  // Down means towards lower Y here. In the first case the centring shift of 1 becomes 0, so row 7
  // stays 7 while x moves by (19 - 1) / 2 - 7 = 2. In the second, 0 - 1 = -1 becomes 0, and rows 1
  // to 5 still fit on six rows. With five rows, row 5 would fall outside, so the third case is
  // refused.
  const Case cases[] = {
      // (19 - 3) / 2 - 7 = 1 is odd and there is room: shifted one row down instead.
      {15, {{7, 7}, {7, 9}}, 19, true, {9, 7}},
      // No room below ((6 - 5) / 2 = 0): one row up, still fits.
      {15, {{3, 1}, {3, 5}}, 6, true, {2, 1}},
      // No room below and one row up would leave the board.
      {15, {{3, 1}, {3, 5}}, 5, false, {3, 1}},
      // Too wide, too high.
      {15, {{2, 6}, {8, 6}}, 6, false, {2, 6}},
      {15, {{2, 2}, {2, 8}}, 6, false, {2, 2}},
      // Shrinking onto an exactly fitting board.
      {15, {{5, 4}, {9, 8}}, 5, true, {0, 0}},
  };
  for (const Case& c : cases) {
    VornGameState s(c.size);
    Place(rules, s, c.cells, 1);
    const VornGameState before = s;
    EXPECT_EQ(s.Resize(c.newSize), c.ok) << c.cells[0].ToString() << " to " << c.newSize;
    EXPECT_EQ(s.MoveList[0].Cell, c.firstAfter) << c.cells[0].ToString() << " to " << c.newSize;
    if (c.ok) {
      // In C++ a negative odd number % 2 is -1, so comparing with 0 catches odd shifts in both
      // directions.
      EXPECT_EQ((s.MoveList[0].Cell.Y - c.cells[0].Y) % 2, 0);
      EXPECT_EQ(s.TableArraySize, c.newSize);
      for (const FMove& m : s.MoveList) EXPECT_EQ(s.Cell(m.Cell), 1);
    } else {
      EXPECT_EQ(s.TableArraySize, before.TableArraySize);
      EXPECT_EQ(s.TableArray, before.TableArray);
      EXPECT_EQ(s.MoveList, before.MoveList);
    }
  }
}

TEST_F(GameState, ResizeOfAnEmptyGameOnlyChangesTheSize) {
  for (int newSize : {5, 15, 19}) {
    VornGameState s(15);
    ASSERT_TRUE(s.Resize(newSize));
    EXPECT_EQ(s.TableArraySize, newSize);
    EXPECT_EQ(s.TableArray, std::vector<uint8_t>(static_cast<size_t>(newSize * newSize), 0));
    EXPECT_TRUE(s.MoveList.empty());
  }
}

TEST_F(GameState, CloneCopiesTheGameOnlyAndSharesNothing) {
  VornGameState::GameTimeLimit = 100;
  VornGameState s(11);
  Place(rules, s, {{1, 1}, {2, 2}}, 1);
  Place(rules, s, {{3, 3}}, 2);
  s.ActPlayer = 1;
  s.Player1TimeLeft = 12.5f;
  s.Player2TimeLeft = 7.25f;
  s.Winner = 1;
  s.IsGivenUp = true;
  // Index 0 and unlocked index 5 differ from the constructor's 2 and 2, so a clone that copied
  // them would be noticed below.
  s.SetAndApplyGameModeIndex(0);
  s.GameModeIndexUnlocked = 5;
  s.WinnerCells[0] = Int2(4, 4);

  VornGameState c = s.Clone();
  EXPECT_EQ(c.TableArraySize, 11);
  EXPECT_EQ(c.TableArray, s.TableArray);
  EXPECT_NE(c.TableArray.data(), s.TableArray.data());
  EXPECT_EQ(c.MoveList, s.MoveList);
  EXPECT_EQ(c.ActPlayer, 1);
  EXPECT_EQ(c.Player1TimeLeft, 12.5f);
  EXPECT_EQ(c.Player2TimeLeft, 7.25f);
  // Result and game-mode fields are the constructor's.
  EXPECT_EQ(c.Winner, 0);
  EXPECT_FALSE(c.IsGivenUp);
  EXPECT_EQ(c.GameModeIndex, 2);
  EXPECT_EQ(c.GameModeIndexUnlocked, 2);
  EXPECT_EQ(c.Player2Type, PlayerType::Computer);
  EXPECT_EQ(c.ComputerLevel, 1);
  EXPECT_TRUE(c.Player2UpsideDownIfHuman);
  EXPECT_EQ(c.WinnerCells[0], Int2::Zero);

  // One move is added to the clone and one taken back; the original must still hold three moves,
  // with (5, 5) free and (1, 1) taken.
  rules.DoMove(c, FMove(5, 5, 2));
  rules.UndoMove(c, FMove(1, 1, 1));
  EXPECT_EQ(s.MoveList.size(), 3u);
  EXPECT_EQ(s.Cell(5, 5), 0);
  EXPECT_EQ(s.Cell(1, 1), 1);
}

TEST_F(GameState, PlayerGivesUpGame) {
  VornGameState s;
  s.PlayerGivesUpGame(1);
  EXPECT_EQ(s.Winner, 2);
  EXPECT_TRUE(s.IsGivenUp);
  s.Reset(15);
  s.PlayerGivesUpGame(2);
  EXPECT_EQ(s.Winner, 1);

  for (uint8_t bad : {0, 3}) {
    VornGameState t;
    // A try block and not EXPECT_THROW, because the message is checked as well. The error must
    // come before any field changes: Winner and IsGivenUp are looked at afterwards.
    try {
      t.PlayerGivesUpGame(bad);
      ADD_FAILURE() << "no error for " << int(bad);
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "ERROR-0032");
    }
    EXPECT_EQ(t.Winner, 0);
    EXPECT_FALSE(t.IsGivenUp);
  }
}

TEST_F(GameState, IsTimeIsUp) {
  struct Case {
    int limit;
    float p1, p2;
    bool up1, up2, either;
  };
  // A clock counts as run out slightly above zero: 0.0001 is up and 0.0002 is not.
  const Case cases[] = {
      {0, 0.0f, 0.0f, false, false, false},  // no clock: never up
      {60, 0.0f, 10.0f, true, false, true},
      {60, 10.0f, -1.0f, false, true, true},
      {60, 0.0001f, 0.0002f, true, false, true},
      {60, 5.0f, 5.0f, false, false, false},
  };
  for (const Case& c : cases) {
    VornGameState::GameTimeLimit = c.limit;
    VornGameState s;
    s.Player1TimeLeft = c.p1;
    s.Player2TimeLeft = c.p2;
    EXPECT_EQ(s.IsTimeIsUp(1), c.up1) << c.limit << " " << c.p1 << " " << c.p2;
    EXPECT_EQ(s.IsTimeIsUp(2), c.up2) << c.limit << " " << c.p1 << " " << c.p2;
    // The arguments 1 and 2 ask about one player and 3 about either; 0 and 4 give false even when
    // a clock has run out.
    EXPECT_EQ(s.IsTimeIsUp(3), c.either) << c.limit << " " << c.p1 << " " << c.p2;
    EXPECT_FALSE(s.IsTimeIsUp(0));
    EXPECT_FALSE(s.IsTimeIsUp(4));
  }
}

TEST_F(GameState, WinnerCellsAvailableOnlyForAFive) {
  // A limit is needed for the case lost on time, since with limit 0 no clock is ever up.
  VornGameState::GameTimeLimit = 60;
  VornGameState s;
  s.Winner = 1;
  EXPECT_TRUE(s.IsWinnerCellsAvailable());
  s.Winner = 0;
  EXPECT_FALSE(s.IsWinnerCellsAvailable());
  s.Winner = VornGameState::RESULT_TIE;
  EXPECT_FALSE(s.IsWinnerCellsAvailable());
  s.Winner = 2;
  s.Player1TimeLeft = 0;
  EXPECT_FALSE(s.IsWinnerCellsAvailable()) << "lost on time";
  // The clock is refilled so that giving up is the only reason left for the false below.
  s.Player1TimeLeft = 30;
  s.PlayerGivesUpGame(1);
  EXPECT_FALSE(s.IsWinnerCellsAvailable()) << "given up";
}
