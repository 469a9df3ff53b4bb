// NullAudioDevice: rendering on the main thread.
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int CHUNK_FRAMES = 4096;
}

NullAudioDevice::NullAudioDevice(AudioMixer& mixer) : mixer(mixer), scratch(2 * CHUNK_FRAMES) {}

void NullAudioDevice::RenderInto(float* out, int frames) {
  const bool silence = mixer.Render(out, frames);
  if (!silence)
    for (int i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::fabs(out[i]));
  rendered += frames;
}

void NullAudioDevice::Advance(double seconds) {
  pendingFrames += std::max(0.0, seconds) * AudioMixer::SAMPLE_RATE;
  // Render even when no whole frame is due, so that commands are applied every frame.
  do {
    int n = static_cast<int>(std::min<double>(CHUNK_FRAMES, std::floor(pendingFrames)));
    RenderInto(scratch.data(), n);
    pendingFrames -= n;
  } while (pendingFrames >= 1.0);
}

void NullAudioDevice::Update(float deltaTime) { Advance(deltaTime); }

std::vector<float> NullAudioDevice::Render(int frames) {
  std::vector<float> out(2 * static_cast<size_t>(std::max(0, frames)));
  RenderInto(out.data(), frames);
  return out;
}
