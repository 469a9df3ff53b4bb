// AIRandom: the computer opponent's pseudo-random generator (Mersenne twister). Seeded from the clock
// unless a seed is given, so that tests, the command-line tool and benchmarks can replay a search.
// Draws are made by rejection from the raw output, so a seed gives the same numbers with every
// standard library.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

class AIRandom {
 public:
  AIRandom() : engine(ClockSeed()) {}
  explicit AIRandom(uint32_t seed) : engine(seed) {}

  void Seed(uint32_t seed) { engine.seed(seed); }

  // Uniform in 0 .. count - 1; count must be at least 1.
  int Next(int count) {
    const uint32_t n = static_cast<uint32_t>(count);
    // The largest multiple of n that fits; values at or above it would favour small results.
    const uint64_t limit = (uint64_t{1} << 32) / n * n;
    uint64_t v;
    do {
      v = engine();
    } while (v >= limit);
    return static_cast<int>(v % n);
  }

  static uint32_t ClockSeed() {
    return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  }

 private:
  std::mt19937 engine;
};
