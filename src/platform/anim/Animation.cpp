// Animation: time keeping, wrapping and events.
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/time/Time.h"

// Keeps a running clock t for the clip: Play resets it and poses the object at 0, Update advances
// it, samples the clip and fires the events just passed. Local folds the clock into the clip's
// length for sampling, while t itself keeps growing, so laps can be counted from it.
void Animation::Play() {
  if (!clipValue) return;
  playing = true;
  t = 0;
  clipValue->SampleAnimation(gameObject(), 0);
  for (auto& e : clipValue->Events())
    if (e.time <= 0 && e.action) e.action(gameObject());
}

void Animation::Stop() { playing = false; }

void Animation::Sample(float time) {
  if (clipValue) clipValue->SampleAnimation(gameObject(), Local(time));
}

float Animation::Local(float time) const {
  float len = clipValue->length();
  if (len <= 0) return 0;
  switch (clipValue->wrap()) {
    case WrapMode::Loop:
      return std::fmod(time, len);
    case WrapMode::PingPong: {
      float m = std::fmod(time, 2 * len);
      // With length 2, time 3 gives 4 - 3 = 1, on the way back.
      return m <= len ? m : 2 * len - m;
    }
    default:
      return time < len ? time : len;
  }
}

void Animation::OnEnable() {
  if (autoPlay) Play();
}

void Animation::OnDisable() { playing = false; }

void Animation::Update() {
  if (!playing || !clipValue) return;
  float before = t;
  t += Time::deltaTime();
  float len = clipValue->length();
  clipValue->SampleAnimation(gameObject(), Local(t));
  // Events fire when the time passes them; looping clips fire them again on every lap.
  bool loops = clipValue->wrap() == WrapMode::Loop || clipValue->wrap() == WrapMode::PingPong;
  for (auto& e : clipValue->Events()) {
    if (!e.action) continue;
    bool fire = false;
    if (loops && len > 0) {
      // Counts laps past the event: with length 2 and an event at 0.5, moving from 2.4 to 2.6 goes
      // from 0 to 1 and fires.
      float a = std::floor((before - e.time) / len), b = std::floor((t - e.time) / len);
      fire = b > a && e.time > 0;
    } else {
      fire = e.time > before && e.time <= t;
    }
    if (fire) {
      e.action(gameObject());
      if (!playing) return;  // the event stopped the animation
    }
  }
  // A ClampForever clip stays playing here and holds its last pose.
  if (!loops && t >= len && clipValue->wrap() == WrapMode::Once) playing = false;
}
