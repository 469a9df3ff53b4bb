// Position evaluation: the worked window examples, the region, the skip rule, the edge bonus, the opening
// noise and the decided-game scores; then the fast evaluation against the plain reference on random
// positions, from scratch and kept up to date move by move on a search copy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "AITestSupport.h"
#include "ReferenceVorn.h"

namespace {

std::vector<FMove> Row(int y, int fromX, int count, uint8_t v) {
  std::vector<FMove> out;
  for (int i = 0; i < count; ++i) out.emplace_back(fromX + i, y, v);
  return out;
}

// Scores row y from the left edge of the occupied region, not from the first token, so up to four
// empty cells come before the tokens and count as window positions.
int RowLineScore(VornAI& ai, const VornGameState& s, int y) {
  int x0, y0, x9, y9;
  VornAI::GetExtendendOccupiedRegionOfTableArray(s, x0, y0, x9, y9);
  return ai.GetLineScore(s, x0, y, H6Dir::Right, x0, y0, x9, y9);
}

}  // namespace

TEST(Evaluation, WorkedWindowExamples) {
  // Player 2 scores (ActPlayer), all other cells empty.
  struct Case {
    const char* name;
    int n;
    std::vector<FMove> tokens;
    int expected;
  };
  // For the pair at columns 6 and 7 the region begins at column 2, so the tokens sit at positions
  // 4 and 5. Windows 0 and 4 have no token in their two middle cells and give 0; windows 1, 2 and
  // 3 give 60, 100 and 60. On the 5-board the missing sixth cell counts as an opposing token,
  // which leaves a four blocked at one end: 20000.
  const std::vector<Case> cases = {
      {"two own side by side", 15, Row(7, 6, 2, 2), 60 + 100 + 60},
      {"three own", 15, Row(7, 6, 3, 2), 60 + 600 + 600 + 60},
      {"four of the other", 15, Row(7, 5, 4, 1), -40 - 2000 - 9000 - 2000 - 40},
      {"five own", 15, Row(7, 5, 5, 2), 60 + 20000 + 900000 + 900000 + 20000 + 60},
      {"four own on a 5-board, off-board end blocks", 5, Row(0, 0, 4, 2), 20000},
  };
  for (const Case& c : cases) {
    TestVornAI ai(VornGameState(c.n), 1);
    const VornGameState s = MakeState(c.n, c.tokens, 2);
    EXPECT_EQ(RowLineScore(ai, s, c.tokens[0].Cell.Y), c.expected) << c.name;
    // The other lines hold single tokens and score nothing.
    EXPECT_EQ(ai.GetAllLineScore(s, 0), c.expected) << c.name;
    EXPECT_EQ(ref::AllLineScore(s), c.expected) << c.name;
  }
}

TEST(Evaluation, WindowsAfterAnEmptyOneAreSkippedEvenWithTokens) {
  // The far token pulls the region to column 0, so the pair sits at positions 5 and 6 of row 7: the
  // windows at 2 and 3 (60 and 100) follow the empty window 0 and are skipped.
  TestVornAI ai(VornGameState(15), 1);
  std::vector<FMove> tokens = Row(7, 5, 2, 2);
  tokens.emplace_back(1, 3, 1);
  const VornGameState s = MakeState(15, tokens, 2);
  // The 60 comes from window 4, the first one after the skip, where the pair fills inner cells 1
  // and 2. Window 5 has only its first two cells filled and gives 0.
  EXPECT_EQ(RowLineScore(ai, s, 7), 60);
}

TEST(Evaluation, OccupiedRegion) {
  struct Case {
    std::vector<FMove> tokens;
    int x0, y0, x9, y9;
  };
  // Each side reaches 4 cells past the outermost token and is clipped to 0..14. In the last case X
  // runs from 6 - 4 = 2 to 9 + 4 = 13, while Y starts at 0 because 2 - 4 is negative.
  const Case cases[] = {
      {{{7, 7, 1}}, 3, 3, 11, 11},
      {{{1, 1, 1}, {13, 10, 2}}, 0, 0, 14, 14},
      {{{6, 2, 1}, {9, 4, 2}}, 2, 0, 13, 8},
  };
  for (const Case& c : cases) {
    int x0, y0, x9, y9;
    VornAI::GetExtendendOccupiedRegionOfTableArray(MakeState(15, c.tokens, 1), x0, y0, x9, y9);
    EXPECT_EQ(std::vector<int>({x0, y0, x9, y9}), std::vector<int>({c.x0, c.y0, c.x9, c.y9}));
  }
}

TEST(Evaluation, LineScoreRefusesLeftGoingDirections) {
  TestVornAI ai(VornGameState(15), 1);
  const VornGameState s = MakeState(15, {{7, 7, 1}}, 1);
  for (H6Dir d : {H6Dir::UpLeft, H6Dir::DownLeft, H6Dir::Left}) {
    // The exception is caught by hand so that its exact text can be compared as well as its type.
    try {
      ai.GetLineScore(s, 3, 3, d, 3, 3, 11, 11);
      FAIL() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "GetLineScore() wrong dir");
    }
  }
}

TEST(Evaluation, EdgeBonusCountsOwnTokensOnly) {
  const VornGameState s = MakeState(15, {{7, 7, 2}, {1, 9, 2}, {7, 8, 1}, {14, 3, 2}}, 2);
  // A token earns its distance to the nearest edge: 7 in the centre, 1 in column 1, 0 in column
  // 14. The token at (7, 8) belongs to the other player and adds nothing.
  EXPECT_EQ(VornAI::GetTokenPositionScore(s), 7 + 1 + 0);
  // With the other player to act the same token gives 0, not -7.
  EXPECT_EQ(VornAI::GetTokenPositionScore(MakeState(15, {{7, 7, 2}}, 1)), 0);
}

TEST(Evaluation, OpeningNoiseWhileFewTokensWereOnTheBoard) {
  std::mt19937 gen(3);
  struct Case {
    int tokens, turn;
    bool noise;
  };
  // The noise depends on tokens minus turn, the number on the board before the search placed its
  // own: 10 - 2 = 8 still gets it, 11 - 2 = 9 does not.
  const Case cases[] = {{0, 0, true}, {1, 0, true}, {8, 0, true}, {9, 0, false}, {10, 2, true}, {11, 2, false}, {14, 6, true}};
  for (const Case& c : cases) {
    VornGameState s = RandomPosition(gen, 15, c.tokens);
    const int base = ref::AllLineScore(s) + ref::TokenPositionScore(s);
    // Past 450000 the sum is replaced by a decided-game score, and the bounds from base to base +
    // 332 would no longer hold.
    ASSERT_LT(std::abs(base), 450000);
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      TestVornAI ai(s, seed);
      const int v = ai.GetStateScore(s, 0, c.turn);
      EXPECT_GE(v, base);
      EXPECT_LE(v, base + 332);
      seen.insert(v);
    }
    // Forty seeds draw from 333 values, so well over ten different scores are expected. Without
    // noise the seed must make no difference.
    if (c.noise) EXPECT_GT(seen.size(), 10u) << c.tokens;
    else EXPECT_EQ(seen.size(), 1u) << c.tokens;
  }
  // Empty board: the noise alone.
  TestVornAI ai(VornGameState(15), 9);
  VornGameState empty(15);
  const int v = ai.GetStateScore(empty, 0, 0);
  EXPECT_GE(v, 0);
  EXPECT_LE(v, 332);
}

TEST(Evaluation, SingleTokenInTheCentre) {
  TestVornAI ai(VornGameState(15), 1);
  VornGameState s = MakeState(15, {{7, 7, 2}}, 2);
  EXPECT_EQ(ai.GetAllLineScore(s, 0), 0);
  EXPECT_EQ(VornAI::GetTokenPositionScore(s), 7);
}

TEST(Evaluation, DecidedGamesScoreByDepth) {
  // A five among ordinary tokens (more than eight, so no noise).
  std::vector<FMove> tokens = Row(7, 4, 5, 2);
  for (auto& m : std::vector<FMove>{{3, 8, 1}, {4, 8, 1}, {6, 9, 1}, {8, 5, 1}, {10, 10, 1}}) tokens.push_back(m);
  for (int turn = 0; turn <= 6; ++turn) {
    for (uint8_t act : {uint8_t{2}, uint8_t{1}}) {
      VornGameState s = MakeState(15, tokens, act);
      TestVornAI ai(s, 1);
      // Turn 0 gives 900000 and turn 6 gives 846000, so a quicker win ranks higher and a later
      // loss costs less. The same five is a win or a loss depending on who is to act.
      const int expected = (act == 2 ? 1 : -1) * (900000 - 9000 * turn);
      EXPECT_EQ(ai.GetStateScore(s, 0, turn), expected) << "turn " << turn;
    }
  }
}

TEST(Evaluation, CountsEveryScoring) {
  VornGameState s = MakeState(15, Row(7, 4, 3, 2), 2);
  TestVornAI ai(s, 1);
  for (int i = 0; i < 5; ++i) ai.GetStateScore(s, 0, 0);
  EXPECT_EQ(ai.debug_counterGetStateValue.load(), 5);
}

TEST(Evaluation, MatchesTheReferenceOnRandomPositions) {
  std::mt19937 gen(11);
  const int sizes[] = {5, 6, 7, 9, 11, 15, 15, 19, 25};
  for (int round = 0; round < 3000; ++round) {
    const int n = sizes[round % 9];
    // At least one token is needed, because the region computed below has no meaning on an empty
    // board.
    const int tokens = std::uniform_int_distribution<int>(1, std::min(n * n, 90))(gen);
    VornGameState s = RandomPosition(gen, n, tokens);
    TestVornAI ai(s, 1);
    ASSERT_EQ(ai.GetAllLineScore(s, 0), ref::AllLineScore(s)) << "round " << round << " n " << n;
    ASSERT_EQ(VornAI::GetTokenPositionScore(s), ref::TokenPositionScore(s));
    const ref::Region r = ref::OccupiedRegion(s);
    for (int y = r.Y0; y <= r.Y9; ++y)
      for (int dir = 0; dir < 3; ++dir)
        ASSERT_EQ(ai.GetLineScore(s, r.X0, y, static_cast<H6Dir>(dir), r.X0, r.Y0, r.X9, r.Y9),
                  ref::LineScore(s, r.X0, y, dir, r));
  }
}

TEST(Evaluation, KeptUpToDateOnTheSearchCopy) {
  // Random walks of placing and taking back, as a search does, from random positions.
  std::mt19937 gen(12);
  const int sizes[] = {5, 8, 11, 15, 19, 25};
  for (int round = 0; round < 300; ++round) {
    const int n = sizes[round % 6];
    // Leaves at least eight free cells, one more than the seven tokens the walk may have placed at
    // once.
    VornGameState work = RandomPosition(gen, n, std::uniform_int_distribution<int>(0, std::min(n * n - 8, 60))(gen));
    TestVornAI ai(work, 1);
    ai.SearchStarting(work);
    std::vector<FMove> placed;
    for (int step = 0; step < 60; ++step) {
      const bool place = placed.empty() || (placed.size() < 7 && gen() % 2 == 0);
      if (place) {
        auto moves = ai.GetInterestingPossibleMoves(work, 0, 0, gen() % 2 == 0, nullptr);
        if (moves.empty()) break;
        const FMove m = moves[gen() % moves.size()];
        ai.DoMove(work, m);
        placed.push_back(m);
      } else {
        ai.UndoMove(work, placed.back());
        placed.pop_back();
      }
      ASSERT_EQ(ai.GetAllLineScore(work, 0), ref::AllLineScore(work)) << "round " << round << " step " << step;
      // A negative turn keeps the noise out; the bonus is then checked through the state score.
      const int turn = -100;
      // Turn -100 makes the factor 1 + 1 = 2, so decided positions are expected at 1800000 or
      // -1800000. The bonus is added before the limits are tested, since it can carry a sum across
      // them.
      const float factor = 1.0f - 0.01f * static_cast<float>(turn);
      int expected = ref::AllLineScore(work) + ref::TokenPositionScore(work);
      if (expected <= -450000) expected = static_cast<int>(factor * -900000.0f);
      if (expected >= 450000) expected = static_cast<int>(factor * 900000.0f);
      ASSERT_EQ(ai.GetStateScore(work, 0, turn), expected);
    }
    ai.SearchFinished(work);
  }
}
