// SdlAudioDevice: the sound card through SDL. Opens the default output at 48 kHz stereo float (SDL
// converts when the hardware wants something else) and pulls the mix on SDL's audio thread.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

class SdlAudioDevice : public AudioDevice {
 public:
  // Returns nullptr (logged) when SDL has no usable output.
  static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer);
  ~SdlAudioDevice() override;

  void Update(float) override {}
  const char* GetName() const override { return name.c_str(); }

 private:
  SdlAudioDevice(AudioMixer& mixer) : mixer(mixer) {}
  static void Callback(void* userdata, unsigned char* stream, int len);

  AudioMixer& mixer;
  unsigned int device = 0;
  bool ownsSubsystem = false;
  std::string name;
};
