// CommonMath: small numeric helpers shared by every layer above the platform, the program's one
// pseudo-random generator, and the critically damped smoothing step used by the pulse animation and the
// camera glides.
#pragma once

#include <cstdint>
#include <limits>
#include <random>

#include "platform/math/Vector2.h"

class CommonMath {
 public:
  // Seeded from the clock once; the main menu also draws its music track from it.
  static std::mt19937& rnd();
  // Makes draws repeatable (scripted runs pass --seed).
  static void Seed(uint32_t seed);

  static int32_t AtLeast(int32_t i, int32_t minimumValue) { return i > minimumValue ? i : minimumValue; }
  static float AtLeast(float i, float minimumValue) { return i > minimumValue ? i : minimumValue; }
  static float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }

  // Uniform in [minInclusive, maxExclusive); an empty range gives minInclusive without drawing.
  static int32_t GetRandomInt(int32_t minInclusive, int32_t maxExclusive);
  // Uniform in [minInclusive, maxInclusive].
  static float GetRandomFloat(float minInclusive, float maxInclusive);

  // One step of a critically damped spring from current toward target (the engine's Mathf::SmoothDamp).
  // velocity is carried between frames; the change per step is limited to maxSpeed * smoothTime; a
  // result that passes the target lands on it with zero velocity.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = std::numeric_limits<float>::infinity());
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
};
