// The generic search on a tiny explicit game tree: the chosen move, pruning and the value of a cut node,
// the N-th best passes with the minimum score, the diagnostics list, hurrying, and the worker thread
// (cancel, no second search, the result published on idle).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <random>
#include <thread>

#include "ToyGame.h"
#include "log/LogCapture.h"

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

std::vector<std::pair<int, int>> Pairs(const ToyAI::ScoreList& list) {
  std::vector<std::pair<int, int>> out;
  for (auto& s : list) out.emplace_back(s.Move, s.CausedGameStateScore);
  return out;
}

// Root moves 1..3 with one opponent reply each, scoring the given values.
ToyNode ThreeRootMoves(int a, int b, int c) {
  return Node(0, {Node(1, {Leaf(1, a)}), Node(2, {Leaf(1, b)}), Node(3, {Leaf(1, c)})});
}

void WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_TRUE(condition());
}

}  // namespace

TEST(BaseAISearch, PicksTheFirstMoveWithTheHighestValue) {
  ToyAI ai;
  ai.Root = Node(0, {Node(1, {Leaf(1, 5), Leaf(2, 7)}), Node(2, {Leaf(1, 8), Leaf(2, 9)}),
                     Node(3, {Leaf(1, 8), Leaf(2, 10)})});
  for (bool pruning : {true, false}) {
    EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, pruning, nullptr), 2);
    EXPECT_EQ(ai.ResultMove, 2);
    EXPECT_TRUE(ai.IsIdle());
  }
}

TEST(BaseAISearch, CutNodeKeepsItsRunningBest) {
  // Move 2's reply 1 (2) already refutes it against move 1 (3): with pruning its value stays 2.
  ToyAI ai;
  ai.Root = Node(0, {Node(1, {Leaf(1, 3), Leaf(2, 5)}), Node(2, {Leaf(1, 2), Leaf(2, 1)})});
  ToyAI::ScoreList pruned, full;
  EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, &pruned), 1);
  EXPECT_EQ(ai.ScoredNodes.size(), 3u);
  EXPECT_THAT(Pairs(pruned), ElementsAre(Pair(1, 3), Pair(2, 2)));
  ai.ScoredNodes.clear();
  EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, false, &full), 1);
  EXPECT_EQ(ai.ScoredNodes.size(), 4u);
  EXPECT_THAT(Pairs(full), ElementsAre(Pair(1, 3), Pair(2, 1)));
}

TEST(BaseAISearch, PruningNeverChangesTheChosenMoveOrItsValue) {
  std::mt19937 gen(7);
  for (int round = 0; round < 60; ++round) {
    ToyAI ai;
    ai.Depth = 2 + 2 * (round % 2);
    std::uniform_int_distribution<int> score(-20, 20);
    ai.Root = UniformTree(0, ai.Depth, 3, [&](const std::vector<int>&) { return score(gen); });
    ToyAI::ScoreList pruned, full;
    const int a = ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, &pruned);
    const int b = ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, false, &full);
    ASSERT_EQ(a, b) << "round " << round;
    ASSERT_EQ(pruned.front().CausedGameStateScore, full.front().CausedGameStateScore);
  }
}

TEST(BaseAISearch, NthBestPassesAndMinimumScore) {
  struct Case {
    int a, b, c, nth, minScore, expected;
  };
  const Case cases[] = {
      {10, 5, 1, 1, -450000, 1},
      {10, 5, 1, 2, -450000, 2},
      {10, 5, 1, 3, -450000, 3},
      {10, -600000, -700000, 3, -450000, 1},  // the second pass is below the minimum: the best move
      {10, 5, -600000, 3, -450000, 2},
      {10, 5, -600000, 3, INT_MIN, 3},
      {10, 5, 1, 5, -450000, 3},  // beyond the candidates: the empty pass scores INT_MIN and ends the loop
      {10, 5, 1, 5, INT_MIN, 0},  // ... unless the minimum lets it through: the default move
  };
  for (const Case& c : cases) {
    ToyAI ai;
    ai.Root = ThreeRootMoves(c.a, c.b, c.c);
    EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, c.nth, c.minScore, true, nullptr), c.expected)
        << c.a << " " << c.b << " " << c.c << " nth " << c.nth;
  }
}

TEST(BaseAISearch, RestrictedMovesOnlyAtTheRoot) {
  // In the second pass move 1 is excluded at the root, but still answered below it.
  ToyAI ai;
  ai.Root = Node(0, {Node(1, {Leaf(1, 10)}), Node(2, {Leaf(1, -5), Leaf(2, 7)})});
  ToyAI::ScoreList list;
  EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 2, INT_MIN, true, &list), 2);
  // One entry per root move of every pass, sorted highest first, equal scores in examined order.
  EXPECT_THAT(Pairs(list), ElementsAre(Pair(1, 10), Pair(2, -5), Pair(2, -5)));
}

TEST(BaseAISearch, DiagnosticsSortIsStable) {
  ToyAI ai;
  ai.Root = Node(0, {Node(1, {Leaf(1, 4)}), Node(2, {Leaf(1, 9)}), Node(3, {Leaf(1, 4)}), Node(4, {Leaf(1, 9)})});
  ToyAI::ScoreList list;
  ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, false, &list);
  EXPECT_THAT(Pairs(list), ElementsAre(Pair(2, 9), Pair(4, 9), Pair(1, 4), Pair(3, 4)));
}

TEST(BaseAISearch, NoMovesValues) {
  // Below the root, a player without moves: the opponent's node is the best outcome (INT_MAX), the root
  // player's the worst (INT_MIN). The root without moves gives the default move.
  ToyAI ai;
  ai.Depth = 4;
  ai.Root = Node(0, {Node(1, {Node(1, {})}), Node(2, {})});
  ToyAI::ScoreList list;
  EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, &list), 2);
  EXPECT_THAT(Pairs(list), ElementsAre(Pair(2, INT_MAX), Pair(1, INT_MIN)));
  ai.Root = Node(0, {});
  EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr), 0);
}

TEST(BaseAISearch, RootIsNeverScoredAndFinishedNodesAreLeaves) {
  ToyAI ai;
  ai.Depth = 4;
  ai.Root = Node(0, {Node(1, {Leaf(1, 3)}), Node(2, {Leaf(1, 6)})});
  ai.Root.Terminal = true;
  ai.Root.Children[0].Children[0].Terminal = true;
  ai.Root.Children[1].Children[0].Terminal = true;
  EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr), 2);
  for (auto& s : ai.ScoredNodes) {
    EXPECT_EQ(s.Path.size(), 2u);
    EXPECT_EQ(s.Turn, 2);
  }
}

TEST(BaseAISearch, HurryShortensTheRemainingRootMovesByTwoPlies) {
  ToyAI ai;
  ai.Depth = 4;
  ai.Root = UniformTree(0, 4, 2, [](const std::vector<int>& p) { return p[0] * 10 + p[3]; });
  int rootAsks = 0;
  // Yes from the second question at the root on: after the first root move.
  ai.HurryRule = [&](const ToyState& s) { return s.Path.empty() && ++rootAsks >= 2; };
  ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, false, nullptr);
  for (auto& s : ai.ScoredNodes) EXPECT_EQ(s.Turn, s.Path[0] == 1 ? 4 : 2);
  EXPECT_TRUE(ai.IsHurrying());
  // Asked at the start and after moves at the two topmost plies only (minimizing ply 1 included),
  // and no more once it said yes.
  for (size_t ply : ai.HurryAskedAtPly) EXPECT_LE(ply, 1u);
  EXPECT_NE(std::find(ai.HurryAskedAtPly.begin(), ai.HurryAskedAtPly.end(), 1u), ai.HurryAskedAtPly.end());
  EXPECT_EQ(ai.HurryAskedAtPly.back(), 0u);

  // At depth 2 hurrying changes nothing.
  ToyAI shallow;
  shallow.Root = UniformTree(0, 2, 3, [](const std::vector<int>& p) { return p[0] - p[1]; });
  shallow.HurryRule = [](const ToyState&) { return true; };
  shallow.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr);
  for (auto& s : shallow.ScoredNodes) EXPECT_EQ(s.Turn, 2);
}

TEST(BaseAISearch, NthBelowOneIsRefused) {
  ToyAI ai;
  ai.Root = ThreeRootMoves(1, 2, 3);
  try {
    ai.GetNthBestMove(ToyState{}, 0, 0, INT_MIN, true, nullptr);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Nth must be >= 1");
  }
  EXPECT_TRUE(ai.IsIdle());
  const int clones = ToyState::CloneCount;
  EXPECT_THROW(ai.GetNthBestMoveAsync(ToyState{}, 0, 0, INT_MIN, true), std::runtime_error);
  EXPECT_TRUE(ai.IsIdle());
  EXPECT_EQ(ToyState::CloneCount, clones);
  EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr), 3);
}

TEST(BaseAISearch, MoveScoreOrderAndText) {
  MoveScore<int> high(3, 5), low(4, -1);
  EXPECT_LT(high.CompareTo(low), 0);
  EXPECT_GT(low.CompareTo(high), 0);
  EXPECT_EQ(high.CompareTo(MoveScore<int>(9, 5)), 0);
  EXPECT_EQ(high.ToString(), "Score: 5  Move: 3");
}

TEST(BaseAIWorker, AsyncSearchPublishesItsResultOnIdle) {
  ToyAI ai;
  ai.Depth = 4;
  ai.Root = UniformTree(0, 4, 3, [](const std::vector<int>& p) { return (p[0] * 7 + p[1] * 3 + p[2] * 5 + p[3]) % 11; });
  const int expected = ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr);
  std::atomic<bool> go{false};
  ai.OnScore = [&] {
    while (!go.load()) std::this_thread::yield();
  };
  for (int i = 0; i < 20; ++i) {
    go = false;
    ai.GetNthBestMoveAsync(ToyState{}, 0, 1, INT_MIN, true);
    EXPECT_FALSE(ai.IsIdle());  // marked before the worker starts
    go = true;
    WaitFor([&] { return ai.IsIdle(); });
    EXPECT_EQ(ai.ResultMove, expected);
  }
}

TEST(BaseAIWorker, CancelStopsTheSearch) {
  ScopedLogCapture log;
  ToyAI ai;
  ai.Depth = 4;
  ai.Root = UniformTree(0, 4, 4, [](const std::vector<int>& p) { return p[0]; });
  std::atomic<bool> entered{false};
  ai.OnScore = [&] {
    entered = true;
    while (ai.State.load() != AIState::Cancelling) std::this_thread::yield();
  };
  ai.GetNthBestMoveAsync(ToyState{}, 0, 1, INT_MIN, true);
  WaitFor([&] { return entered.load(); });
  EXPECT_TRUE(ai.IsRunning());
  const int clones = ToyState::CloneCount;
  ai.GetNthBestMoveAsync(ToyState{}, 0, 1, INT_MIN, true);  // ignored: a search is running
  EXPECT_EQ(ToyState::CloneCount, clones);
  ai.Cancel();
  EXPECT_TRUE(ai.IsIdle());
  EXPECT_EQ(ai.ResultMove, 0);
  EXPECT_EQ(ai.ScoredNodes.size(), 1u);  // every later node returned at once
  int lines = 0;
  for (auto& m : log.Messages()) lines += m == "GetNthBestMove() was cancelled";
  EXPECT_EQ(lines, 1);
}

TEST(BaseAIWorker, CancelRightAfterTheStartIsPrompt) {
  // The search is marked running before its worker starts, so even this Cancel stops it: the scorer
  // would otherwise block forever.
  ScopedLogCapture log;
  for (int i = 0; i < 20; ++i) {
    ToyAI ai;
    ai.Root = ThreeRootMoves(1, 2, 3);
    ai.OnScore = [&] {
      while (ai.State.load() != AIState::Cancelling) std::this_thread::yield();
    };
    ai.GetNthBestMoveAsync(ToyState{}, 0, 1, INT_MIN, true);
    ai.Cancel();
    EXPECT_TRUE(ai.IsIdle());
    EXPECT_EQ(ai.ResultMove, 0);
  }
  int lines = 0;
  for (auto& m : log.Messages()) lines += m == "GetNthBestMove() was cancelled";
  EXPECT_EQ(lines, 20);
}

TEST(BaseAIWorker, CancelWhenIdleChangesNothing) {
  ToyAI ai;
  ai.Root = ThreeRootMoves(1, 2, 3);
  ai.Cancel();
  EXPECT_TRUE(ai.IsIdle());
  EXPECT_EQ(ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr), 3);
  ai.Cancel();
  EXPECT_EQ(ai.ResultMove, 3);
}
