// AudioClip: construction and level helpers.
#include "platform/audio/AudioClip.h"

#include <cmath>

AudioClip::AudioClip(std::string name, std::vector<float> interleavedStereo)
    : name(std::move(name)), data(std::move(interleavedStereo)) {
  if (data.size() % 2) data.pop_back();
  frames = static_cast<int>(data.size() / 2);
  CountHeld(static_cast<long long>(data.capacity() * sizeof(float)));
}

AudioClip::~AudioClip() { CountHeld(-static_cast<long long>(data.capacity() * sizeof(float))); }

void AudioClip::CountHeld(long long bytes) {
  const long long now = heldBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  long long peak = peakHeldBytes.load(std::memory_order_relaxed);
  while (now > peak && !peakHeldBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, const std::vector<float>& mono) {
  std::vector<float> stereo(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
  return std::make_shared<AudioClip>(std::move(name), std::move(stereo));
}

float AudioClip::PeakLevel() const {
  float peak = 0;
  for (float s : data) peak = std::max(peak, std::fabs(s));
  return peak;
}
