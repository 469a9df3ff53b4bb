// AudioSource: the component that plays sound on a scene object: a clip with volume, loop, stereo pan,
// pitch and playback position, played, paused, unpaused and stopped, plus one-shots mixed on top with
// their own volume. A source whose component or object is inactive is silent: deactivating it stops what
// it plays (a paused source stays paused with its position), and Play on it is refused with a warning.
// Copies (template instantiation) take the settings, not the playback. Main thread only.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

class AudioMixer;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clipValue; }
  // A new clip stops the source and rewinds it.
  void SetClip(AudioClipPtr value);
  float volume() const { return volumeValue; }
  void SetVolume(float value);
  bool loop() const { return loopValue; }
  void SetLoop(bool value);
  float panStereo() const { return panValue; }
  void SetPanStereo(float value);
  float pitch() const { return pitchValue; }
  void SetPitch(float value);
  // Playback position in seconds.
  float time() const;
  void SetTime(float seconds);

  // True while the clip or a one-shot sounds; a paused source is not playing unless a one-shot played
  // on it since the pause still sounds.
  bool isPlaying() const;
  bool isPaused() const;

  // Starts the clip from the current position (a playing source restarts from 0).
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);

  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The voice, taken on first use (and again after the audio system was reset); -1 when none is free.
  int Voice() const;
  AudioMixer& Mixer() const;
  bool RefuseWhenInactive() const;

  AudioClipPtr clipValue;
  float volumeValue = 1, panValue = 0, pitchValue = 1;
  bool loopValue = false;
  mutable int voice = -1;
  mutable int voiceGeneration = -1;
};
