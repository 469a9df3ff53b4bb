// FireworksSoundManager: the sound of a fireworks effect. While its object is active it keeps a looping
// background sound and the fireworks tune running through the sound-effect pool; each frame it plays a
// random launch sound when particles appeared and a random burst sound when particles went, at most one
// of each per frame, and moves the emitter to the launch point. A loop whose samples are not made yet
// is asked for and starts as soon as it is ready.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/particles/ParticleSystem.h"
#include "toolkit/common/CommonBehaviour.h"

class FireworksSoundManager : public CommonBehaviour {
 public:
  Ref<::ParticleSystem> ParticleSystem;
  Ref<RectTransform> LaunchPosition;

 private:
  int lastParticleCount = 0;

 public:
  float Volume = 1;
  std::vector<AudioClipPtr> ParticleLaunchSounds;
  std::vector<AudioClipPtr> ParticleExplodeSounds;
  float LoopVolume = 1;
  AudioClipPtr LoopSound;
  AudioClipPtr Music;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  void PlayRandomClip(const std::vector<AudioClipPtr>& clips) const;
  static bool Ready(const AudioClipPtr& clip);
  void StartLoops(bool loop, bool music);

  bool loopWaiting = false, musicWaiting = false;
};
