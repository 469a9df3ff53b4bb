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

void SoftLimiter::Process(float* s, int frames) {
  for (int i = 0; i < frames; ++i) {
    float peak = std::max(std::fabs(s[2 * i]), std::fabs(s[2 * i + 1]));
    float wanted = peak > THRESHOLD ? THRESHOLD / peak : 1.0f;
    gain += (wanted - gain) * (wanted < gain ? attack : release);
    s[2 * i] = SoftClip(s[2 * i] * gain);
    s[2 * i + 1] = SoftClip(s[2 * i + 1] * gain);
  }
}
