// CommonMath: the shared generator and the smoothing step.
#include "toolkit/common/CommonMath.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/math/Mathf.h"

// Integer and float draws share one function-local generator, built on first use, so Seed affects
// every later draw of either kind. The smoothing calls keep no state here; it stays in the
// caller's velocity.
std::mt19937& CommonMath::rnd() {
  static std::mt19937 generator(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

void CommonMath::Seed(uint32_t seed) { rnd().seed(seed); }

int32_t CommonMath::GetRandomInt(int32_t minInclusive, int32_t maxExclusive) {
  if (minInclusive >= maxExclusive) return minInclusive;
  // Both bounds of the distribution are inclusive, hence the - 1: (0, 3) yields 0, 1 or 2. The
  // check above also keeps the subtraction from overflowing.
  std::uniform_int_distribution<int32_t> d(minInclusive, maxExclusive - 1);
  return d(rnd());
}

float CommonMath::GetRandomFloat(float minInclusive, float maxInclusive) {
  // Written as a negation so that a NaN bound returns here too.
  if (!(minInclusive < maxInclusive)) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return std::min(d(rnd()), maxInclusive);
}

float CommonMath::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                             float maxSpeed) {
  // Mathf takes maxSpeed before deltaTime, the reverse of this signature.
  return Mathf::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 CommonMath::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                               float deltaTime, float maxSpeed) {
  return Mathf::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}
