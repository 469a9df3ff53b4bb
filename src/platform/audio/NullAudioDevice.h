// NullAudioDevice: renders the mix on the calling thread and throws it away (or hands it to a test), so
// that playback positions, clip ends and one-shots advance with game time without a sound card.
#pragma once

#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(AudioMixer& mixer);

  // Renders as many frames as `deltaTime` seconds hold (the fractions carried to the next call).
  void Update(float deltaTime) override;
  const char* GetName() const override { return "null"; }

  // Renders exactly `frames` frames and returns them interleaved (for tests).
  std::vector<float> Render(int frames);
  // Renders `seconds` of audio, discarding it.
  void Advance(double seconds);
  // Largest absolute sample rendered so far, and the number of frames rendered.
  float PeakLevel() const { return peak; }
  long long FramesRendered() const { return rendered; }

 private:
  void RenderInto(float* out, int frames);

  AudioMixer& mixer;
  std::vector<float> scratch;
  double pendingFrames = 0;
  float peak = 0;
  long long rendered = 0;
};
