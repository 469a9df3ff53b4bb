// SynthBuffer: placing, looping and normalising.
#include "audio/synth/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Mixes mono signals into one interleaved stereo vector, left at even indices and right at odd
// ones, so frame counts are doubled before they index it. Sums are not clipped and FoldLoop can
// raise the peak, so Normalize belongs after both; ToClip goes last because it empties the buffer.
SynthBuffer::SynthBuffer(double seconds) : data(2 * static_cast<size_t>(std::max(1, ToFrames(seconds))), 0.0f) {}

void SynthBuffer::Add(const std::vector<float>& mono, double startSeconds, float gain, float pan) {
  AddAt(mono, ToFrames(startSeconds), gain, pan);
}

void SynthBuffer::AddAt(const std::vector<float>& mono, int start, float gain, float pan) {
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4;
  // At centre pan the angle is pi/4, where cos and sin are both 0.707, so the sqrt2 restores plain
  // `gain`; a full pan gives 1.414 and 0.
  float gl = gain * std::numbers::sqrt2_v<float> * std::cos(angle);
  float gr = gain * std::numbers::sqrt2_v<float> * std::sin(angle);
  int n = std::min(static_cast<int>(mono.size()), Frames() - start);
  // A start of -100 begins at sample 100; a start past the end makes n negative and nothing is
  // added.
  for (int i = std::max(0, -start); i < n; ++i) {
    data[2 * (start + i)] += mono[i] * gl;
    data[2 * (start + i) + 1] += mono[i] * gr;
  }
}

void SynthBuffer::Add(const SynthBuffer& other, float gain) {
  size_t n = std::min(data.size(), other.data.size());
  for (size_t i = 0; i < n; ++i) data[i] += other.data[i] * gain;
}

void SynthBuffer::Clear() { std::fill(data.begin(), data.end(), 0.0f); }

void SynthBuffer::FoldLoop(int loopFrames) {
  // The even modulus keeps left on left, and a tail longer than the loop wraps round more than
  // once.
  for (size_t i = 2 * static_cast<size_t>(loopFrames); i < data.size(); ++i) data[i % (2 * loopFrames)] += data[i];
  data.resize(2 * static_cast<size_t>(loopFrames));
}

void SynthBuffer::CrossfadeLoop(int loopFrames, int fadeFrames) {
  fadeFrames = std::min(fadeFrames, Frames() - loopFrames);
  for (int i = 0; i < fadeFrames; ++i) {
    float x = (i + 0.5f) / fadeFrames * std::numbers::pi_v<float> / 2;
    float in = std::sin(x), out = std::cos(x);
    for (int c = 0; c < 2; ++c) data[2 * i + c] = data[2 * i + c] * in + data[2 * (loopFrames + i) + c] * out;
  }
  data.resize(2 * static_cast<size_t>(loopFrames));
}

float SynthBuffer::Peak() const {
  float p = 0;
  for (float v : data) p = std::max(p, std::fabs(v));
  return p;
}

void SynthBuffer::Normalize(float peak) {
  float p = Peak();
  if (p <= 0) return;
  float g = peak / p;
  for (float& v : data) v *= g;
}

AudioClipPtr SynthBuffer::ToClip(const std::string& name) && {
  auto clip = std::make_shared<AudioClip>(name, data);
  data = {};
  return clip;
}
