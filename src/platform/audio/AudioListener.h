// AudioListener: the component that hears the scene. Its class-wide volume is the master volume of all
// audio (0..1). In a window session it opens the sound card when it wakes (headless runs and tests stay
// on the null device). While enabled it drives the audio system once a frame, so that the null device
// advances with the frame's time and finished clips are let go.
#pragma once

#include "platform/scene/Component.h"

class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float value);

  void Awake() override;
  void Update() override;
};
