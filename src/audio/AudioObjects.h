// AudioObjects: the scene's sound objects built the way the sound components expect them, for the scene
// builder: the listener, the sound-effect pool with its template source, and the music player with its own
// source and the menu tracks; and the fireworks sounds' clips. The builder sets the volumes afterwards
// (the application root applies the stored settings).
#pragma once

#include "audio/ClipLibrary.h"

class AudioListener;
class FireworksSoundManager;
class GameObject;
class MusicManager;
class SoundManager;

struct AudioObjects {
  AudioListener* Listener = nullptr;  // nullptr when not asked for
  SoundManager* Sounds = nullptr;     // registered as SoundManager::The
  MusicManager* Music = nullptr;      // registered as MusicManager::The

  // Creates under parent (nullptr: at the scene's root) the objects "Sound" (SoundManager; its inactive
  // child "Template" holds the template source) and "Music" (an AudioSource without clip, then the
  // MusicManager with MusicAudioList = the library's menu music), and an AudioListener on parent when
  // `withListener`. Both managers register themselves, so a second call in one scene throws as they do.
  static AudioObjects Build(GameObject* parent, const ClipLibrary& library, bool withListener = true);
  // Gives a fireworks sound manager its launch and burst lists, loop and tune.
  static void SetFireworksClips(FireworksSoundManager& fireworks, const ClipLibrary& library);
};
