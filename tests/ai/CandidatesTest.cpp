// Candidate moves: the worked examples with their interest values and exact order, the cap of 21,
// restricted cells, token values, counters, and the fast generator against the plain reference.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "AITestSupport.h"
#include "ReferenceVorn.h"

using ::testing::ElementsAreArray;

namespace {

std::vector<Int2> Cells(const std::vector<FMove>& moves) {
  std::vector<Int2> out;
  // Drops the token value but keeps the order, so a test can compare the ranking alone.
  for (const FMove& m : moves) out.push_back(m.Cell);
  return out;
}

}  // namespace

TEST(Candidates, EmptyBoardGivesTheCentre) {
  for (auto [n, c] : std::vector<std::pair<int, int>>{{15, 7}, {16, 8}, {5, 2}}) {
    VornGameState s(n);
    s.ActPlayer = 2;
    TestVornAI ai(s, 1);
    const FMove m(Int2(9, 9), 1);
    // The list names the centre itself, so getting the centre back shows that the restriction does
    // not apply on an empty board.
    const std::vector<FMove> restricted = {FMove(c, c, 1), m};
    auto moves = ai.GetInterestingPossibleMoves(s, 0, 0, true, &restricted);  // not consulted here
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], FMove(c, c, 2));
    EXPECT_EQ(ai.CellInterestingFactor(c, c), 1);
    EXPECT_EQ(ai.debug_counterSumPossibleMoves.load(), 1);
  }
}

TEST(Candidates, OneTokenGivesItsSixNeighbours) {
  VornGameState s = MakeState(15, {{7, 7, 1}}, 2);
  TestVornAI ai(s, 1);
  auto moves = ai.GetInterestingPossibleMoves(s, 0, 0, true, nullptr);
  // All six have equal interest, so the order falls back to row, then column, both ascending. Row
  // 7 is odd, which puts the diagonal neighbours at X 7 and 8 rather than 6 and 7.
  EXPECT_THAT(Cells(moves), ElementsAreArray({Int2(7, 6), Int2(8, 6), Int2(6, 7), Int2(8, 7), Int2(7, 8), Int2(8, 8)}));
  for (const FMove& m : moves) {
    EXPECT_EQ(m.Value, 2);
    EXPECT_EQ(ai.CellInterestingFactor(m.Cell.X, m.Cell.Y), 1);
  }
}

TEST(Candidates, InterestValuesAndOrder) {
  VornGameState s = MakeState(15, {{7, 7, 1}, {8, 7, 1}, {7, 8, 2}}, 1);
  TestVornAI ai(s, 1);
  auto moves = ai.GetInterestingPossibleMoves(s, 0, 0, false, nullptr);
  // (6, 7) collects 4: 1 from its neighbour (7, 7), 2 from (8, 7) looking across (7, 7), and 1
  // from (7, 8). The look from (8, 7) also gives 2 to (5, 7), the empty cell behind, because a run
  // of two is open there.
  const struct {
    int x, y, interest;
  } expected[] = {{6, 7, 4}, {9, 7, 3}, {8, 8, 3}, {8, 6, 2}, {5, 7, 2}, {10, 7, 2}};
  for (auto& e : expected) EXPECT_EQ(ai.CellInterestingFactor(e.x, e.y), e.interest) << e.x << "," << e.y;
  // Equal interest is ordered by row first: (9, 7) and (8, 8) both have 3, and row 7 precedes row
  // 8. The last six cells have interest 1.
  const std::vector<Int2> head = {{6, 7}, {9, 7}, {8, 8}, {8, 6}, {5, 7}, {10, 7},
                                  {7, 6}, {9, 6}, {6, 8}, {9, 8}, {6, 9}, {7, 9}};
  ASSERT_GE(moves.size(), head.size());
  const std::vector<Int2> cells = Cells(moves);
  EXPECT_EQ(std::vector<Int2>(cells.begin(), cells.begin() + 12), head);
  for (const FMove& m : moves) EXPECT_EQ(m.Value, 2);  // the opponent's token, whoever made the interest
  // Only empty cells get interest.
  EXPECT_EQ(ai.CellInterestingFactor(7, 7), 0);
  EXPECT_EQ(ai.CellInterestingFactor(7, 8), 0);
}

TEST(Candidates, CrowdedBoardIsCappedAt21AfterRestrictedCellsAreLeftOut) {
  std::mt19937 gen(5);
  VornGameState s = RandomPosition(gen, 15, 40);
  TestVornAI ai(s, 1);
  auto all = ai.GetInterestingPossibleMoves(s, 0, 0, true, nullptr);
  ASSERT_EQ(all.size(), 21u);
  // Both sides are limited to 24 because the ordering treats larger values as equal: a cell with
  // 30 may follow one with 26 if its row comes later.
  for (size_t i = 1; i < all.size(); ++i)
    EXPECT_GE(std::min(ai.CellInterestingFactor(all[i - 1].Cell.X, all[i - 1].Cell.Y), 24),
              std::min(ai.CellInterestingFactor(all[i].Cell.X, all[i].Cell.Y), 24));
  // Excluding the first three (with other token values) moves the rest up and fills from behind.
  const std::vector<FMove> restricted = {FMove(all[0].Cell, 0), FMove(all[1].Cell, 1), FMove(all[2].Cell, 2)};
  auto rest = ai.GetInterestingPossibleMoves(s, 0, 0, true, &restricted);
  ASSERT_EQ(rest.size(), 21u);
  // 21 - 3 = 18 moves shift forward. The last three places go to cells that the cap had cut off,
  // so the position needs at least 24 candidates.
  EXPECT_EQ(std::vector<FMove>(rest.begin(), rest.begin() + 18), std::vector<FMove>(all.begin() + 3, all.end()));
  for (const FMove& m : rest)
    for (const FMove& r : restricted) EXPECT_FALSE(m.Cell == r.Cell);
}

TEST(Candidates, CountsCallsAndMoves) {
  VornGameState s = MakeState(15, {{7, 7, 1}}, 2);
  TestVornAI ai(s, 1);
  ai.GetInterestingPossibleMoves(s, 0, 0, true, nullptr);
  ai.GetInterestingPossibleMoves(s, 0, 0, false, nullptr);
  EXPECT_EQ(ai.debug_counterGetPossibleMoves.load(), 2);
  // One token has six free neighbours, so two calls add 6 + 6 = 12. Whose turn it is changes the
  // token, not the number.
  EXPECT_EQ(ai.debug_counterSumPossibleMoves.load(), 12);
}

TEST(Candidates, StateOfAnotherSizeThanTheScratch) {
  // A debug look after the table was resized, before the next move request re-creates the scratch.
  TestVornAI ai(VornGameState(9), 1);
  // Both tokens lie outside the 9-board the AI was built with, so scratch data kept at that size
  // could not hold them.
  VornGameState s = MakeState(19, {{15, 15, 1}, {16, 15, 2}}, 1);
  auto moves = ai.GetInterestingPossibleMoves(s, 0, 0, true, nullptr);
  EXPECT_EQ(moves, ref::InterestingMoves(s, true, nullptr).Moves);
  EXPECT_EQ(ai.CellInterestingFactor(17, 15), 1);
}

TEST(Candidates, MatchTheReferenceOnRandomPositions) {
  std::mt19937 gen(21);
  const int sizes[] = {5, 6, 9, 13, 15, 15, 19, 25};
  for (int round = 0; round < 3000; ++round) {
    const int n = sizes[round % 8];
    // Zero tokens brings in the empty-board case, and a 5-board can be asked for 25 tokens, which
    // leaves no candidate at all.
    VornGameState s = RandomPosition(gen, n, std::uniform_int_distribution<int>(0, std::min(n * n, 90))(gen));
    TestVornAI ai(s, 1);
    std::vector<FMove> restricted;
    if (round % 3 == 0)
      for (int i = 0; i < 5; ++i)
        restricted.emplace_back(std::uniform_int_distribution<int>(0, n - 1)(gen),
                                std::uniform_int_distribution<int>(0, n - 1)(gen), 1);
    const bool act = round % 2 == 0;
    const auto expected = ref::InterestingMoves(s, act, round % 3 == 0 ? &restricted : nullptr);
    ASSERT_EQ(ai.GetInterestingPossibleMoves(s, 0, 0, act, round % 3 == 0 ? &restricted : nullptr), expected.Moves)
        << "round " << round;
    // The whole table is compared, since restricted cells and those beyond the cap keep their
    // interest although they are missing from the list.
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        ASSERT_EQ(ai.CellInterestingFactor(x, y), expected.Interest[static_cast<size_t>(y * n + x)]);
  }
}

TEST(Candidates, MatchTheReferenceOnTheSearchCopy) {
  std::mt19937 gen(22);
  for (int round = 0; round < 200; ++round) {
    const int n = round % 2 ? 15 : 19;
    VornGameState work = RandomPosition(gen, n, std::uniform_int_distribution<int>(0, 50)(gen));
    TestVornAI ai(work, 1);
    ai.SearchStarting(work);
    std::vector<FMove> placed;
    for (int step = 0; step < 40; ++step) {
      auto moves = ai.GetInterestingPossibleMoves(work, 0, 0, step % 2 == 0, nullptr);
      ASSERT_EQ(moves, ref::InterestingMoves(work, step % 2 == 0, nullptr).Moves);
      // Moves are taken back in reverse order with at most six placed, as in a depth-first search.
      // Placing picks from the list just returned, so the chosen cell is empty.
      if (!placed.empty() && (placed.size() == 6 || gen() % 3 == 0)) {
        ai.UndoMove(work, placed.back());
        placed.pop_back();
      } else if (!moves.empty()) {
        placed.push_back(moves[gen() % moves.size()]);
        ai.DoMove(work, placed.back());
      }
    }
    ai.SearchFinished(work);
  }
}
