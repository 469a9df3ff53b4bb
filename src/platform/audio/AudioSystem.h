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
  // A fresh mixer on a null device (tests). Sources made before take a new voice when next used.
  static void Reset();
  // Counts the resets, so that a source can tell that its voice belongs to a mixer that is gone.
  static int Generation() { return generation; }

  AudioMixer& Mixer() { return *mixer; }
  // Switches to the sound card; stays on the null device (logged) when there is none.
  bool OpenSdlDevice();
  // OpenSdlDevice, tried once per audio system (a missing sound card is reported once).
  void EnsureSdlDevice();
  void UseNullDevice();
  // The null device while it is in use, otherwise nullptr.
  NullAudioDevice* Null() { return null; }
  const char* DeviceName() const { return device->GetName(); }

  // Once a frame (further calls in the same frame do nothing): hands made clips over (AudioClipLoader),
  // advances the null device by deltaTime and lets go of clips nothing plays any more.
  void Update(float deltaTime, int frameCount);

  ~AudioSystem();

 private:
  AudioSystem();

  std::unique_ptr<AudioMixer> mixer;
  std::unique_ptr<AudioDevice> device;
  NullAudioDevice* null = nullptr;
  int lastUpdateFrame = -1;
  bool sdlTried = false;
  static inline int generation = 0;
};
