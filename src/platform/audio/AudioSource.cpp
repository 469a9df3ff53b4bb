// AudioSource: the component's settings mirrored onto its mixer voice.
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "log/Mydebug.h"
#include "platform/audio/AudioSystem.h"

// Keeps a component's sound settings in its own fields and mirrors them onto a mixer voice taken
// on first use. Playback state and position live in the mixer, so queries and commands reach it
// through Voice(), which compares generations to notice that the audio system was reset. This copy
// leaves voice and voiceGeneration at -1, so the new source takes a voice of its own.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clipValue(other.clipValue),
      volumeValue(other.volumeValue),
      panValue(other.panValue),
      pitchValue(other.pitchValue),
      loopValue(other.loopValue) {}

// A voice number from an earlier generation could now belong to another source, so it is not
// released. After OnDestroy the voice is -1 and nothing is released twice.
AudioSource::~AudioSource() {
  if (voice >= 0 && voiceGeneration == AudioSystem::Generation()) Mixer().ReleaseVoice(voice);
}

AudioMixer& AudioSource::Mixer() const { return AudioSystem::Get().Mixer(); }

// Tests the generation, not the voice, so a failed acquire (-1) is not retried on each call.
int AudioSource::Voice() const {
  if (voiceGeneration != AudioSystem::Generation()) {
    voiceGeneration = AudioSystem::Generation();
    AudioMixer& m = Mixer();
    voice = m.AcquireVoice();
    // A fresh voice has default settings, so the stored ones are replayed.
    m.SetClip(voice, clipValue);
    m.SetVolume(voice, volumeValue);
    m.SetPan(voice, panValue);
    m.SetPitch(voice, pitchValue);
    m.SetLoop(voice, loopValue);
  }
  return voice;
}

void AudioSource::SetClip(AudioClipPtr value) {
  // Stored first, so that a voice taken by the Voice() call below already gets the new clip.
  clipValue = std::move(value);
  Mixer().SetClip(Voice(), clipValue);
}

void AudioSource::SetVolume(float value) {
  volumeValue = std::clamp(value, 0.0f, 1.0f);
  Mixer().SetVolume(Voice(), volumeValue);
}

void AudioSource::SetLoop(bool value) {
  loopValue = value;
  Mixer().SetLoop(Voice(), value);
}

void AudioSource::SetPanStereo(float value) {
  panValue = std::clamp(value, -1.0f, 1.0f);
  Mixer().SetPan(Voice(), panValue);
}

void AudioSource::SetPitch(float value) {
  pitchValue = std::clamp(value, AudioMixer::MIN_PITCH, AudioMixer::MAX_PITCH);
  Mixer().SetPitch(Voice(), pitchValue);
}

float AudioSource::time() const { return Mixer().GetTime(Voice()); }
void AudioSource::SetTime(float seconds) { Mixer().SetTime(Voice(), seconds); }
bool AudioSource::isPlaying() const { return Mixer().IsPlaying(Voice()); }
bool AudioSource::isPaused() const { return Mixer().IsPaused(Voice()); }

bool AudioSource::RefuseWhenInactive() const {
  if (isActiveAndEnabled()) return false;
  Mydebug::LogWarning(LogContext(this), "Can not play a disabled audio source");
  return true;
}

void AudioSource::Play() {
  if (!RefuseWhenInactive()) Mixer().Play(Voice());
}

void AudioSource::Pause() { Mixer().Pause(Voice()); }

void AudioSource::UnPause() {
  if (!RefuseWhenInactive()) Mixer().UnPause(Voice());
}

void AudioSource::Stop() { Mixer().Stop(Voice()); }

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (!RefuseWhenInactive()) Mixer().PlayOneShot(Voice(), std::move(oneShot), volumeScale);
}

void AudioSource::OnDisable() {
  if (voiceGeneration != AudioSystem::Generation()) return;  // never sounded in this audio system
  AudioMixer& m = Mixer();
  if (m.IsPaused(Voice())) m.Pause(voice);  // keeps the place, ends one-shots
  else m.Stop(voice);
}

void AudioSource::OnDestroy() {
  if (voiceGeneration == AudioSystem::Generation()) Mixer().ReleaseVoice(voice);
  voice = -1;
  // Generations count up from 0, so -1 matches none and the destructor skips its release.
  voiceGeneration = -1;
}
