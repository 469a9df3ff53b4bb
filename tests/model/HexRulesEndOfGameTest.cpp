// HexRules: the end-of-game test (lines on all axes, clocks, agreed tie, giving up, full board,
// no five left) and the can-still-win scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "ModelTestSupport.h"

using EndOfGame = ModelTest;

namespace {

// Opponent tokens far from the line, so that the count shortcut never hides a five.
void AddFarTokens(const HexRules& rules, VornGameState& s, uint8_t value, int count) {
  for (int i = 0; i < count; ++i) rules.DoMove(s, FMove(i * 2, 0, value));
}

std::string Picture(const VornGameState& s) { return "\n" + AsciiBoard(s); }

}  // namespace

TEST_F(EndOfGame, FiveAlongEachAxisWithTheLastTokenAnywhere) {
  const H6Dir axes[] = {H6Dir::Right, H6Dir::UpRight, H6Dir::DownRight};
  for (H6Dir axis : axes)
    for (Int2 start : {Int2(4, 8), Int2(4, 7)})  // both row parities at the start
      for (int lastIndex = 0; lastIndex < 5; ++lastIndex)
        for (uint8_t player : {1, 2}) {
          VornGameState s(15);
          AddFarTokens(rules, s, static_cast<uint8_t>(3 - player), 5);
          const auto line = LineCells(start, axis, 5);
          for (int i = 0; i < 5; ++i)
            if (i != lastIndex) rules.DoMove(s, FMove(line[i], player));
          rules.DoMove(s, FMove(line[lastIndex], player));

          const std::string where = "axis " + std::to_string(static_cast<int>(axis)) + " start " +
                                    start.ToString() + " last " + std::to_string(lastIndex) + Picture(s);
          ASSERT_TRUE(rules.IsEndOfGame(s)) << where;
          EXPECT_EQ(s.Winner, player) << where;
          EXPECT_EQ(s.WinnerCells[0], line[lastIndex]) << where;
          std::vector<Int2> found(s.WinnerCells.begin(), s.WinnerCells.end());
          std::vector<Int2> want = line;
          auto less = [](Int2 a, Int2 b) { return std::tie(a.X, a.Y) < std::tie(b.X, b.Y); };
          std::sort(found.begin(), found.end(), less);
          std::sort(want.begin(), want.end(), less);
          EXPECT_EQ(found, want) << where;
          EXPECT_TRUE(s.IsWinnerCellsAvailable());
        }
}

TEST_F(EndOfGame, WinnerCellsStartWithTheLastTokenThenWalkForwardThenBack) {
  // Line along UpRight; the last token is the second cell, so the walk finds three cells forward
  // (UpRight) and then one back (DownLeft).
  VornGameState s(15);
  AddFarTokens(rules, s, 2, 5);
  const auto line = LineCells({6, 3}, H6Dir::UpRight, 5);
  for (int i : {0, 2, 3, 4, 1}) rules.DoMove(s, FMove(line[i], 1));
  ASSERT_TRUE(rules.IsEndOfGame(s));
  EXPECT_EQ(s.WinnerCells, (std::array<Int2, 5>{line[1], line[2], line[3], line[4], line[0]}));
}

TEST_F(EndOfGame, SixOrMoreInALineWin) {
  for (int lastIndex : {0, 2, 5}) {
    VornGameState s(15);
    AddFarTokens(rules, s, 2, 5);
    const auto line = LineCells({3, 9}, H6Dir::DownRight, 6);
    for (int i = 0; i < 6; ++i)
      if (i != lastIndex) rules.DoMove(s, FMove(line[i], 1));
    rules.DoMove(s, FMove(line[lastIndex], 1));
    EXPECT_TRUE(rules.IsEndOfGame(s)) << lastIndex << Picture(s);
    EXPECT_EQ(s.Winner, 1);
  }
}

TEST_F(EndOfGame, OnlyLinesThroughTheLastTokenAreExamined) {
  VornGameState s(15);
  Place(rules, s, LineCells({2, 2}, H6Dir::Right, 5), 1);
  Place(rules, s, {{10, 10}, {11, 12}, {13, 10}, {0, 14}}, 2);
  rules.DoMove(s, FMove(8, 8, 1));
  EXPECT_FALSE(rules.IsEndOfGame(s)) << Picture(s);
  EXPECT_EQ(s.Winner, 0);
}

TEST_F(EndOfGame, LineBrokenByTheEdgeOrTheOpponentIsNoWin) {
  // Four at the right edge of a row: the walk stops at the edge, not wrapping to the next row.
  VornGameState s(15);
  AddFarTokens(rules, s, 2, 5);
  Place(rules, s, {{11, 7}, {12, 7}, {13, 7}, {0, 8}}, 1);
  rules.DoMove(s, FMove(14, 7, 1));
  EXPECT_FALSE(rules.IsEndOfGame(s)) << Picture(s);

  VornGameState t(15);
  AddFarTokens(rules, t, 2, 4);
  Place(rules, t, {{3, 5}, {4, 5}, {6, 5}, {7, 5}}, 1);
  rules.DoMove(t, FMove(5, 5, 2));  // the gap is the opponent's
  EXPECT_FALSE(rules.IsEndOfGame(t)) << Picture(t);
}

TEST_F(EndOfGame, FewerThanFiveTokensEachIsNeverOverOnAnOpenBoard) {
  VornGameState s(15);
  Place(rules, s, LineCells({2, 2}, H6Dir::Right, 4), 1);
  Place(rules, s, LineCells({2, 5}, H6Dir::Right, 4), 2);
  EXPECT_FALSE(rules.IsEndOfGame(s));
  EXPECT_EQ(s.Winner, 0);
}

TEST_F(EndOfGame, ClocksDecideBeforeTheBoard) {
  VornGameState::GameTimeLimit = 60;
  struct Case {
    float p1, p2;
    uint8_t winner;
  };
  // Both up: player 1's expiry is found first.
  for (const Case& c : {Case{0.0f, 0.0f, 2}, Case{-0.5f, 20.0f, 2}, Case{20.0f, 0.00005f, 1}}) {
    VornGameState s(15);
    Place(rules, s, LineCells({2, 2}, H6Dir::Right, 5), 1);  // a five that the clock overrides
    s.Player1TimeLeft = c.p1;
    s.Player2TimeLeft = c.p2;
    ASSERT_TRUE(rules.IsEndOfGame(s));
    EXPECT_EQ(s.Winner, c.winner) << c.p1 << " " << c.p2;
    if (c.winner == 2) { EXPECT_EQ(s.Player1TimeLeft, 0.0f); }
    if (c.winner == 1) { EXPECT_EQ(s.Player2TimeLeft, 0.0f); }
    EXPECT_FALSE(s.IsWinnerCellsAvailable());
  }
}

TEST_F(EndOfGame, AgreedTieSurvivesAndIsNotCounted) {
  VornGameState s(15);
  Place(rules, s, LineCells({2, 2}, H6Dir::Right, 5), 1);
  s.Winner = VornGameState::RESULT_TIE;
  const int counted = rules.debug_counterIsEndOfGame.load();
  EXPECT_TRUE(rules.IsEndOfGame(s));
  EXPECT_TRUE(rules.IsEndOfGame(s));
  EXPECT_EQ(s.Winner, VornGameState::RESULT_TIE);
  EXPECT_EQ(rules.debug_counterIsEndOfGame.load(), counted);
  s.Winner = 0;
  rules.IsEndOfGame(s);
  EXPECT_EQ(rules.debug_counterIsEndOfGame.load(), counted + 1);
}

TEST_F(EndOfGame, GivenUpResultSurvives) {
  // Player 1 holds a five but gave up; and a given-up game with a nearly empty board.
  VornGameState s(15);
  AddFarTokens(rules, s, 2, 5);
  Place(rules, s, LineCells({2, 5}, H6Dir::Right, 5), 1);
  s.PlayerGivesUpGame(1);
  EXPECT_TRUE(rules.IsEndOfGame(s));
  EXPECT_TRUE(rules.IsEndOfGame(s));
  EXPECT_EQ(s.Winner, 2);
  EXPECT_TRUE(s.IsGivenUp);

  VornGameState t(15);
  rules.DoMove(t, FMove(7, 7, 1));
  t.PlayerGivesUpGame(2);
  EXPECT_TRUE(rules.IsEndOfGame(t));
  EXPECT_EQ(t.Winner, 1);
}

TEST_F(EndOfGame, FullBoardIsATie) {
  // Tiny boards: neither player has five tokens until the last one, yet the full board ends the game.
  for (int n : {1, 2, 3}) {
    VornGameState s(n);
    for (int i = 0; i < n * n; ++i) {
      EXPECT_FALSE(rules.IsEndOfGame(s)) << n << " after " << i;
      rules.DoMove(s, FMove(i % n, i / n, static_cast<uint8_t>(1 + i % 2)));
    }
    EXPECT_TRUE(rules.IsEndOfGame(s)) << n << Picture(s);
    EXPECT_EQ(s.Winner, VornGameState::RESULT_TIE) << n;
  }
  // 4 x 4: no five fits, so the game is a tie as soon as one player holds five tokens.
  VornGameState four(4);
  for (int i = 0; i < 9; ++i) rules.DoMove(four, FMove(i % 4, i / 4, static_cast<uint8_t>(1 + i % 2)));
  EXPECT_TRUE(rules.IsEndOfGame(four));
  EXPECT_EQ(four.Winner, VornGameState::RESULT_TIE);
  // A full standard board without five.
  VornGameState full = ColouredBoard(rules, 15, [](Int2) { return true; });
  ASSERT_EQ(full.MoveList.size(), 225u);
  EXPECT_TRUE(rules.IsEndOfGame(full)) << Picture(full);
  EXPECT_EQ(full.Winner, VornGameState::RESULT_TIE);
}

TEST_F(EndOfGame, FiveByTheLastTokenOnAFullBoardWins) {
  // 5 x 5 board: the bottom row is player 1's five, completed by the very last token.
  VornGameState s(5);
  for (int y = 1; y < 5; ++y)
    for (int x = 0; x < 5; ++x) rules.DoMove(s, FMove(x, y, static_cast<uint8_t>(1 + (x + y) % 2)));
  Place(rules, s, {{0, 0}, {1, 0}, {3, 0}, {4, 0}}, 1);
  ASSERT_FALSE(rules.IsEndOfGame(s));
  rules.DoMove(s, FMove(2, 0, 1));
  ASSERT_EQ(s.MoveList.size(), 25u);
  EXPECT_TRUE(rules.IsEndOfGame(s));
  EXPECT_EQ(s.Winner, 1) << Picture(s);
}

TEST_F(EndOfGame, NoFiveLeftIsATie) {
  // The colouring with a few holes: every stretch of five still holds tokens of both players.
  VornGameState s = ColouredBoard(rules, 15, [](Int2 c) { return !(c.X == 7 && c.Y % 3 == 0); });
  ASSERT_FALSE(OracleCanPlayerWin(s, 1));
  ASSERT_FALSE(OracleCanPlayerWin(s, 2));
  EXPECT_TRUE(rules.IsEndOfGame(s)) << Picture(s);
  EXPECT_EQ(s.Winner, VornGameState::RESULT_TIE);
  EXPECT_FALSE(s.IsWinnerCellsAvailable());
}

// A line left open on an otherwise blocked board keeps the game going, on whichever axis and edge it
// starts; these include diagonals that start far right on the top or bottom row and the short
// UpRight diagonal from (0, N-5).
TEST_F(EndOfGame, OneOpenLineAnywhereKeepsTheGameGoing) {
  struct Case {
    Int2 start;
    H6Dir d;
  };
  const Case cases[] = {
      {{10, 14}, H6Dir::DownRight}, {{11, 14}, H6Dir::DownRight}, {{12, 14}, H6Dir::DownRight},
      {{10, 0}, H6Dir::UpRight},    {{11, 0}, H6Dir::UpRight},    {{0, 10}, H6Dir::UpRight},
      {{3, 14}, H6Dir::DownRight},  {{0, 9}, H6Dir::Right},       {{0, 3}, H6Dir::UpRight},
  };
  for (const Case& c : cases) {
    std::vector<Int2> open;
    for (Int2 p = c.start; p.X >= 0 && p.X < 15 && p.Y >= 0 && p.Y < 15; p = TestStep(p, c.d)) open.push_back(p);
    ASSERT_GE(open.size(), 5u);
    auto isOpen = [&](Int2 p) { return std::find(open.begin(), open.end(), p) != open.end(); };
    VornGameState s = ColouredBoard(rules, 15, [&](Int2 p) { return !isOpen(p); });
    const std::string where = c.start.ToString() + Picture(s);
    ASSERT_TRUE(OracleCanPlayerWin(s, 1)) << where;
    EXPECT_TRUE(rules.CanPlayerWin(s, 1)) << where;
    EXPECT_TRUE(rules.CanPlayerWin(s, 2)) << where;
    EXPECT_FALSE(rules.IsEndOfGame(s)) << where;
    EXPECT_EQ(s.Winner, 0) << where;
  }
}

TEST_F(EndOfGame, CanPlayerWinAgreesWithTryingEveryCell) {
  std::mt19937 rnd(20240611);
  int wins = 0, blocks = 0;
  for (int n : {5, 6, 7, 8, 11, 15}) {
    for (int round = 0; round < 150; ++round) {
      VornGameState s(n);
      std::uniform_int_distribution<int> pick(0, 99);
      const int density = 50 + round % 50;  // percent of cells holding a token
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
          if (pick(rnd) < density) rules.DoMove(s, FMove(x, y, static_cast<uint8_t>(1 + pick(rnd) % 2)));
      for (uint8_t p : {1, 2}) {
        const bool want = OracleCanPlayerWin(s, p);
        ASSERT_EQ(rules.CanPlayerWin(s, p), want) << "player " << int(p) << Picture(s);
        (want ? wins : blocks)++;
      }
    }
  }
  EXPECT_GT(wins, 100);
  EXPECT_GT(blocks, 100);
}

TEST_F(EndOfGame, CanPlayerWinEdges) {
  EXPECT_FALSE(rules.CanPlayerWin(VornGameState(4), 1)) << "a board smaller than five";
  EXPECT_TRUE(rules.CanPlayerWin(VornGameState(5), 2));
  for (uint8_t bad : {0, 3}) {
    try {
      rules.CanPlayerWin(VornGameState(15), bad);
      ADD_FAILURE() << "no error for " << int(bad);
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "ERROR-1944");
    }
  }
}
