// Rng: a small deterministic generator (xorshift64*) for the synthesiser, so that every run makes the
// same sounds.
#pragma once

#include <cstdint>

class Rng {
 public:
  explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
  }
  // Uniform in [0, 1).
  float Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  // Uniform in [-1, 1).
  float Bipolar() { return 2.0f * Uniform() - 1.0f; }
  // Uniform integer in [0, n).
  int Below(int n) { return static_cast<int>(Uniform() * n); }

 private:
  uint64_t state;
};
