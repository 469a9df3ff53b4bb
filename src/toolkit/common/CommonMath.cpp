// CommonMath: the shared generator and the smoothing step.
#include "toolkit/common/CommonMath.h"

#include <algorithm>
#include <chrono>
#include <cmath>

std::mt19937& CommonMath::rnd() {
  static std::mt19937 generator(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

void CommonMath::Seed(uint32_t seed) { rnd().seed(seed); }

int32_t CommonMath::GetRandomInt(int32_t minInclusive, int32_t maxExclusive) {
  if (minInclusive >= maxExclusive) return minInclusive;
  std::uniform_int_distribution<int32_t> d(minInclusive, maxExclusive - 1);
  return d(rnd());
}

float CommonMath::GetRandomFloat(float minInclusive, float maxInclusive) {
  if (!(minInclusive < maxInclusive)) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return std::min(d(rnd()), maxInclusive);
}

float CommonMath::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                             float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float tmp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * tmp) * e;
  float result = target + (change + tmp) * e;
  // Passing the target would make it oscillate: land on it instead.
  if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
    result = originalTarget;
    velocity = 0.0f;
  }
  return result;
}
