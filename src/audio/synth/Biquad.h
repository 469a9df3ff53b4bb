// Biquad: a second-order band-pass filter (constant peak gain), for the resonant bodies of knocks and the
// grains of crackles.
#pragma once

#include <cmath>
#include <numbers>

class Biquad {
 public:
  Biquad(float centreHz, float q, int sampleRate) {
    float w = 2.0f * std::numbers::pi_v<float> * centreHz / sampleRate;
    float alpha = std::sin(w) / (2.0f * q);
    float a0 = 1.0f + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2.0f * std::cos(w) / a0;
    a2 = (1.0f - alpha) / a0;
  }
  float Process(float x) {
    float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

 private:
  float b0, b2, a1, a2;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
