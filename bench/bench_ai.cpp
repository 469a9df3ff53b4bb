// Computer opponent cost over the position corpus (tests/data/positions): scoring a position from
// scratch, the candidate list, the end-of-game test, and one whole GetMove per level. One iteration of
// the first three is one call on every corpus position; of GetMove, one move on every position, with
// the median and the largest time of a move reported as counters (milliseconds) and the scorings per
// second of the search. The slow set (tests/data/positions/slow: the positions of self-play at levels 3
// to 5 on which "Pro" thought longest) gives "Pro"'s median and largest time per move, on one thread
// (the sequential search) and with the root moves shared out among the default number of threads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include "ai/VornAI.h"
#include "log/Mydebug.h"
#include "model/LevelConstants.h"
#include "model/VornGameState.h"

namespace {

std::vector<VornGameState> LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".xml") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<VornGameState> states;
  for (const auto& f : files) {
    VornGameState s;
    s.Load(f.string());
    states.push_back(std::move(s));
  }
  return states;
}

const std::vector<VornGameState>& Corpus() {
  static const std::vector<VornGameState> corpus = LoadFolder(std::filesystem::path(VORN_TEST_DATA) / "positions");
  return corpus;
}

const std::vector<VornGameState>& SlowSet() {
  static const std::vector<VornGameState> slow =
      LoadFolder(std::filesystem::path(VORN_TEST_DATA) / "positions" / "slow");
  return slow;
}

constexpr uint32_t SEED = 1;

// This thread's processor time in seconds: on a shared machine it leaves out the time spent waiting
// for a core.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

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

// One move per position at the level, each by a new opponent with the same seed, as the game makes one
// per board; only GetMove is timed. Each position's time is its median over the iterations; the
// counters give the median and the largest of those over the positions, in wall-clock and in processor
// milliseconds (of the calling thread: with helpers it leaves out their share).
void MeasureMoves(benchmark::State& state, const std::vector<VornGameState>& positions, int level, int workers) {
  std::vector<std::vector<double>> wall(positions.size()), cpu(positions.size());
  long long scorings = 0;
  double seconds = 0;
  for (auto _ : state) {
    double iteration = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
      VornAI ai(positions[i], SEED);
      ai.SearchWorkers = workers;
      const double cpuStart = ThreadSeconds();
      const auto start = std::chrono::steady_clock::now();
      const FMove move = ai.GetMove(positions[i], level, true, nullptr);
      const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      cpu[i].push_back((ThreadSeconds() - cpuStart) * 1000.0);
      benchmark::DoNotOptimize(move);
      iteration += t;
      wall[i].push_back(t * 1000.0);
      scorings += ai.debug_counterGetStateValue.load();
    }
    seconds += iteration;
    state.SetIterationTime(iteration);
  }
  std::vector<double> wallPerPosition, cpuPerPosition;
  for (size_t i = 0; i < positions.size(); ++i) {
    wallPerPosition.push_back(Median(wall[i]));
    cpuPerPosition.push_back(Median(cpu[i]));
  }
  state.counters["median_ms"] = Median(wallPerPosition);
  state.counters["max_ms"] = wallPerPosition.back();
  state.counters["median_cpu_ms"] = Median(cpuPerPosition);
  state.counters["max_cpu_ms"] = cpuPerPosition.back();
  state.counters["scorings_per_s"] = seconds > 0 ? static_cast<double>(scorings) / seconds : 0;
  state.counters["workers"] = workers;
}

void BM_GetMove(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  MeasureMoves(state, Corpus(), level, 1);
  state.SetLabel(LevelConstants::Names[static_cast<size_t>(level)]);
}
BENCHMARK(BM_GetMove)->DenseRange(1, 5)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Pro" on the slow set; argument 0: the sequential search, 1: the default number of threads.
void BM_ProSlowSet(benchmark::State& state) {
  const int workers = state.range(0) == 0 ? 1 : VornAI::DefaultSearchWorkers();
  MeasureMoves(state, SlowSet(), 5, workers);
  state.SetLabel(workers == 1 ? "sequential" : "shared root");
}
BENCHMARK(BM_ProSlowSet)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
