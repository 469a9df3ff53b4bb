// MusicManager: plays the background music on one audio source of its own object. It remembers, for
// every track it has played, where the track stopped and whether it loops, so a paused track resumes at
// the same place. A music volume that counts as zero pauses the music (its place kept). The single
// instance registers itself as MusicManager::The at creation. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "toolkit/common/CommonBehaviour.h"

class MusicManager : public CommonBehaviour {
 public:
  // Where a track stopped and how it was last started.
  class ClipMetaData {
   public:
    float Time = 0;
    bool Loop = false;
  };

  // Volumes closer to zero than this count as zero.
  static constexpr float ZERO_VOLUME = 0.0012f;

  static inline MusicManager* The = nullptr;
  std::vector<AudioClipPtr> MusicAudioList;

 private:
  Ref<AudioSource> au;
  AudioClipPtr lastPlayedAudioClip;

 public:
  std::map<AudioClipPtr, ClipMetaData> ExistingClips;

 private:
  float volume = 1;
  bool waitingForClip = false;  // the source holds a track that was asked to play before it was made

 public:
  ~MusicManager() override;

  // The source's clip while it plays; otherwise empty.
  AudioClipPtr CurrentAudioClip() const;
  const AudioClipPtr& LastPlayedAudioClip() const { return lastPlayedAudioClip; }
  float Volume() const { return volume; }
  // Stores the volume, gives it to the source, and pauses when it counts as zero.
  void SetVolume(float value);
  bool IsPlaying() const;

  void Play(int trackIndex, bool loop, float startTime);
  void Play(const AudioClipPtr& clip, bool loop, float startTime);
  void Pause();
  void Stop();
  void Resume();
  void Resume(int trackIndex);
  void Resume(const AudioClipPtr& clip);

  static bool IsZeroVolume(float v) { return v > -ZERO_VOLUME && v < ZERO_VOLUME; }

  void Awake() override;
  void Update() override;
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  const AudioClipPtr* Track(int index) const;
  void StartAt(float time);
};
