// Wavetable: one period of a band-limited waveform built from harmonic amplitudes, read with linear
// interpolation. Much cheaper than std::sin per sample, which keeps start-up generation fast.
#pragma once

#include <vector>

class Wavetable {
 public:
  static constexpr int SIZE = 4096;

  // amplitudes[k] is the amplitude of harmonic k + 1; the result is scaled to peak 1.
  explicit Wavetable(const std::vector<float>& amplitudes);

  // phase in periods; any real value.
  float operator()(double phase) const {
    double p = (phase - static_cast<long long>(phase)) * SIZE;
    if (p < 0) p += SIZE;
    int i = static_cast<int>(p);
    float f = static_cast<float>(p - i);
    return table[i] + (table[i + 1] - table[i]) * f;
  }

  static const Wavetable& Sine();

 private:
  std::vector<float> table;  // SIZE + 1 entries, the last repeats the first
};
