// AudioObjects: building the sound objects.
#include "audio/AudioObjects.h"

#include "audio/FireworksSoundManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/GameObject.h"

AudioObjects AudioObjects::Build(GameObject* parent, const ClipLibrary& lib, bool withListener) {
  AudioObjects out;
  if (withListener) out.Listener = (parent ? parent : GameObject::Create("AudioListener"))->AddComponent<AudioListener>();

  // The pool wakes once its template is set; the template starts inactive, as a free source is.
  GameObject* sound = GameObject::Create("Sound", parent);
  sound->SetActive(false);
  out.Sounds = sound->AddComponent<SoundManager>();
  GameObject* templ = GameObject::Create("Template", sound);
  out.Sounds->AudioSourceTemplate = templ->AddComponent<AudioSource>();
  templ->SetActive(false);
  sound->SetActive(true);

  // The music player looks its source up when it wakes, so the source comes first.
  GameObject* music = GameObject::Create("Music", parent);
  music->SetActive(false);
  music->AddComponent<AudioSource>();
  out.Music = music->AddComponent<MusicManager>();
  out.Music->MusicAudioList = lib.MenuMusic();
  music->SetActive(true);
  return out;
}

void AudioObjects::SetFireworksClips(FireworksSoundManager& f, const ClipLibrary& lib) {
  f.ParticleLaunchSounds = lib.FireworksLaunches();
  f.ParticleExplodeSounds = lib.FireworksBursts();
  f.LoopSound = lib.Get(ClipLibrary::FIREWORKS_LOOP);
  f.Music = lib.Get(ClipLibrary::FIREWORKS_MUSIC);
}
