// Mathf: the engine's float helpers (clamping, interpolation, the smooth-damp spring).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/Vector2.h"

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1.17549435e-38f;

  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0, 1); }
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
  }
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0, length); }

  // Critically damped spring toward target; smoothTime is about the time to arrive, maxSpeed caps the
  // speed, velocity is carried from call to call.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed, float dt);
};
