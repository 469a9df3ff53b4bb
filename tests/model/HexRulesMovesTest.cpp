// HexRules: the step rule, placing and taking back tokens, and the validating placement.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "log/LogCapture.h"

using HexMoves = ModelTest;

// Going up or down a row shifts X by an amount that depends on the row's parity, so each direction
// is tried from an even row (4) and an odd row (5). UpRight from (4, 4) keeps X and gives (4, 5),
// while from (4, 5) it adds one and gives (5, 6).
TEST_F(HexMoves, StepFollowsTheRowParity) {
  struct Case {
    Int2 from;
    H6Dir d;
    Int2 to;
  };
  const Case cases[] = {
      {{4, 4}, H6Dir::Right, {5, 4}},      {{4, 5}, H6Dir::Right, {5, 5}},
      {{4, 4}, H6Dir::UpRight, {4, 5}},    {{4, 5}, H6Dir::UpRight, {5, 6}},
      {{4, 4}, H6Dir::DownRight, {4, 3}},  {{4, 5}, H6Dir::DownRight, {5, 4}},
      {{4, 4}, H6Dir::UpLeft, {3, 5}},     {{4, 5}, H6Dir::UpLeft, {4, 6}},
      {{4, 4}, H6Dir::DownLeft, {3, 3}},   {{4, 5}, H6Dir::DownLeft, {4, 4}},
      {{4, 4}, H6Dir::Left, {3, 4}},       {{4, 5}, H6Dir::Left, {3, 5}},
      // Row -1 counts as odd, row -2 as even.
      {{0, -1}, H6Dir::UpRight, {1, 0}},   {{3, -1}, H6Dir::UpLeft, {3, 0}},
      {{2, -1}, H6Dir::DownRight, {3, -2}}, {{2, -2}, H6Dir::UpRight, {2, -1}},
      {{0, 0}, H6Dir::DownLeft, {-1, -1}}, {{-1, 3}, H6Dir::Right, {0, 3}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules.Step(c.from, c.d), c.to) << c.from.ToString() << " dir " << static_cast<int>(c.d);
  // In C++ -1 % 2 is -1, so a bare remainder would match neither parity; the result has to be
  // brought back to 0 or 1.
  EXPECT_EQ(HexRules::RowParity(-1), 1);
  EXPECT_EQ(HexRules::RowParity(-2), 0);
}

TEST_F(HexMoves, OppositeDirectionsStepBack) {
  for (int y = -2; y <= 3; ++y)
    for (int d = 0; d < 6; ++d) {
      const Int2 c(2, y);
      // Directions are numbered so that d and 5 - d point opposite ways. From (2, 1) direction 1
      // leads to (3, 2); row 2 is even, so direction 4 takes one off X and returns to (2, 1).
      EXPECT_EQ(rules.Step(rules.Step(c, d), 5 - d), c) << c.ToString() << " dir " << d;
    }
}

TEST_F(HexMoves, DoMoveAndUndoMoveKeepBoardAndListInStep) {
  VornGameState s(7);
  s.ActPlayer = 2;
  EXPECT_TRUE(rules.DoMove(s, FMove(1, 2, 1)));
  EXPECT_TRUE(rules.DoMove(s, FMove(3, 4, 2)));
  EXPECT_EQ(s.Cell(1, 2), 1);
  EXPECT_EQ(s.Cell(3, 4), 2);
  EXPECT_EQ(s.MoveList, (std::vector<FMove>{{1, 2, 1}, {3, 4, 2}}));
  EXPECT_EQ(s.ActPlayer, 2) << "placing does not change the turn";

  EXPECT_FALSE(rules.UndoMove(s, FMove(5, 5, 1))) << "no token there";
  EXPECT_EQ(s.MoveList.size(), 2u);

  EXPECT_TRUE(rules.UndoMove(s, FMove(1, 2, 2))) << "the value is not compared";
  EXPECT_EQ(s.Cell(1, 2), 0);
  EXPECT_EQ(s.MoveList, (std::vector<FMove>{{3, 4, 2}}));
}

TEST_F(HexMoves, UndoMoveOfADoubledCellRemovesTheLaterEntry) {
  VornGameState s(7);
  rules.DoMove(s, FMove(3, 3, 1));
  rules.DoMove(s, FMove(4, 4, 2));
  rules.DoMove(s, FMove(3, 3, 2));
  // DoMove does not check whether the cell is taken, so (3, 3) is in the list twice. The undo
  // removes the third entry and empties the cell, although the first entry for that cell stays in
  // the list.
  ASSERT_TRUE(rules.UndoMove(s, FMove(3, 3, 1)));
  EXPECT_EQ(s.MoveList, (std::vector<FMove>{{3, 3, 1}, {4, 4, 2}}));
  EXPECT_EQ(s.Cell(3, 3), 0);
}

TEST_F(HexMoves, DoMoveWithChecksRefusesAndLogs) {
  struct Case {
    FMove move;
    const char* error;  // nullptr: refused silently
  };
  const Case cases[] = {
      {{2, 2, 0}, "DoMove(): Invalid token."}, {{2, 2, 3}, "DoMove(): Invalid token."},
      {{9, 2, 0}, "DoMove(): Invalid token."},  // the token is checked first
      {{7, 2, 1}, "DoMove(): Invalid cell."},  {{-1, 2, 1}, "DoMove(): Invalid cell."},
      {{2, 7, 2}, "DoMove(): Invalid cell."},  {{2, -1, 2}, "DoMove(): Invalid cell."},
      {{3, 3, 2}, nullptr},                    // occupied
  };
  for (const Case& c : cases) {
    VornGameState s(7);
    // Occupies (3, 3) for the last case, and gives the comparisons below a list and a board that
    // are not empty.
    rules.DoMove(s, FMove(3, 3, 1));
    const VornGameState before = s;
    ScopedLogCapture log;
    EXPECT_FALSE(rules.DoMoveWithChecks(s, c.move)) << c.move.ToString();
    EXPECT_EQ(s.MoveList, before.MoveList);
    EXPECT_EQ(s.TableArray, before.TableArray);
    const auto entries = log.Entries();
    if (c.error) {
      ASSERT_EQ(entries.size(), 1u) << c.move.ToString();
      EXPECT_EQ(entries[0].Level, LogLevel::Error);
      EXPECT_EQ(entries[0].Message, c.error);
    } else {
      EXPECT_TRUE(entries.empty()) << c.move.ToString();
    }
  }
}

TEST_F(HexMoves, DoMoveWithChecksPlacesOnAnEmptyCell) {
  VornGameState s(7);
  ScopedLogCapture log;
  // Indices on a board of 7 run from 0 to 6, so these two corners are the outermost cells that
  // must still pass.
  EXPECT_TRUE(rules.DoMoveWithChecks(s, FMove(6, 6, 2)));
  EXPECT_TRUE(rules.DoMoveWithChecks(s, FMove(0, 0, 1)));
  EXPECT_EQ(s.MoveList, (std::vector<FMove>{{6, 6, 2}, {0, 0, 1}}));
  EXPECT_TRUE(log.Entries().empty());
}
