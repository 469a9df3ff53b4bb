// SoundManager: plays every sound effect through a small pool of audio sources that grows on demand up to
// MaxAudioSources. One-shots with the same pan and pitch share a source; a dedicated sound (optionally
// looping) owns a free source while it plays and is addressed later by its clip. The single instance
// registers itself as SoundManager::The at creation. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "toolkit/common/CommonBehaviour.h"

class SoundManager : public CommonBehaviour {
 public:
  // Pan and pitch closer than this count as the same for sharing a one-shot source.
  static constexpr float SAME_SETTING_TOLERANCE = 0.0012f;
  // A source whose position is at most this is taken as not started.
  static constexpr float STARTED_TIME = 0.02f;
  static constexpr float MIN_MASTER_VOLUME = 0.001f;

  static inline SoundManager* The = nullptr;

 private:
  bool isOn = true;

 public:
  int MaxAudioSources = 5;
  Ref<AudioSource> AudioSourceTemplate;
  std::vector<Ref<AudioSource>> AudioSources;

  ~SoundManager() override;

  bool IsOn() const { return isOn; }
  // false also stops every source at once; true only sets the switch.
  void SetIsOn(bool value);

  void Play(const AudioClipPtr& clip, float volume = 1, float panStereo = 0, float pitch = 1, float startTime = 0);
  void PlayDedicated(const AudioClipPtr& clip, float volume, bool loop, float panStereo = 0, float pitch = 1,
                     float startTime = 0);
  void PauseDedicated(const AudioClipPtr& clip);
  void ResumeDedicated(const AudioClipPtr& clip);
  void StopDedicated(const AudioClipPtr& clip);
  void ModifyDedicated(const AudioClipPtr& clip, std::optional<float> volume = std::nullopt,
                       std::optional<float> panStereo = std::nullopt, std::optional<float> pitch = std::nullopt);
  void StopAllExcept(const std::vector<AudioClipPtr>& keep);
  void PauseAllExcept(const std::vector<AudioClipPtr>& keep);
  void ResumeAllExcept(const std::vector<AudioClipPtr>& keep);

  // False for a missing or empty list; otherwise whether some entry equals the clip (an empty clip
  // equals an empty entry).
  static bool AudioClipIsInList(const AudioClipPtr& clip, const std::vector<AudioClipPtr>* list);
  static bool AudioClipIsInList(const AudioClipPtr& clip, const std::vector<AudioClipPtr>& list) {
    return AudioClipIsInList(clip, &list);
  }

  // The first source (pool order) whose pan and pitch match and which does not loop, playing or not.
  AudioSource* GetAudioSourceFor(float panStereo, float pitch) const;
  // The first source that is not playing; otherwise a new copy of the template while the pool is below
  // MaxAudioSources; otherwise nullptr.
  AudioSource* GetOrCreateFreeAudioSource();
  // Deactivates every source that is not playing, except paused looping sounds waiting to resume.
  void DisableFreeAudioSources();

  void Awake() override;
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  bool MayPlay(const AudioClipPtr& clip) const;
  static void Activate(AudioSource* s);
};
