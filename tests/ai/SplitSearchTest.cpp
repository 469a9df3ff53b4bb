// The search with its root moves shared out among threads against the sequential search: the same move
// of every rank on small trees full of equal values and extreme scores, on every corpus position at the
// levels that search deepest, and on the slow positions (the recorded moves of the sequential search).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "AITestSupport.h"
#include "ToyGame.h"
#include "log/LogCapture.h"

namespace {

// A tree whose nodes have 0 to 6 moves and whose leaves score few distinct values, so that equal
// values are everywhere; now and then an inner node is final, and a leaf scores an extreme.
ToyNode RandomTree(std::mt19937& gen, int move, int depth) {
  std::uniform_int_distribution<int> small(-2, 2), pick(0, 19);
  if (depth == 0) {
    static const int extremes[] = {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1};
    const int p = pick(gen);
    return Leaf(move, p < 4 ? extremes[p] : small(gen));
  }
  ToyNode n{move, small(gen), {}, pick(gen) == 0};
  const int moves = std::uniform_int_distribution<int>(depth > 1 ? 1 : 0, 6)(gen);
  for (int i = 1; i <= moves; ++i) n.Children.push_back(RandomTree(gen, i, depth - 1));
  return n;
}

std::vector<std::filesystem::path> PositionFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".xml") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

VornGameState LoadPosition(const std::filesystem::path& file) {
  VornGameState s;
  s.Load(file.string());
  return s;
}

FMove SearchWith(const VornGameState& s, int level, int nth, int workers) {
  TestVornAI ai(s, 5);
  ai.SearchWorkers = workers;
  return ai.GetMoveWithNth(s, level, nth, true, nullptr);
}

}  // namespace

TEST(SplitSearch, SameMoveOfEveryRankOnTreesFullOfEqualValues) {
  std::mt19937 gen(51);
  for (int round = 0; round < 600; ++round) {
    const int depth = 2 + round % 3;
    const ToyNode tree = RandomTree(gen, 0, depth);
    for (int nth = 1; nth <= 3; ++nth) {
      for (int minScore : {INT_MIN, 0}) {
        ToyAI sequential, shared;
        sequential.Root = shared.Root = tree;
        sequential.Depth = shared.Depth = depth;
        shared.SplitAllowed = true;
        shared.SearchWorkers = 2 + round % 5;
        ASSERT_EQ(shared.GetNthBestMove(ToyState{}, 0, nth, minScore, true, nullptr),
                  sequential.GetNthBestMove(ToyState{}, 0, nth, minScore, true, nullptr))
            << "round " << round << " nth " << nth << " min " << minScore;
      }
    }
  }
}

TEST(SplitSearch, HelpersTakeRootMovesAndOnlyTheOwnerAsksToHurry) {
  // Ten root moves whose subtrees take a while: with four workers more than one thread scores, and
  // hurry is asked on the calling thread only (its answer and log line come once).
  ToyAI ai;
  const std::thread::id owner = std::this_thread::get_id();
  std::atomic<int> askedElsewhere{0};
  ai.HurryRule = [&](const ToyState&) {
    if (std::this_thread::get_id() != owner) ++askedElsewhere;
    return false;
  };
  ai.Root = UniformTree(0, 3, 10, [](const std::vector<int>& path) { return (path[0] * 7 + path[2]) % 5; });
  ai.Depth = 3;
  ai.SplitAllowed = true;
  ai.SearchWorkers = 4;
  ai.OnScore = [] { std::this_thread::sleep_for(std::chrono::microseconds(50)); };
  ToyAI::ScoringThreads.clear();
  ai.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr);
  EXPECT_GT(ToyAI::ScoringThreads.size(), 1u);
  EXPECT_EQ(askedElsewhere.load(), 0);
  EXPECT_FALSE(ai.HurryAskedAtPly.empty());
}

TEST(SplitSearch, HurryKeepsItsMeaning) {
  // Hurry from the start, and hurry set after the first reply to the first root move (where the
  // sequential search asks too, when that move does not end the game): the remaining subtrees two
  // plies shallower on every thread. (A hurry that comes with the clock lands wherever the threads
  // are at that moment, as it lands wherever the sequential search is.)
  std::mt19937 gen(53);
  const std::function<bool(const ToyState&)> rules[] = {[](const ToyState&) { return true; },
                                                        [](const ToyState& s) { return s.Path.size() == 1; }};
  for (int round = 0; round < 300; ++round) {
    ToyNode tree = RandomTree(gen, 0, 4);
    tree.Children[0].Terminal = false;
    for (const auto& rule : rules) {
      ToyAI sequential, shared;
      sequential.Root = shared.Root = tree;
      sequential.Depth = shared.Depth = 4;
      sequential.HurryRule = shared.HurryRule = rule;
      shared.SplitAllowed = true;
      shared.SearchWorkers = 2 + round % 4;
      ASSERT_EQ(shared.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr),
                sequential.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr))
          << "round " << round;
      ASSERT_TRUE(shared.IsHurrying());
    }
  }
}

TEST(SplitSearch, CancelStopsTheHelpersToo) {
  ScopedLogCapture log;
  ToyAI ai;
  ai.Root = UniformTree(0, 3, 8, [](const std::vector<int>& path) { return path[0] + path[1] - path[2]; });
  ai.Depth = 3;
  ai.SplitAllowed = true;
  ai.BackgroundSearchWorkers = 3;
  // A helper holds at its first scoring until the search is cancelled (or the test lets it go). Once
  // the helpers run (after the 8 leaves of the first reply), the owner waits for one to get there.
  std::atomic<bool> entered{false}, release{false};
  int ownerScorings = 0;
  ai.OnScore = [&] {
    if (++ownerScorings <= 8) return;
    while (!entered.load() && !release.load() && ai.State.load() != AIState::Cancelling) std::this_thread::yield();
  };
  ai.HelperOnScore = [&] {
    entered = true;
    while (!release.load() && ai.State.load() != AIState::Cancelling) std::this_thread::yield();
  };
  ai.GetNthBestMoveAsync(ToyState{}, 0, 1, INT_MIN, true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!entered.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_TRUE(entered.load());
  EXPECT_TRUE(ai.IsRunning());
  ai.Cancel();
  EXPECT_TRUE(ai.IsIdle());
  EXPECT_EQ(ai.ResultMove, 0);
  const auto messages = log.Messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "GetNthBestMove() was cancelled"), 1);
  // The next request runs to its end, with the same helpers.
  release = true;
  ToyAI sequential;
  sequential.Root = ai.Root;
  sequential.Depth = 3;
  ai.GetNthBestMoveAsync(ToyState{}, 0, 1, INT_MIN, true);
  while (!ai.IsIdle()) std::this_thread::yield();
  EXPECT_EQ(ai.ResultMove, sequential.GetNthBestMove(ToyState{}, 0, 1, INT_MIN, true, nullptr));
}

// The game screen stops its opponent when the game ends or is left (Cancel), and a new game drops the
// old opponent (its destructor). Either way the helpers must stop with the owner. One case a test, so
// that each runs in a process of its own (under node a page's pool of thread workers is refilled only
// between runs of the event loop, which a test never returns to).
struct GivenUpCase {
  const char* what;
  void (*stop)(std::unique_ptr<ToyAI>&);
};

void PrintTo(const GivenUpCase& c, std::ostream* os) { *os << c.what; }

class SplitSearchGivenUp : public ::testing::TestWithParam<GivenUpCase> {};

TEST_P(SplitSearchGivenUp, AGameGivenUpMidSearchStopsEveryHelper) {
  // Every thread is held at a scoring in the middle of the first move's shared replies until the stop;
  // a helper that kept searching would score on after it (each reply below holds 64 leaves).
  const GivenUpCase& c = GetParam();
  ScopedLogCapture log;
  auto ai = std::make_unique<ToyAI>();
  ToyAI* owner = ai.get();
  ai->Root = UniformTree(0, 4, 8, [](const std::vector<int>& path) { return path[0] - path[1] + path[3] % 3; });
  ai->Depth = 4;
  ai->SplitAllowed = true;
  ai->BackgroundSearchWorkers = 4;
  std::atomic<int> held{0}, scoredAfterStop{0};
  const auto holdUntilStopped = [owner, &held, &scoredAfterStop] {
    if (owner->State.load() == AIState::Cancelling) {
      ++scoredAfterStop;
      return;
    }
    ++held;
    while (owner->State.load() != AIState::Cancelling) std::this_thread::yield();
  };
  // The owner scores the first reply's 64 leaves alone; then the replies are shared out.
  int ownerScorings = 0;
  ai->OnScore = [&] {
    if (++ownerScorings > 64) holdUntilStopped();
  };
  ai->HelperOnScore = holdUntilStopped;
  ai->GetNthBestMoveAsync(ToyState{}, 0, 1, INT_MIN, true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (held.load() < 4 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_EQ(held.load(), 4) << c.what << ": the owner and three helpers hold";
  c.stop(ai);
  if (ai) {
    EXPECT_TRUE(ai->IsIdle()) << c.what;
    EXPECT_EQ(ai->ResultMove, 0) << c.what;
  }
  EXPECT_EQ(scoredAfterStop.load(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Stops, SplitSearchGivenUp,
    ::testing::Values(GivenUpCase{"Cancelled", [](std::unique_ptr<ToyAI>& ai) { ai->Cancel(); }},
                      GivenUpCase{"OpponentDropped", [](std::unique_ptr<ToyAI>& ai) { ai.reset(); }}),
    [](const ::testing::TestParamInfo<GivenUpCase>& info) { return std::string(info.param.what); });

TEST(SplitSearch, OneThreadOrNoSplitIsTheSequentialSearchNodeForNode) {
  // One worker, the diagnostics list, no pruning, a shallow search or the opening: the plain search
  // with its own node counts.
  std::mt19937 gen(52);
  const VornGameState s = RandomPosition(gen, 15, 30), opening = RandomPosition(gen, 15, 8);
  struct Case {
    const VornGameState& state;
    int depth, workers;
    bool pruning, list;
  } cases[] = {{s, 4, 1, true, false}, {s, 4, 4, true, true}, {s, 4, 4, false, false},
               {s, 2, 4, true, false}, {opening, 4, 4, true, false}};
  for (const Case& c : cases) {
    TestVornAI plain(c.state, 9), tried(c.state, 9);
    plain.SetMaxTurnsOverride(c.depth);
    tried.SetMaxTurnsOverride(c.depth);
    tried.SearchWorkers = c.workers;
    VornAI::ScoreList list;
    const int nth = c.pruning ? 2 : 1;
    EXPECT_EQ(tried.GetMoveWithNth(c.state, 1, nth, c.pruning, c.list ? &list : nullptr),
              plain.GetMoveWithNth(c.state, 1, nth, c.pruning, nullptr));
    EXPECT_EQ(tried.debug_counterGetStateValue.load(), plain.debug_counterGetStateValue.load())
        << "depth " << c.depth << " workers " << c.workers << " pruning " << c.pruning << " list " << c.list;
  }
}

TEST(SplitSearch, SameMovesAsTheSequentialSearchOnTheCorpus) {
  // Every rank the levels "Advanced" and "Hard" may draw (depth 4) and "Pro"'s best move (depth 6);
  // the opening positions are searched sequentially by both (their noise is drawn in search order).
  for (const auto& file : PositionFiles(std::filesystem::path(VORN_TEST_DATA) / "positions")) {
    const VornGameState s = LoadPosition(file);
    for (int nth = 1; nth <= 4; ++nth)
      ASSERT_EQ(SearchWith(s, 4, nth, 3), SearchWith(s, 4, nth, 1)) << file.filename() << " rank " << nth;
    ASSERT_EQ(SearchWith(s, 5, 1, 4), SearchWith(s, 5, 1, 1)) << file.filename();
  }
}

TEST(SplitSearch, SameMovesAsTheSequentialSearchOnTheSlowSet) {
  // "Pro"'s moves as the sequential search found them (recorded: each takes seconds), and every rank
  // "Hard" may draw, searched both ways.
  const std::filesystem::path folder = std::filesystem::path(VORN_TEST_DATA) / "positions" / "slow";
  std::ifstream expected(folder / "expected-moves.txt");
  ASSERT_TRUE(expected) << "no recorded moves";
  // Under a sanitizer each slow position takes minutes, and under node several times as long as natively;
  // there only some of them are searched.
#if defined(VORN_SANITIZED) || defined(__EMSCRIPTEN__)
  const int every = 10;
#else
  const int every = 1;
#endif
  const int workers = std::max(4, VornAI::DefaultSearchWorkers());
  int checked = 0;
  std::string line;
  for (int index = 0; std::getline(expected, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (index++ % every != 0) continue;
    std::istringstream fields(line);
    std::string file;
    int x, y, value;
    ASSERT_TRUE(fields >> file >> x >> y >> value) << line;
    const VornGameState s = LoadPosition(folder / file);
    ASSERT_EQ(SearchWith(s, 5, 1, workers), FMove(x, y, static_cast<uint8_t>(value))) << file;
    for (int nth = 1; nth <= 2; ++nth)
      ASSERT_EQ(SearchWith(s, 4, nth, workers), SearchWith(s, 4, nth, 1)) << file << " rank " << nth;
    ++checked;
  }
  EXPECT_EQ(checked, 40 / every);
}
