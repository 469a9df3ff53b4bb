// AudioDevice: where the mixer's output goes. The SDL device pulls it on its own audio thread; the null
// device renders it on the main thread as game time passes, for tests and the headless backend.
#pragma once

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Called once a frame with the frame's time step.
  virtual void Update(float deltaTime) = 0;
  // A name for the log ("null", "sdl: <driver>").
  virtual const char* GetName() const = 0;
};
