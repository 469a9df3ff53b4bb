// Animation: plays one clip (the default clip) on its object. Play starts it from time 0, Stop ends
// it; each frame the clip is applied at the playing time (scaled game time) and the events whose
// times were passed since the last frame fire in order. A clip in Once mode ends after its last
// sample; Loop and PingPong go on until stopped.
#pragma once

#include <memory>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Component.h"

class Animation : public Component {
 public:
  AnimationClip* clip() const { return clipValue.get(); }
  void SetClip(std::shared_ptr<AnimationClip> c) { clipValue = std::move(c); }
  bool playAutomatically() const { return autoPlay; }
  void SetPlayAutomatically(bool v) { autoPlay = v; }

  void Play();
  void Stop();
  bool isPlaying() const { return playing; }
  float time() const { return t; }
  // Applies the clip at a time without playing (tools, tests).
  void Sample(float time);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float Local(float time) const;
  std::shared_ptr<AnimationClip> clipValue;
  bool autoPlay = false;
  bool playing = false;
  float t = 0;
};
