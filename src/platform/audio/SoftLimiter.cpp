// SoftLimiter: peak follower plus soft knee.
#include "platform/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

SoftLimiter::SoftLimiter(int sampleRate)
    : attack(1.0f - std::exp(-1.0f / (0.001f * sampleRate))),
      release(1.0f - std::exp(-1.0f / (0.150f * sampleRate))) {}

float SoftLimiter::SoftClip(float x) {
  float a = std::fabs(x);
  if (a <= THRESHOLD) return x;
  const float range = 1.0f - THRESHOLD;
  float y = THRESHOLD + range * std::tanh((a - THRESHOLD) / range);
  y = std::min(y, 1.0f);
  return x < 0 ? -y : y;
}

float SoftLimiter::Follow(float wanted) const { return gain + (wanted - gain) * (wanted < gain ? attack : release); }

void SoftLimiter::Process(float* s, int frames) {
  // Silence once the gain has recovered (the usual state of a game at rest): every sample stays the
  // zero it is and the gain where it is, so the loop below would change nothing.
  if (Recovered() && std::all_of(s, s + 2 * frames, [](float x) { return x == 0.0f; })) return;
  for (int i = 0; i < frames; ++i) {
    float peak = std::max(std::fabs(s[2 * i]), std::fabs(s[2 * i + 1]));
    float wanted = peak > THRESHOLD ? THRESHOLD / peak : 1.0f;
    gain = Follow(wanted);
    s[2 * i] = SoftClip(s[2 * i] * gain);
    s[2 * i + 1] = SoftClip(s[2 * i + 1] * gain);
  }
}
