// FireworksSoundManager: loops on enable, launch and burst sounds from the particle count.
#include "audio/FireworksSoundManager.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "toolkit/common/CommonMath.h"

namespace {
// EnsureNotNull checks scene objects; a clip stands in as present (any object) or missing (null).
const Object* Presence(const AudioClipPtr& clip, const Object* any) { return clip ? any : nullptr; }
}  // namespace

void FireworksSoundManager::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(ParticleSystem);
  v(LaunchPosition);
}

void FireworksSoundManager::Awake() { EnsureNotNull(LaunchPosition, Presence(LoopSound, this), Presence(Music, this)); }

// A missing clip counts as ready: the pool ignores it.
bool FireworksSoundManager::Ready(const AudioClipPtr& clip) {
  if (!clip || clip->IsLoaded() || clip->loadState() == AudioDataLoadState::Failed) return true;
  clip->LoadAudioData(true);
  return false;
}

void FireworksSoundManager::OnEnable() {
  const bool loopReady = Ready(LoopSound), musicReady = Ready(Music);
  loopWaiting = !loopReady;
  musicWaiting = !musicReady;
  StartLoops(loopReady, musicReady);
}

// Only a clip that can sound is given a source: a refused one would leave its source free, and the
// other loop could take it over.
void FireworksSoundManager::StartLoops(bool loop, bool music) {
  if (!SoundManager::The) return;
  const float musicVolume = MusicManager::The ? MusicManager::The->Volume() : 1.0f;
  if (loop) SoundManager::The->PlayDedicated(LoopSound, LoopVolume, true, 0, 1, 0);
  if (music) SoundManager::The->PlayDedicated(Music, musicVolume, true, 0, 1, 0);
}

void FireworksSoundManager::OnDisable() {
  loopWaiting = musicWaiting = false;
  if (!SoundManager::The) return;
  SoundManager::The->StopDedicated(LoopSound);
  SoundManager::The->StopDedicated(Music);
}

void FireworksSoundManager::Update() {
  const bool loopNow = loopWaiting && Ready(LoopSound), musicNow = musicWaiting && Ready(Music);
  if (loopNow || musicNow) {
    loopWaiting = loopWaiting && !loopNow;
    musicWaiting = musicWaiting && !musicNow;
    StartLoops(loopNow, musicNow);
  }
  if (!ParticleSystem) return;
  const int count = ParticleSystem->particleCount();
  if (count > lastParticleCount) PlayRandomClip(ParticleLaunchSounds);
  if (count < lastParticleCount) PlayRandomClip(ParticleExplodeSounds);
  lastParticleCount = count;
  if (LaunchPosition) ParticleSystem->shape().position = LaunchPosition->localPosition();
}

void FireworksSoundManager::PlayRandomClip(const std::vector<AudioClipPtr>& clips) const {
  if (clips.empty() || !SoundManager::The) return;
  const int i = CommonMath::GetRandomInt(0, static_cast<int>(clips.size()));
  SoundManager::The->Play(clips[i], Volume, 0, 1, 0);
}
