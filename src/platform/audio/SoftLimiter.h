// SoftLimiter: the last stage of the mix. A peak follower lowers the gain quickly (1 ms) when the sum
// goes above the threshold and lets it recover slowly; a soft knee then bends whatever still rises above
// the threshold toward full scale, so no output sample ever goes beyond 1.0.
#pragma once

class SoftLimiter {
 public:
  static constexpr float THRESHOLD = 0.9f;

  explicit SoftLimiter(int sampleRate);
  // Limits interleaved stereo frames in place.
  void Process(float* interleaved, int frames);
  float CurrentGain() const { return gain; }
  // The gain has come back as far as it goes: silence passes through without changing it.
  bool Recovered() const { return Follow(1.0f) == gain; }
  // The knee alone: identity below THRESHOLD, strictly below 1 in magnitude above it.
  static float SoftClip(float x);

 private:
  // The gain one frame on, for a frame that wants `wanted`.
  float Follow(float wanted) const;

  float attack;
  float release;
  float gain = 1.0f;
};
