// What a search costs besides time: no allocation per node beyond the candidate list (counted by this
// test program's operator new), and the search benchmark's results, which must be the same on every run
// of the same build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>

#include "AITestSupport.h"
#include "ai/SearchBench.h"

// The sanitizers bring their own operator new; under them the count is not taken.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VORN_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VORN_SANITIZED 1
#endif

namespace {
thread_local bool countAllocations = false;
thread_local long long allocations = 0;
}  // namespace

#ifndef VORN_SANITIZED
void* operator new(std::size_t size) {
  if (countAllocations) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

TEST(SearchResources, NoAllocationPerNodeBeyondTheCandidateList) {
#ifdef VORN_SANITIZED
  GTEST_SKIP() << "allocations are not counted under a sanitizer";
#endif
  std::mt19937 gen(41);
  const struct { int size, tokens, depth; } cases[] = {{15, 14, 4}, {15, 30, 4}, {19, 45, 4}, {9, 20, 4}, {15, 20, 6}};
  for (const auto& c : cases) {
    const VornGameState s = RandomPosition(gen, c.size, c.tokens);
    TestVornAI ai(s, 3);
    ai.SetMaxTurnsOverride(c.depth);
    // The first search meets the regions and fills the scratch; the second one is counted.
    const FMove first = ai.GetMoveWithNth(s, 1, 1, true, nullptr);
    allocations = 0;
    countAllocations = true;
    const FMove second = ai.GetMoveWithNth(s, 1, 1, true, nullptr);
    countAllocations = false;
    ASSERT_EQ(first, second);
    const long long lists = ai.debug_counterGetPossibleMoves.load();
    const long long nodes = lists + ai.debug_counterGetStateValue.load();
    ASSERT_GT(nodes, 200) << c.size << "/" << c.tokens;
    // One allocation per candidate list, and a few per request (the copy of the state, the list of
    // moves found, the scratch of the published interest).
    EXPECT_GE(allocations, lists);
    EXPECT_LE(allocations - lists, 64) << c.size << "/" << c.tokens << ": " << allocations << " allocations, " << nodes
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
