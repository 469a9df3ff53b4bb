// OnePole: a one-pole low-pass filter (and the high-pass left over from it), for softening noise and
// taming bright tones.
#pragma once

#include <cmath>
#include <numbers>

class OnePole {
 public:
  OnePole(float cutoffHz, int sampleRate) { SetCutoff(cutoffHz, sampleRate); }
  void SetCutoff(float cutoffHz, int sampleRate) {
    a = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / sampleRate);
  }
  float LowPass(float x) { return y += a * (x - y); }
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float a = 1;
  float y = 0;
};
