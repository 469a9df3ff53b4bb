// AnimationClip: a length, a wrap mode and a function of time applied to an object (the clip's
// curves, written as code), plus events at given times. The function receives the animated object,
// so one clip serves every copy of a template.
#pragma once

#include <functional>
#include <string>
#include <vector>

class GameObject;

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
  float time = 0;
  std::function<void(GameObject*)> action;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, std::function<void(GameObject*, float)> apply,
                WrapMode wrap = WrapMode::Once)
      : clipName(std::move(name)), clipLength(length), sample(std::move(apply)), wrapMode(wrap) {}

  const std::string& name() const { return clipName; }
  float length() const { return clipLength; }
  WrapMode wrap() const { return wrapMode; }
  // Applies the clip at a time within 0..length.
  void SampleAnimation(GameObject* go, float time) const {
    if (sample) sample(go, time);
  }
  void AddEvent(float time, std::function<void(GameObject*)> action) { events.push_back({time, std::move(action)}); }
  const std::vector<AnimationEvent>& Events() const { return events; }

 private:
  std::string clipName;
  float clipLength;
  std::function<void(GameObject*, float)> sample;
  WrapMode wrapMode;
  std::vector<AnimationEvent> events;
};
