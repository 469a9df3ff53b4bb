// SoundManager: the pool, one-shot sharing and the dedicated-sound operations.
#include "audio/SoundManager.h"

#include <cmath>
#include <stdexcept>

#include "log/CompositeFormat.h"
#include "platform/audio/AudioListener.h"

// Serves sound requests from the shared list AudioSources. Awake must run first, because it makes
// the template entry 0, from which later sources are copied. A one-shot looks for a source with
// matching settings and falls back on a free one; a dedicated sound goes straight to a free one
// and is found again by comparing clips. Idle sources have their objects deactivated, so a source
// is activated before it plays or resumes.
SoundManager::~SoundManager() {
  if (The == this) The = nullptr;  // a later scene (tests) may make a new one
}

void SoundManager::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(AudioSourceTemplate);
  v(AudioSources);
}

void SoundManager::Awake() {
  EnsureNotNull(AudioSourceTemplate);
  if (AudioSourceTemplate) {
    AudioSourceTemplate->gameObject()->SetName("AudioSource #00");
    AudioSources.push_back(AudioSourceTemplate);
  }
  // A second instance throws before The is overwritten, and its destructor leaves The alone, so
  // the first one stays registered.
  if (The) throw std::runtime_error("ERROR-1050");
  The = this;
}

void SoundManager::SetIsOn(bool value) {
  isOn = value;
  if (!value)
    for (auto& s : AudioSources)
      if (s) s->Stop();
}

// A refused request is dropped, not queued: a sound asked for while the master volume is below
// 0.001 is not heard when the volume comes back.
bool SoundManager::MayPlay(const AudioClipPtr& clip) const {
  return clip && isOn && AudioListener::volume() >= MIN_MASTER_VOLUME;
}

void SoundManager::Activate(AudioSource* s) { s->gameObject()->SetActive(true); }

void SoundManager::Play(const AudioClipPtr& clip, float volume, float panStereo, float pitch, float /*startTime*/) {
  if (!MayPlay(clip)) return;
  AudioSource* s = GetAudioSourceFor(panStereo, pitch);
  if (!s) {
    s = GetOrCreateFreeAudioSource();
    if (!s) {
      Mydebug::LogError(LogContext(this), "No Free AudioSources.");
      return;
    }
    // The source may carry the settings of an earlier dedicated sound. Its volume returns to 1
    // because the one-shot's own volume goes to PlayOneShot, and its clip is cleared so that
    // dedicated calls for the old clip no longer find it.
    s->SetVolume(1);
    s->SetLoop(false);
    s->SetPanStereo(panStereo);
    s->SetPitch(pitch);
    s->SetClip(nullptr);
  }
  Activate(s);
  s->PlayOneShot(clip, volume);
  // Must follow PlayOneShot: before it, the chosen source could still be idle and would be
  // deactivated again.
  DisableFreeAudioSources();
}

void SoundManager::PlayDedicated(const AudioClipPtr& clip, float volume, bool loop, float panStereo, float pitch,
                                 float startTime) {
  if (!MayPlay(clip)) return;
  AudioSource* s = GetOrCreateFreeAudioSource();
  if (!s) {
    Mydebug::LogErrorFormat(LogContext(this), "PlayDedicated({0}): No Free AudioSources.", clip->GetName());
    return;
  }
  s->SetClip(clip);
  s->SetVolume(volume);
  s->SetLoop(loop);
  s->SetPanStereo(panStereo);
  s->SetPitch(pitch);
  Activate(s);
  s->SetTime(startTime);
  s->Play();
}

void SoundManager::PauseDedicated(const AudioClipPtr& clip) {
  // An empty clip would equal the cleared clip of one-shot sources and pause those too.
  if (!clip) return;
  for (auto& s : AudioSources)
    if (s && s->clip() == clip && s->isPlaying()) s->Pause();
}

void SoundManager::ResumeDedicated(const AudioClipPtr& clip) {
  if (!clip) return;
  for (auto& s : AudioSources) {
    if (!s || s->clip() != clip) continue;
    Activate(s);
    // A position of 0.01 s counts as not started and calls Play; one of 3.5 s continues from there
    // through UnPause.
    if (s->time() < STARTED_TIME) s->Play();
    else s->UnPause();
  }
}

void SoundManager::StopDedicated(const AudioClipPtr& clip) {
  if (!clip) return;
  for (auto& s : AudioSources)
    if (s && s->clip() == clip) s->Stop();
}

// Changes the first source that holds the clip and then returns, unlike pausing and stopping,
// which go through the whole pool. Settings passed as nullopt keep their value.
void SoundManager::ModifyDedicated(const AudioClipPtr& clip, std::optional<float> volume,
                                   std::optional<float> panStereo, std::optional<float> pitch) {
  for (auto& s : AudioSources) {
    if (!s || s->clip() != clip) continue;
    if (volume) s->SetVolume(*volume);
    if (panStereo) s->SetPanStereo(*panStereo);
    if (pitch) s->SetPitch(*pitch);
    return;
  }
}

// One-shot sources have an empty clip, so they are stopped too unless the list holds an empty
// entry.
void SoundManager::StopAllExcept(const std::vector<AudioClipPtr>& keep) {
  for (auto& s : AudioSources)
    if (s && !AudioClipIsInList(s->clip(), keep)) s->Stop();
  DisableFreeAudioSources();
}

void SoundManager::PauseAllExcept(const std::vector<AudioClipPtr>& keep) {
  for (auto& s : AudioSources)
    if (s && !AudioClipIsInList(s->clip(), keep)) s->Pause();
}

void SoundManager::ResumeAllExcept(const std::vector<AudioClipPtr>& keep) {
  // Only a paused source has something to resume; its object may have been deactivated by the pool
  // (a paused sound that does not loop), so it is activated first. Free sources stay as they are.
  for (auto& s : AudioSources) {
    if (!s || !s->isPaused() || AudioClipIsInList(s->clip(), keep)) continue;
    Activate(s);
    s->UnPause();
  }
}

bool SoundManager::AudioClipIsInList(const AudioClipPtr& clip, const std::vector<AudioClipPtr>* list) {
  if (!list || list->empty()) return false;
  for (auto& c : *list)
    if (c == clip) return true;
  return false;
}

AudioSource* SoundManager::GetAudioSourceFor(float panStereo, float pitch) const {
  for (auto& s : AudioSources)
    if (s && std::fabs(s->panStereo() - panStereo) < SAME_SETTING_TOLERANCE &&
        std::fabs(s->pitch() - pitch) < SAME_SETTING_TOLERANCE && !s->loop())
      return s;
  return nullptr;
}

AudioSource* SoundManager::GetOrCreateFreeAudioSource() {
  for (auto& s : AudioSources)
    if (s && !s->isPlaying()) return s;
  const int count = static_cast<int>(AudioSources.size());
  // With a maximum of 5, a pool of 1 to 4 entries may grow and one of 5 may not. Entry 0 must
  // exist, as it is the one copied.
  if (count < 1 || count >= MaxAudioSources || !AudioSources[0]) return nullptr;
  GameObject* copy = GameObject::Instantiate(AudioSources[0]->gameObject(), gameObject());
  AudioSource* s = copy->GetComponent<AudioSource>();
  AudioSources.push_back(s);
  copy->SetName(Format("AudioSource #{0:00}", static_cast<int>(AudioSources.size())));
  return s;
}

void SoundManager::DisableFreeAudioSources() {
  for (auto& s : AudioSources) {
    if (!s || s->isPlaying()) continue;
    // A loop paused at 3 s stays active. A sound paused at 3 s that does not loop is deactivated,
    // which is why the resume methods activate first.
    const bool pausedLoop = s->clip() && s->time() > STARTED_TIME && s->loop();
    if (!pausedLoop) s->gameObject()->SetActive(false);
  }
}
