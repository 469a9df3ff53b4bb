// vorn-cli selfplay: complete games between two computer levels (player 1 is played by the computer too),
// alternating who starts, ended by the rule book. Prints the results and the thinking times per level;
// can save every final position, and positions on the way at chosen token counts (test corpora).
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>

#include "AiCliSupport.h"
#include "ai/VornAI.h"
#include "model/LevelConstants.h"

using namespace aicli;

namespace {

struct LevelTimes {
  std::vector<double> Ms;
  json Summary() const {
    if (Ms.empty()) return {{"moves", 0}};
    std::vector<double> sorted = Ms;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    const double p99 = sorted[std::min(n - 1, static_cast<size_t>(0.99 * static_cast<double>(n)))];
    return {{"moves", n}, {"medianMs", median}, {"p99Ms", p99}, {"maxMs", sorted.back()}};
  }
};

std::vector<int> ParseCounts(const std::string& text) {
  std::vector<int> out;
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) out.push_back(static_cast<int>(Options::ParseInt(item, "--save-at")));
  return out;
}

int Level(const Options& o, const char* name) {
  const auto v = o.GetInt(name);
  if (!v) throw UsageError(std::string(name) + " L is required");
  if (*v < 0 || *v >= LevelConstants::LEVEL_COUNT) throw UsageError(std::string(name) + " must be 0..5");
  return static_cast<int>(*v);
}

const char* SELFPLAY_USAGE =
    "--p1 L --p2 L --games N [--size S] [--seed S] [--clock SEC] [--out DIR] [--save-at N,N,...] "
    "[--save-slower-than MS] [--workers N]  -> "
    "{\"games\", \"p1Wins\", \"p2Wins\", \"ties\", \"averageMoves\", \"times\": {\"p1\": {...}, \"p2\": {...}}}; "
    "--out saves every final position and, with --save-at, the positions with those token counts, with "
    "--save-slower-than MS the positions whose move took longer; --workers N searches on N threads (default 1)";
CliRegistrar selfplayCommand("selfplay", SELFPLAY_USAGE, [](const CliArgs& args) {
  return RunCommand("selfplay", SELFPLAY_USAGE, [&] {
    const Options o(
        args, {"--p1", "--p2", "--games", "--size", "--seed", "--clock", "--out", "--save-at", "--save-slower-than",
         "--workers"},
        {});
    if (!o.Positional().empty()) throw UsageError("no positional arguments expected");
    const int levels[3] = {0, Level(o, "--p1"), Level(o, "--p2")};
    const long long games = o.GetInt("--games", 0);
    if (games < 1) throw UsageError("--games N (N >= 1) is required");
    const int size = static_cast<int>(o.GetInt("--size", VornGameState::DEFAULT_TABLE_ARRAY_SIZE));
    if (size < 5 || size > 64) throw UsageError("--size must be 5..64");
    const uint32_t seed = static_cast<uint32_t>(o.GetInt("--seed", 1));
    const long long clock = o.GetInt("--clock", 0);
    if (clock < 0) throw UsageError("--clock must not be negative");
    const auto out = o.Get("--out");
    const std::vector<int> saveAt = ParseCounts(o.Get("--save-at").value_or(""));
    if (!saveAt.empty() && !out) throw UsageError("--save-at needs --out");
    const auto slowerThan = o.GetInt("--save-slower-than");
    if (slowerThan && !out) throw UsageError("--save-slower-than needs --out");
    if (out) std::filesystem::create_directories(*out);
    const long long workers = o.GetInt("--workers", 1);
    if (workers < 1 || workers > VornAI::MAX_SEARCH_WORKERS) throw UsageError("--workers must be 1..16");

    VornGameState::GameTimeLimit = static_cast<int>(clock);
    int wins[3] = {0, 0, 0}, ties = 0;
    long long totalMoves = 0;
    LevelTimes times[3];
    for (long long g = 0; g < games; ++g) {
      VornGameState state(size);
      state.Reset(size);
      state.ActPlayer = g % 2 == 0 ? 1 : 2;
      // A new opponent object per game, as the game screen makes one per board.
      VornAI ai(state, seed * 7919u + static_cast<uint32_t>(g));
      ai.SearchWorkers = static_cast<int>(workers);
      const std::string stem = out ? (std::filesystem::path(*out) /
                                      ("sp-s" + std::to_string(size) + "-l" + std::to_string(levels[1]) + "v" +
                                       std::to_string(levels[2]) + "-r" + std::to_string(seed) + "-g" + std::to_string(g)))
                                         .string()
                                   : std::string();
      for (;;) {
        const uint8_t mover = state.ActPlayer;
        const auto start = std::chrono::steady_clock::now();
        const FMove move = ai.GetMove(state, levels[mover], true, nullptr);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        times[mover].Ms.push_back(ms);
        if (slowerThan && ms > static_cast<double>(*slowerThan))
          state.Save(stem + "-t" + std::to_string(state.MoveList.size()) + "-slow.xml");
        if (clock > 0) (mover == 1 ? state.Player1TimeLeft : state.Player2TimeLeft) -= static_cast<float>(ms / 1000.0);
        if (!ai.DoMoveWithChecks(state, move)) throw std::runtime_error("the computer chose an impossible move");
        if (ai.IsEndOfGame(state)) break;
        state.ActPlayer = static_cast<uint8_t>(3 - mover);
        const int count = static_cast<int>(state.MoveList.size());
        if (std::find(saveAt.begin(), saveAt.end(), count) != saveAt.end())
          state.Save(stem + "-t" + std::to_string(count) + ".xml");
      }
      totalMoves += static_cast<long long>(state.MoveList.size());
      if (state.Winner == VornGameState::RESULT_TIE) ++ties;
      else ++wins[state.Winner];
      if (out) state.Save(stem + "-final.xml");
    }
    Print({{"games", games},
           {"size", size},
           {"p1Level", levels[1]},
           {"p2Level", levels[2]},
           {"p1Wins", wins[1]},
           {"p2Wins", wins[2]},
           {"ties", ties},
           {"averageMoves", static_cast<double>(totalMoves) / static_cast<double>(games)},
           {"times", {{"p1", times[1].Summary()}, {"p2", times[2].Summary()}}}});
    return 0;
  });
});

}  // namespace
