// The computer opponent's move choice: the drawn rank per level, the minimum score that keeps a lost move
// from being chosen, ranks beyond the candidates, the depth check, when "Pro" hurries (also with a clock),
// the avatar's mood, the statistics line, and the background search (same move as the synchronous one,
// a cancelled search, a request while one runs).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <regex>
#include <thread>

#include "AITestSupport.h"
#include "log/LogCapture.h"
#include "model/LevelConstants.h"

namespace {

int CountMessages(const ScopedLogCapture& log, const std::string& message) {
  int n = 0;
  for (auto& m : log.Messages()) n += m == message;
  return n;
}

void WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_TRUE(condition());
}

// Restores a level table entry when the test ends.
template <class T>
struct Restore {
  T& place;
  T saved;
  explicit Restore(T& p) : place(p), saved(p) {}
  ~Restore() { place = saved; }
};

// A position with n tokens in a loose cluster around the centre of a 15-board, no five.
VornGameState Cluster(int n, uint8_t act) {
  static const FMove tokens[] = {{7, 7, 1}, {8, 7, 2}, {7, 8, 1}, {6, 6, 2}, {8, 8, 1},  {9, 6, 2},
                                 {6, 8, 1}, {5, 7, 2}, {9, 9, 1}, {6, 9, 2}, {10, 8, 1}, {7, 5, 2}};
  return MakeState(15, std::vector<FMove>(tokens, tokens + n), act);
}

}  // namespace

TEST(MoveChoice, DrawnRankFollowsTheLevelTable) {
  TestVornAI ai(VornGameState(15), 11);
  for (int level = 0; level < LevelConstants::LEVEL_COUNT; ++level) {
    const std::vector<int>& d = LevelConstants::NthBestMoveDistribution[static_cast<size_t>(level)];
    std::map<int, int> expected, drawn;
    for (int v : d) expected[v] += 1;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) drawn[ai.GetRandomNth(level)] += 1;
    ASSERT_EQ(drawn.size(), expected.size()) << "level " << level;
    for (auto [value, count] : expected) {
      // Each entry is drawn with the same chance: "Novice" plays its 7th best in one move of ten.
      const double share = static_cast<double>(drawn[value]) / draws;
      EXPECT_NEAR(share, static_cast<double>(count) / static_cast<double>(d.size()), 0.015)
          << "level " << level << " rank " << value;
    }
  }
}

TEST(MoveChoice, OddTablesAreLoggedAndUsed) {
  ScopedLogCapture log;
  Restore<std::vector<int>> nth(LevelConstants::NthBestMoveDistribution[0]);
  Restore<int> depth(LevelConstants::MaxTurns[0]);
  LevelConstants::NthBestMoveDistribution[0] = {0};
  LevelConstants::MaxTurns[0] = 3;
  VornGameState s = Cluster(3, 2);
  TestVornAI ai(s, 1);
  EXPECT_EQ(ai.GetRandomNth(0), 0);
  EXPECT_EQ(CountMessages(log, "LevelConstants.NthBestMoveDistribution[levelAI] must NOT contain 0"), 1);
  EXPECT_EQ(ai.GetMaxTurns(0, s), 3);
  EXPECT_EQ(CountMessages(log,
                          "MaxTurns must be even, because GetLineScore()'s scores sor snakes are tuned for that. "
                          "Maxturns = 3."),
            1);
  for (auto& e : log.Entries()) EXPECT_EQ(e.Level, LogLevel::Error) << e.Message;
}

TEST(MoveChoice, LostMovesAreNeverPlayedForAWeakerRank) {
  // Player 1 threatens five at (9, 7); every other reply loses, so whatever rank is asked for, the block
  // is played (the pass for the second best scores a lost game and ends the passes).
  const VornGameState s =
      MakeState(15, {{5, 7, 1}, {6, 7, 1}, {7, 7, 1}, {8, 7, 1}, {4, 7, 2}, {6, 5, 2}, {10, 10, 2}}, 2);
  for (int nth : {1, 2, 3, 7}) {
    TestVornAI ai(s, 5);
    VornAI::ScoreList scores;
    EXPECT_EQ(ai.GetMoveWithNth(s, 1, nth, true, &scores), FMove(9, 7, 2)) << "nth " << nth;
    ASSERT_GE(scores.size(), 2u);
    EXPECT_LT(scores[1].CausedGameStateScore, VornAI::LOST_GAME_STATE_SCORE_THRESHOLD);
  }
}

TEST(MoveChoice, RankBeyondTheCandidatesKeepsTheLastOneFound) {
  // One token: six candidates. Asking for the 6th best and for the 9th gives the same, real, move.
  const VornGameState s = MakeState(15, {{7, 7, 1}}, 2);
  TestVornAI sixth(s, 3), ninth(s, 3);
  const FMove a = sixth.GetMoveWithNth(s, 1, 6, true, nullptr);
  const FMove b = ninth.GetMoveWithNth(s, 1, 9, true, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, FMove::Empty);
  EXPECT_EQ(a.Value, 2);
}

TEST(MoveChoice, WhenToHurry) {
  ScopedLogCapture log;
  Restore<int> limit(VornGameState::GameTimeLimit);
  struct Case {
    const char* what;
    int level, tokens, clock;
    uint8_t act;
    float p1Left, p2Left;
    double elapsed;
    bool hurry, lot;
  };
  const Case cases[] = {
      {"below depth 5 never", 4, 2, 300, 2, 5, 5, 40, false, false},
      {"few tokens", 5, 4, 0, 2, 0, 0, 0, true, false},
      {"five tokens, no clock", 5, 5, 0, 2, 0, 0, 0, false, false},
      {"long search", 5, 5, 0, 2, 0, 0, 31, true, true},
      {"mover's clock below 30 s", 5, 6, 300, 2, 300, 29, 0, true, false},
      {"the other clock does not count", 5, 6, 300, 1, 300, 29, 0, false, false},
      {"time spent counts against the clock", 5, 6, 300, 2, 300, 31, 2, true, false},
      {"5 x 20 s reaches 100 s left", 5, 6, 300, 2, 300, 120, 20, true, false},
      {"5 x 10 s is below 110 s left", 5, 6, 300, 2, 300, 120, 10, false, false},
      {"no clock, time left ignored", 5, 6, 0, 2, 1, 1, 10, false, false},
  };
  for (const Case& c : cases) {
    log.Clear();
    VornGameState::GameTimeLimit = c.clock;
    VornGameState s = Cluster(c.tokens, c.act);
    s.Player1TimeLeft = c.p1Left;
    s.Player2TimeLeft = c.p2Left;
    TestVornAI ai(s, 1);
    ai.getBestMoveStartTime =
        std::chrono::steady_clock::now() -
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(c.elapsed));
    EXPECT_EQ(ai.ShouldWeHurry(c.level, s), c.hurry) << c.what;
    EXPECT_EQ(CountMessages(log, "LOT"), c.lot ? 1 : 0) << c.what;
  }
}

namespace {

// Records the deepest ply at which a leaf was scored.
class DepthRecordingAI : public TestVornAI {
 public:
  using TestVornAI::TestVornAI;
  int DeepestScored = 0;
  int GetStateScore(VornGameState& s, int levelAI, int turn) override {
    DeepestScored = std::max(DeepestScored, turn);
    return VornAI::GetStateScore(s, levelAI, turn);
  }
};

}  // namespace

TEST(MoveChoice, ProHurriesOnAnOpeningBoard) {
  // With at most four tokens "Pro" searches four plies instead of six; "Hard" searches its four anyway.
  struct Case {
    int level, tokens, deepest;
    bool hurrying;
  };
  for (const Case& c : {Case{5, 4, 4, true}, Case{5, 5, 6, false}, Case{4, 4, 4, false}}) {
    const VornGameState s = Cluster(c.tokens, 2);
    DepthRecordingAI ai(s, 2);
    ai.GetMoveWithNth(s, c.level, 1, true, nullptr);
    EXPECT_EQ(ai.DeepestScored, c.deepest) << "level " << c.level << " tokens " << c.tokens;
    EXPECT_EQ(ai.IsHurrying(), c.hurrying) << "level " << c.level << " tokens " << c.tokens;
  }
}

TEST(MoveChoice, Player2Mood) {
  struct Case {
    uint8_t winner, act;
    int tokens, mood;
  };
  const Case cases[] = {
      {1, 2, 18, 1}, {1, 1, 7, 1}, {2, 1, 10, 2}, {2, 2, 20, 2},  // the result first
      {0, 2, 0, 0},  {0, 2, 3, 0}, {0, 2, 18, 0}, {0, 2, 9, 0},   // opening, every ninth token
      {0, 2, 20, 4}, {0, 2, 5, 4}, {0, 2, 45, 0}, {0, 2, 7, 3},   // divisible by 5; 45 by 9 first
      {0, 1, 10, 0}, {0, 1, 0, 0}, {0, 1, 11, 5}, {0, 1, 3, 5},   // waiting for player 1
      {3, 2, 7, 3},                                               // a tie shows the thinking face
  };
  TestVornAI ai(VornGameState(15), 1);
  for (const Case& c : cases) {
    VornGameState s(15);
    for (int i = 0; i < c.tokens; ++i) s.MoveList.emplace_back(i % 15, i / 15, static_cast<uint8_t>(1 + i % 2));
    s.Winner = c.winner;
    s.ActPlayer = c.act;
    EXPECT_EQ(ai.GetPlayer2Mood(s), c.mood) << "winner " << int(c.winner) << " act " << int(c.act) << " n " << c.tokens;
  }
}

TEST(MoveChoice, StatisticsLine) {
  const VornGameState s = Cluster(6, 2);
  TestVornAI ai(s, 4);
  ai.GetMove(s, 3, true, nullptr);
  ScopedLogCapture log;
  ai.LogGetBestMoveStatistics();
  const auto messages = log.Messages();
  ASSERT_EQ(messages.size(), 1u);
  const int calls = ai.debug_counterGetPossibleMoves.load(), sum = ai.debug_counterSumPossibleMoves.load();
  const std::string expected =
      "GetMove\\(\\) finished\\. ActPlayer:2\\.  Time: [0-9]+\\.[0-9]{2} sec\\. "
      "MaxInterestingPossibleMovesPerTurn=21  counterIsEndOfGame=" +
      std::to_string(ai.debug_counterIsEndOfGame.load()) +
      "  counterGetStateValue=" + std::to_string(ai.debug_counterGetStateValue.load()) +
      "  counterGetPossibleMoves=" + std::to_string(calls) + "  counterSumPossibleMoves=" + std::to_string(sum) +
      "  avgSumPossibleMoves=([0-9]+\\.[0-9])   POSSIBLE_MOVES_ORDERING_MAXSCORE=24";
  std::smatch match;
  ASSERT_TRUE(std::regex_match(messages[0], match, std::regex(expected))) << messages[0];
  EXPECT_NEAR(std::stod(match[1].str()), static_cast<double>(sum) / calls, 0.05);
  EXPECT_GT(calls, 0);
  // A new request starts the counters again.
  ai.ResetDebugCounters();
  EXPECT_EQ(ai.debug_counterGetStateValue.load() + ai.debug_counterGetPossibleMoves.load() +
                ai.debug_counterSumPossibleMoves.load() + ai.debug_counterIsEndOfGame.load(),
            0);
}

TEST(MoveChoiceWorker, BackgroundSearchChoosesAsTheSynchronousOne) {
  const VornGameState s = Cluster(9, 1);
  for (int level = 1; level <= 4; ++level) {
    TestVornAI sync(s, 21), async(s, 21);
    const FMove expected = sync.GetMove(s, level, true, nullptr);
    async.GetMoveAsync(s, level, true);
    // The statistics may be looked at while the worker counts (atomics: no data race).
    long long seen = 0;
    WaitFor([&] {
      seen += async.debug_counterGetStateValue.load() + async.debug_counterIsEndOfGame.load();
      return async.IsIdle();
    });
    EXPECT_GE(seen, 0);
    EXPECT_EQ(async.ResultMove, expected) << "level " << level;
    EXPECT_EQ(async.debug_counterGetStateValue.load(), sync.debug_counterGetStateValue.load());
  }
}

namespace {

// Holds the search at its first scoring until the test lets it go or cancels it.
class HeldAI : public TestVornAI {
 public:
  using TestVornAI::TestVornAI;
  std::atomic<bool> Entered{false}, Release{false};
  // The worker calls this class's operations: it must end before this part of the object goes.
  ~HeldAI() override { Cancel(); }
  int GetStateScore(VornGameState& s, int levelAI, int turn) override {
    Entered = true;
    while (!Release.load() && State.load() != AIState::Cancelling) std::this_thread::yield();
    return VornAI::GetStateScore(s, levelAI, turn);
  }
};

}  // namespace

TEST(MoveChoiceWorker, CancelDuringASearch) {
  ScopedLogCapture log;
  const VornGameState s = Cluster(9, 2);
  HeldAI ai(s, 8);
  ai.GetMoveAsync(s, 4, true);
  EXPECT_TRUE(ai.IsRunning());
  WaitFor([&] { return ai.Entered.load(); });
  // The counters may be looked at from here while the worker writes them.
  const int scorings = ai.debug_counterGetStateValue.load();
  const int calls = ai.debug_counterGetPossibleMoves.load();
  EXPECT_GT(calls, 0);
  // A second request is ignored: the running search keeps its counters and random generator.
  ai.GetMoveAsync(s, 4, true);
  EXPECT_EQ(ai.debug_counterGetPossibleMoves.load(), calls);
  EXPECT_EQ(ai.debug_counterGetStateValue.load(), scorings);
  EXPECT_TRUE(ai.IsRunning());
  ai.Cancel();
  EXPECT_TRUE(ai.IsIdle());
  EXPECT_FALSE(ai.IsRunning());
  EXPECT_EQ(ai.ResultMove, FMove::Empty);
  EXPECT_EQ(CountMessages(log, "GetNthBestMove() was cancelled"), 1);
  // The object serves the next request normally.
  ai.Release = true;
  ai.GetMoveAsync(s, 2, true);
  WaitFor([&] { return ai.IsIdle(); });
  EXPECT_NE(ai.ResultMove, FMove::Empty);
  EXPECT_EQ(CountMessages(log, "GetNthBestMove() was cancelled"), 1);
}
