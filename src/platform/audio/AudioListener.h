// AudioListener: the component that hears the scene. Its class-wide volume is the master volume of all
// audio (0..1). In a window session it opens the sound card in its second frame, once the first frame
// is on the screen (opening a device can take a tenth of a second; until then the null device runs;
// headless runs and tests stay on it). While enabled it drives the audio system once a frame, so that the null device
// advances with the frame's time and finished clips are let go.
#pragma once

#include "platform/scene/Component.h"

class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float value);

  void Awake() override;
  void Update() override;

 private:
  bool wantsDevice = false;
  int wokeAtFrame = 0;
};
