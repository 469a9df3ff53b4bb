// What a search costs besides time: no allocation per node (counted by this test program's operator
// new, on every thread), also when the root moves are shared out among threads, and the search benchmark's results, which must be the same on every run
// of the same build.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "AITestSupport.h"
#include "ai/SearchBench.h"

// The sanitizers bring their own operator new; under them (VORN_SANITIZED) the count is not taken.

namespace {
std::atomic<bool> countAllocations{false};
std::atomic<long long> allocations{0};
}  // namespace

#ifndef VORN_SANITIZED
void* operator new(std::size_t size) {
  if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

TEST(SearchResources, NoAllocationPerNode) {
#ifdef VORN_SANITIZED
  GTEST_SKIP() << "allocations are not counted under a sanitizer";
#endif
  std::mt19937 gen(41);
  const struct { int size, tokens, depth, workers; } cases[] = {
      {15, 14, 4, 1}, {15, 30, 4, 1}, {19, 45, 4, 1}, {9, 20, 4, 1}, {15, 20, 6, 1}, {15, 30, 6, 4}, {15, 20, 6, 3}};
  for (const auto& c : cases) {
    const VornGameState s = RandomPosition(gen, c.size, c.tokens);
    TestVornAI ai(s, 3);
    ai.SetMaxTurnsOverride(c.depth);
    ai.SearchWorkers = c.workers;
    // The first search meets the regions and fills the scratch; the second one is counted.
    const FMove first = ai.GetMoveWithNth(s, 1, 1, true, nullptr);
    allocations = 0;
    countAllocations = true;
    const FMove second = ai.GetMoveWithNth(s, 1, 1, true, nullptr);
    countAllocations = false;
    ASSERT_EQ(first, second);
    const long long nodes = ai.debug_counterGetPossibleMoves.load() + ai.debug_counterGetStateValue.load();
    ASSERT_GT(nodes, 200) << c.size << "/" << c.tokens;
    // A few per request: the copy of the state, the lists of moves found and of the root's candidates,
    // the scratch of the published interest; with helpers, per shared pass their threads and copies
    // (and a helper's lists grow the first time it reaches a ply).
    EXPECT_LE(allocations.load(), 48 + 64 * c.workers)
        << c.size << "/" << c.tokens << "/" << c.workers << ": " << allocations.load() << " allocations, " << nodes
        << " nodes";
  }
}

TEST(SearchResources, BenchmarkResultsAreTheSameOnEveryRun) {
  const std::string corpus = std::string(VORN_TEST_DATA) + "/positions";
  const SearchBenchResult a = SearchBench::Run(corpus);
  const SearchBenchResult b = SearchBench::Run(corpus);
  ASSERT_EQ(a.Entries.size(), b.Entries.size());
  for (size_t i = 0; i < a.Entries.size(); ++i) {
    EXPECT_EQ(a.Entries[i].Move, b.Entries[i].Move) << a.Entries[i].File;
    EXPECT_EQ(a.Entries[i].Nodes, b.Entries[i].Nodes) << a.Entries[i].File;
  }
  EXPECT_EQ(a.SignatureText(), b.SignatureText());
  // The recorded results of this search. A change that makes the search faster must leave them; a
  // change meant to alter the search's choices changes them, and then this line with it.
  EXPECT_EQ(a.SignatureText(), "1e6ec7d5d0600c53");
}
