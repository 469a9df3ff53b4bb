// AudioSystem: the program's one mixer and its output device. Starts with the null device, so that tests
// and the headless backend need no set-up; the SDL backend calls OpenSdlDevice at start. Update (once a
// frame, from the audio listener) advances the null device with game time and lets go of clips that
// nothing plays any more. Main thread only.
#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioDevice.h"

class AudioSystem {
 public:
  static AudioSystem& Get();
  // A fresh mixer on a null device (tests). Sources made before no longer sound.
  static void Reset();

  AudioMixer& Mixer() { return *mixer; }
  // Switches to the sound card; stays on the null device (logged) when there is none.
  bool OpenSdlDevice();
  void UseNullDevice();
  // The null device while it is in use, otherwise nullptr.
  NullAudioDevice* Null() { return null; }
  const char* DeviceName() const { return device->GetName(); }

  void Update(float deltaTime);

  ~AudioSystem();

 private:
  AudioSystem();

  std::unique_ptr<AudioMixer> mixer;
  std::unique_ptr<AudioDevice> device;
  NullAudioDevice* null = nullptr;
};
