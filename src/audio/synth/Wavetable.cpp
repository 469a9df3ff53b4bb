// Wavetable: harmonic sums.
#include "audio/synth/Wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Sums the sine harmonics over one period, scales the result and closes the table so that
// interpolation from the last slot has a right-hand neighbour.
Wavetable::Wavetable(const std::vector<float>& amplitudes) : table(SIZE + 1, 0.0f) {
  for (int i = 0; i < SIZE; ++i) {
    double x = 2 * std::numbers::pi * i / SIZE, s = 0;
    for (size_t k = 0; k < amplitudes.size(); ++k) s += amplitudes[k] * std::sin((k + 1) * x);
    table[i] = static_cast<float>(s);
  }
  float peak = 0;
  for (float v : table) peak = std::max(peak, std::fabs(v));
  // All-zero amplitudes leave a silent table instead of dividing by zero.
  if (peak > 0)
    for (float& v : table) v /= peak;
  table[SIZE] = table[0];
}

const Wavetable& Wavetable::Sine() {
  static const Wavetable sine({1.0f});
  return sine;
}
