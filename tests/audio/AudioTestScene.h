// A small scene for the audio tests: a fresh audio system on the null device, a scene, clips of known
// length, and a way to let audio time pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

struct AudioTestScene {
  AudioTestScene() {
    AudioSystem::Reset();
    Time::Reset();
    scene = std::make_unique<Scene>();
  }
  ~AudioTestScene() {
    scene.reset();
    AudioSystem::Reset();
  }

  // Clips hold 16-bit samples: a mix of a few comes back within this of the float levels they were made of.
  static constexpr float LEVEL_TOLERANCE = 2.0f / AudioClip::FULL_SCALE;

  static AudioClipPtr Clip(const std::string& name, float seconds, float level = 0.1f) {
    return AudioClip::FromMono(name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::FREQUENCY), level));
  }
  // Audio time passes (rendered on the null device).
  static void Run(double seconds) { AudioSystem::Get().Null()->Advance(seconds); }
  // The left output level after the voices have settled (renders a little).
  static float Level() {
    auto out = AudioSystem::Get().Null()->Render(600);
    return out[2 * 599];
  }

  std::unique_ptr<Scene> scene;
};
