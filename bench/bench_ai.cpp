// Computer opponent cost over the position corpus (tests/data/positions): scoring a position from
// scratch, the candidate list, the end-of-game test, and one whole GetMove per level. One iteration of
// the first three is one call on every corpus position; of GetMove, one move on every position, with
// the median and the largest time of a single move reported as counters (milliseconds) and the
// scorings per second of the search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ai/VornAI.h"
#include "model/LevelConstants.h"
#include "model/VornGameState.h"
#include "toolkit/log/Mydebug.h"

namespace {

const std::vector<VornGameState>& Corpus() {
  static const std::vector<VornGameState> corpus = [] {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VORN_TEST_DATA) / "positions"))
      if (e.path().extension() == ".xml") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<VornGameState> states;
    for (const auto& f : files) {
      VornGameState s;
      s.Load(f.string());
      states.push_back(std::move(s));
    }
    return states;
  }();
  return corpus;
}

constexpr uint32_t SEED = 1;

void BM_GetStateScore(benchmark::State& state) {
  const auto& corpus = Corpus();
  std::vector<VornGameState> copies(corpus.begin(), corpus.end());
  VornAI ai(copies.front(), SEED);
  for (auto _ : state)
    for (VornGameState& s : copies) benchmark::DoNotOptimize(ai.GetStateScore(s, 5, 0));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(copies.size()));
}
BENCHMARK(BM_GetStateScore);

void BM_GetInterestingPossibleMoves(benchmark::State& state) {
  const auto& corpus = Corpus();
  std::vector<VornGameState> copies(corpus.begin(), corpus.end());
  VornAI ai(copies.front(), SEED);
  for (auto _ : state)
    for (VornGameState& s : copies) {
      auto moves = ai.GetInterestingPossibleMoves(s, 5, 0, true, nullptr);
      benchmark::DoNotOptimize(moves.data());
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(copies.size()));
}
BENCHMARK(BM_GetInterestingPossibleMoves);

void BM_IsEndOfGame(benchmark::State& state) {
  const auto& corpus = Corpus();
  std::vector<VornGameState> copies(corpus.begin(), corpus.end());
  VornAI ai(copies.front(), SEED);
  for (auto _ : state)
    for (VornGameState& s : copies) benchmark::DoNotOptimize(ai.IsEndOfGame(s));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(copies.size()));
}
BENCHMARK(BM_IsEndOfGame);

// One move per corpus position at the level (argument), each by a new opponent with the same seed, as
// the game makes one per board; only GetMove is timed.
void BM_GetMove(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto& corpus = Corpus();
  std::vector<double> ms;
  long long scorings = 0;
  double seconds = 0;
  for (auto _ : state) {
    double iteration = 0;
    for (const VornGameState& s : corpus) {
      VornAI ai(s, SEED);
      const auto start = std::chrono::steady_clock::now();
      const FMove move = ai.GetMove(s, level, true, nullptr);
      const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      benchmark::DoNotOptimize(move);
      iteration += t;
      ms.push_back(t * 1000.0);
      scorings += ai.debug_counterGetStateValue.load();
    }
    seconds += iteration;
    state.SetIterationTime(iteration);
  }
  std::sort(ms.begin(), ms.end());
  const size_t n = ms.size();
  state.counters["median_ms"] = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
  state.counters["max_ms"] = ms.back();
  state.counters["scorings_per_s"] = seconds > 0 ? static_cast<double>(scorings) / seconds : 0;
  state.SetLabel(LevelConstants::Names[static_cast<size_t>(level)]);
}
BENCHMARK(BM_GetMove)->DenseRange(1, 5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
