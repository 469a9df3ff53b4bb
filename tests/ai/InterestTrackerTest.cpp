// The interest kept up to date cell by cell equals the interest computed from scratch by the plain
// reference, values above the ordering cap included, on every board size (boards above 64 use the scan).
#include <gtest/gtest.h>

#include <random>

#include "AITestSupport.h"
#include "ReferenceVorn.h"
#include "ai/InterestTracker.h"

TEST(InterestTracker, KeptUpToDateEqualsFromScratch) {
  std::mt19937 gen(41);
  const int sizes[] = {5, 7, 12, 15, 19, 25, 64, 70};
  for (int round = 0; round < 160; ++round) {
    const int n = sizes[round % 8];
    VornGameState s = RandomPosition(gen, n, std::uniform_int_distribution<int>(0, std::min(n * n - 10, 80))(gen));
    InterestTracker tracker;
    tracker.Load(s);
    std::vector<FMove> placed;
    for (int step = 0; step < 50; ++step) {
      if (!placed.empty() && (placed.size() > 8 || gen() % 3 == 0)) {
        const FMove m = placed.back();
        placed.pop_back();
        s.MoveList.pop_back();
        s.Cell(m.Cell) = 0;
        tracker.Remove(m.Cell);
      } else {
        // Mostly next to the tokens, where runs and gaps form.
        std::uniform_int_distribution<int> near(-2, 2);
        Int2 c(n / 2 + near(gen), n / 2 + near(gen));
        if (!s.MoveList.empty()) c = s.MoveList[gen() % s.MoveList.size()].Cell + Int2(near(gen), near(gen));
        if (!s.IsInside(c) || s.Cell(c) != 0) continue;
        const FMove m(c, static_cast<uint8_t>(1 + gen() % 2));
        s.MoveList.push_back(m);
        s.Cell(c) = m.Value;
        placed.push_back(m);
        tracker.Place(c, m.Value);
      }
      if (s.MoveList.empty()) continue;  // the empty board is a case of its own
      const ref::Candidates expected = ref::InterestingMoves(s, true, nullptr);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
          ASSERT_EQ(tracker.Interest(x, y), expected.Interest[static_cast<size_t>(y * n + x)])
              << "round " << round << " step " << step << " cell " << x << "," << y;
      std::vector<FMove> best;
      tracker.AppendBest(best, s.ActPlayer, nullptr, 21);
      ASSERT_EQ(best, expected.Moves);
    }
  }
}
