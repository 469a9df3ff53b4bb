// The computer opponent's whole search against the plain reference (same moves, scores of every root move,
// and numbers of end-of-game tests, scorings and candidate lists), the end-of-game test against the plain
// one, the per-node judgement of ties inside a search, and a few tactical positions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "AITestSupport.h"
#include "ReferenceVorn.h"

namespace {

struct Counts {
  int isEndOfGame, getStateValue, getPossibleMoves, sumPossibleMoves;
  bool operator==(const Counts&) const = default;
};

std::vector<std::pair<FMove, int>> Pairs(const VornAI::ScoreList& list) {
  std::vector<std::pair<FMove, int>> out;
  for (auto& s : list) out.emplace_back(s.Move, s.CausedGameStateScore);
  return out;
}

// Searches s with both implementations and expects the same everything.
void ExpectSameSearch(const VornGameState& s, int depth, int nth, bool pruning, uint32_t seed, const std::string& what) {
  TestVornAI fast(s, seed);
  fast.SetMaxTurnsOverride(depth);
  ref::ReferenceAI plain(seed);
  plain.MaxTurns = depth;
  VornAI::ScoreList fastList, plainList;
  // Level 1 never hurries, as the reference.
  const FMove a = fast.GetMoveWithNth(s, 1, nth, pruning, &fastList);
  const FMove b = plain.GetNthBestMove(s, 1, nth, VornAI::LOST_GAME_STATE_SCORE_THRESHOLD, pruning, &plainList);
  ASSERT_EQ(a, b) << what;
  ASSERT_EQ(Pairs(fastList), Pairs(plainList)) << what;
  const Counts fc{fast.debug_counterIsEndOfGame.load(), fast.debug_counterGetStateValue.load(),
                  fast.debug_counterGetPossibleMoves.load(), fast.debug_counterSumPossibleMoves.load()};
  const Counts pc{plain.CounterIsEndOfGame, plain.CounterGetStateValue, plain.CounterGetPossibleMoves,
                  plain.CounterSumPossibleMoves};
  ASSERT_EQ(fc, pc) << what;
}

}  // namespace

TEST(VornSearch, SameAsThePlainSearchOnRandomPositions) {
  std::mt19937 gen(31);
  const int sizes[] = {5, 6, 7, 9, 15, 15, 19, 25};
  for (int round = 0; round < 120; ++round) {
    const int n = sizes[round % 8];
    const int tokens = std::uniform_int_distribution<int>(1, std::min(n * n - 1, 45))(gen);
    const VornGameState s = RandomPosition(gen, n, tokens);
    const int depth = round % 4 == 3 ? 4 : 2;
    const int nth = 1 + round % 3;
    const bool pruning = depth == 4 || round % 3 != 0;
    ExpectSameSearch(s, depth, nth, pruning, static_cast<uint32_t>(round),
                     "round " + std::to_string(round) + " n " + std::to_string(n) + " tokens " + std::to_string(tokens));
  }
}

TEST(VornSearch, SameAsThePlainSearchAtProDepth) {
  std::mt19937 gen(32);
  for (int round = 0; round < 3; ++round) {
    const VornGameState s = RandomPosition(gen, round % 2 ? 15 : 19, 10 + 6 * round);
    ExpectSameSearch(s, 6, 1, true, 77, "round " + std::to_string(round));
  }
}

TEST(VornSearch, EndOfGameMatchesThePlainTest) {
  std::mt19937 gen(33);
  const int sizes[] = {3, 4, 5, 6, 7, 9, 15};
  for (int round = 0; round < 4000; ++round) {
    const int n = sizes[round % 7];
    VornGameState a = RandomPosition(gen, n, std::uniform_int_distribution<int>(0, n * n)(gen));
    VornGameState b = a.Clone();
    TestVornAI ai(a, 1);
    int counter = 0;
    const bool end = ai.IsEndOfGame(a);
    ASSERT_EQ(end, ref::IsEndOfGame(b, counter)) << "round " << round;
    ASSERT_EQ(a.Winner, b.Winner) << "round " << round;
    if (a.Winner == 1 || a.Winner == 2) {
      ASSERT_EQ(a.WinnerCells, b.WinnerCells);
    }
    ASSERT_EQ(ai.debug_counterIsEndOfGame.load(), counter);
  }
}

TEST(VornSearch, EndOfGameOnTheSearchCopyMatchesTheRuleBook) {
  // Placing and taking back on the search's copy, from sparse to nearly full boards: the same answer,
  // result, winning cells and count as the rule book on the same position.
  std::mt19937 gen(35);
  const int sizes[] = {4, 5, 6, 7, 9, 15, 19};
  int outcomes[4] = {0, 0, 0, 0};
  const int savedLimit = VornGameState::GameTimeLimit;
  for (int round = 0; round < 400; ++round) {
    const int n = sizes[round % 7];
    VornGameState work = RandomPosition(gen, n, std::uniform_int_distribution<int>(0, n * n - 1)(gen));
    // Now and then a clock, with a time up on either side.
    VornGameState::GameTimeLimit = round % 10 == 9 ? 60 : 0;
    work.Player1TimeLeft = round % 20 == 9 ? 0.0f : 30.0f;
    work.Player2TimeLeft = round % 40 == 19 ? 0.0f : 30.0f;
    TestVornAI ai(work, 1);
    HexRules rules;
    ai.SearchStarting(work);
    std::vector<FMove> placed;
    for (int step = 0; step < 40; ++step) {
      const bool place = placed.empty() || (placed.size() < 8 && gen() % 2 == 0);
      if (place) {
        std::vector<Int2> empty;
        for (int y = 0; y < n; ++y)
          for (int x = 0; x < n; ++x)
            if (work.Cell(x, y) == 0) empty.emplace_back(x, y);
        if (empty.empty()) break;
        const FMove m(empty[gen() % empty.size()], static_cast<uint8_t>(1 + gen() % 2));
        ai.DoMove(work, m);
        placed.push_back(m);
      } else {
        ai.UndoMove(work, placed.back());
        placed.pop_back();
      }
      VornGameState plain = work.Clone();
      const int before = ai.debug_counterIsEndOfGame.load(), plainBefore = rules.debug_counterIsEndOfGame.load();
      const bool end = ai.IsEndOfGame(work);
      const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step);
      ASSERT_EQ(end, rules.IsEndOfGame(plain)) << where;
      ASSERT_EQ(work.Winner, plain.Winner) << where;
      if (work.Winner == 1 || work.Winner == 2) {
        ASSERT_EQ(work.WinnerCells, plain.WinnerCells) << where;
      }
      ASSERT_EQ(ai.debug_counterIsEndOfGame.load() - before, rules.debug_counterIsEndOfGame.load() - plainBefore);
      outcomes[work.Winner] += 1;
    }
    ai.SearchFinished(work);
  }
  VornGameState::GameTimeLimit = savedLimit;
  // Every kind of result came up.
  for (int result = 0; result < 4; ++result) EXPECT_GT(outcomes[result], 100) << "result " << result;
}

TEST(VornSearch, EveryNodeJudgesItsOwnPosition) {
  // A tie that the search derived at one node is not carried to the next; an agreed tie outside a
  // search stays.
  VornGameState live = MakeState(15, {{7, 7, 1}, {8, 7, 2}}, 2);
  TestVornAI ai(live, 1);
  VornGameState work = live.Clone();
  ai.SearchStarting(work);
  work.Winner = VornGameState::RESULT_TIE;
  EXPECT_FALSE(ai.IsEndOfGame(work));
  EXPECT_EQ(work.Winner, VornGameState::NO_WINNER_YET);
  ai.SearchFinished(work);
  live.Winner = VornGameState::RESULT_TIE;
  EXPECT_TRUE(ai.IsEndOfGame(live));
  EXPECT_EQ(live.Winner, VornGameState::RESULT_TIE);
}

TEST(VornSearch, TiesInsideTheSearchDoNotEndOtherNodes) {
  // On a 5-board with four cells left, a full board is a tie at depth 4 while earlier nodes go on.
  std::mt19937 gen(34);
  int compared = 0;
  for (int round = 0; round < 300 && compared < 25; ++round) {
    VornGameState s = RandomPosition(gen, 5, 21);
    TestVornAI probe(s, 1);
    if (probe.IsEndOfGame(s)) continue;
    s.Winner = 0;
    ExpectSameSearch(s, 4, 1, round % 2 == 0, 5, "round " + std::to_string(round));
    ++compared;
  }
  EXPECT_GE(compared, 10);
}

TEST(VornSearch, TacticalPositions) {
  struct Case {
    const char* name;
    std::vector<FMove> tokens;
    uint8_t act;
    std::vector<Int2> good;  // any of these
  };
  const std::vector<Case> cases = {
      {"complete the five", {{5, 7, 2}, {6, 7, 2}, {7, 7, 2}, {8, 7, 2}, {4, 7, 1}, {6, 8, 1}, {7, 9, 1}, {3, 3, 1}},
       2, {{9, 7}}},
      {"block the four", {{5, 7, 1}, {6, 7, 1}, {7, 7, 1}, {8, 7, 1}, {4, 7, 2}, {6, 5, 2}, {10, 10, 2}}, 2, {{9, 7}}},
      {"win before blocking", {{5, 7, 1}, {6, 7, 1}, {7, 7, 1}, {8, 7, 1}, {4, 7, 2}, {4, 9, 2}, {5, 9, 2}, {6, 9, 2}, {7, 9, 2}},
       2, {{8, 9}, {3, 9}}},
      {"open three gets an end", {{6, 7, 1}, {7, 7, 1}, {8, 7, 1}, {7, 8, 2}, {8, 9, 2}}, 2, {{5, 7}, {9, 7}, {4, 7}, {10, 7}}},
  };
  for (const Case& c : cases) {
    const VornGameState s = MakeState(15, c.tokens, c.act);
    for (int level : {2, 4, 5}) {
      TestVornAI ai(s, 3);
      const FMove m = ai.GetMoveWithNth(s, level, 1, true, nullptr);
      EXPECT_EQ(m.Value, c.act);
      EXPECT_NE(std::find(c.good.begin(), c.good.end(), m.Cell), c.good.end())
          << c.name << " level " << level << " chose " << m.Cell.ToString();
    }
  }
}
