// Mathf: the smooth-damp spring (the game-programming classic, after Kirmse's approximation of exp).
#include "platform/math/Mathf.h"

namespace {

// The spring's stiffness and its decay over dt (the cubic stands in for exp(-omega * dt)).
struct Spring {
  float omega, e;
};
Spring SpringFor(float smoothTime, float dt) {
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // With smoothTime 0.5 and dt 0.25, omega is 4 and x is 1, so e is 1 / 2.715, about 0.368. A dt
  // of 0 gives e = 1, no decay.
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  // Keeps SpringFor from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const auto [omega, e] = SpringFor(smoothTime, dt);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  // Capping the distance caps the speed; the target is then moved to match the shortened distance.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Never overshoot the original target.
  if ((original - current > 0) == (out > original)) {
    out = original;
    // out already equals original here, so the velocity becomes 0 and the spring rests.
    velocity = dt > 0 ? (out - original) / dt : 0;
  }
  return out;
}

Vector2 Mathf::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                          float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const auto [omega, e] = SpringFor(smoothTime, dt);
  Vector2 change = current - target;
  Vector2 original = target;
  float maxChange = maxSpeed * smoothTime;
  float sq = change.sqrMagnitude();
  // Shortens the whole vector, which keeps its direction: (30, 40) with maxChange 25 becomes (15,
  // 20).
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  target = current - change;
  Vector2 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * e;
  Vector2 out = target + (change + temp) * e;
  // A positive product means out has passed the target along the direction of travel.
  if (Vector2::Dot(original - current, out - original) > 0) {
    out = original;
    velocity = dt > 0 ? (out - original) / dt : Vector2{};
  }
  return out;
}
