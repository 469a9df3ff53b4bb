// MusicManager: play, pause, resume and stop with remembered positions.
#include "audio/MusicManager.h"

#include <stdexcept>

// Plays one track at a time through the object's audio source and keeps a loop flag and a time per
// clip, so that a paused track can go on where it left off. Play and Resume both start through
// StartAt; Pause saves the position and empties the source, while Stop sets the position back to
// 0. When a clip's samples are not loaded yet, waitingForClip is set and Update starts it again
// once they are. Awake must come first, as it fetches the source and registers the object in The.
MusicManager::~MusicManager() {
  if (The == this) The = nullptr;  // a later scene (tests) may make a new one
}

void MusicManager::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(au);
}

void MusicManager::Awake() {
  au = GetComponent<AudioSource>();
  if (The) throw std::runtime_error("ERROR-3083");
  The = this;
}

AudioClipPtr MusicManager::CurrentAudioClip() const {
  if (au && au->clip() && au->isPlaying()) return au->clip();
  return nullptr;
}

bool MusicManager::IsPlaying() const { return au && au->isPlaying(); }

void MusicManager::SetVolume(float value) {
  volume = value;
  if (au) au->SetVolume(value);
  // Raising the volume later does not restart the track; that takes a call to Resume.
  if (IsZeroVolume(value)) Pause();
}

const AudioClipPtr* MusicManager::Track(int index) const {
  if (index < 0 || index >= static_cast<int>(MusicAudioList.size())) return nullptr;
  return &MusicAudioList[index];
}

void MusicManager::Play(int trackIndex, bool loop, float startTime) {
  if (const AudioClipPtr* c = Track(trackIndex)) Play(*c, loop, startTime);
}

void MusicManager::Play(const AudioClipPtr& clip, bool loop, float startTime) {
  if (!clip || !au) return;
  // Saves the outgoing track's position before the source gets another clip.
  Pause();
  au->SetTime(0);
  au->SetClip(clip);
  au->SetVolume(volume);
  au->SetLoop(loop);
  au->SetTime(startTime);
  StartAt(startTime);
  ClipMetaData& meta = ExistingClips[clip];
  meta.Loop = loop;
  meta.Time = startTime;
  // At zero volume the track is started and paused at once, so that its entry exists and a later
  // Resume() finds it.
  if (IsZeroVolume(volume)) Pause();
  lastPlayedAudioClip = clip;
}

void MusicManager::Pause() {
  if (!au || !au->clip()) return;
  if (!waitingForClip) ExistingClips[au->clip()].Time = au->time();  // a track not heard yet keeps its place
  waitingForClip = false;
  au->Stop();
  // The empty source marks the pause: a second Pause returns early and cannot overwrite the saved
  // time.
  au->SetClip(nullptr);
}

void MusicManager::Stop() {
  if (!au || !au->clip()) return;
  waitingForClip = false;
  ExistingClips[au->clip()].Time = 0;
  au->Stop();
  au->SetClip(nullptr);
}

void MusicManager::StartAt(float time) {
  au->Play();
  au->SetTime(time);
  waitingForClip = !au->clip()->IsLoaded();
}

void MusicManager::Update() {
  if (!waitingForClip || !au || !au->clip() || !au->clip()->IsLoaded()) return;
  StartAt(ExistingClips[au->clip()].Time);
}

void MusicManager::Resume() {
  if (lastPlayedAudioClip) Resume(lastPlayedAudioClip);
}

void MusicManager::Resume(int trackIndex) {
  if (const AudioClipPtr* c = Track(trackIndex)) Resume(*c);
}

void MusicManager::Resume(const AudioClipPtr& clip) {
  if (!clip || !au) return;
  if (au->clip() == clip && au->isPlaying()) return;
  auto it = ExistingClips.find(clip);
  // A clip never played has no entry yet, so it starts from 0 and loops.
  if (it == ExistingClips.end()) {
    Play(clip, true, 0);
    return;
  }
  au->SetClip(clip);
  au->SetVolume(volume);
  au->SetLoop(it->second.Loop);
  StartAt(it->second.Time);
  if (IsZeroVolume(volume)) Pause();
  lastPlayedAudioClip = clip;
}
