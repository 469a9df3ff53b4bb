// FunctionFloat: evaluation between and beyond its points, and the refused curves.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/effects/FunctionFloat.h"

namespace {

// Evaluates curves given as a flat list of x, y pairs, inside and outside their range, then checks
// that malformed lists throw the expected error.
TEST(FunctionFloat, Evaluation) {
  struct Case { std::vector<float> p; float x, want; };
  const Case cases[] = {
      {{0, 0, 1, 1}, -1, 0},        {{0, 0, 1, 1}, 0.25f, 0.25f}, {{0, 0, 1, 1}, 1, 1},
      {{0, 0, 1, 1}, 5, 1},         {{0, 1, 0.5f, 1, 1, 0}, 0.3f, 1},  // flat part, no interpolation
      {{0, 1, 0.5f, 1, 1, 0}, 0.75f, 0.5f}, {{0, 1, 0.5f, 1, 1, 0}, 0.5f, 1},
      {{0, 0, 2, 1}, 1.5f, 0.75f},  {{-0.0001f, 0, 0, 0, 0.3f, 1}, 0.15f, 0.5f},
  };
  // Outside the points the nearest end value holds. Between them it is linear: from (0.5, 1) to
  // (1, 0), x = 0.75 gives 0.5.
  for (auto& c : cases) EXPECT_FLOAT_EQ(FunctionFloat(c.p).Get(c.x), c.want) << c.x;
  EXPECT_FLOAT_EQ(FunctionFloat({0, 0, 1, 1, 3, 0}).LastX(), 3);
}

TEST(FunctionFloat, RefusedCurves) {
  struct Case { std::vector<float> p; const char* error; };
  // ERROR-3658 covers an odd count or fewer than two points; ERROR-3672 covers an x that repeats
  // or falls.
  const Case cases[] = {
      {{}, "ERROR-3658"},           {{0, 1, 2}, "ERROR-3658"},          {{0, 0, 1, 1, 2}, "ERROR-3658"},
      {{0, 0}, "ERROR-3658"},       {{0, 0, 0, 1}, "ERROR-3672"},       {{0, 0, 1, 1, 0.5f, 2}, "ERROR-3672"},
  };
  for (auto& c : cases) {
    try {
      FunctionFloat f(c.p);
      // Reached only if the constructor did not throw.
      ADD_FAILURE() << "accepted " << c.p.size() << " values";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

}  // namespace
