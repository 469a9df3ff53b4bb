// The scene's sound objects as the builder makes them: both managers awake and registered, the pool's
// template named and free, the music player with its source and the menu tracks, the fireworks clips.
#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "audio/AudioObjects.h"
#include "audio/FireworksSoundManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/audio/AudioListener.h"

namespace {

// Builds the sound objects under a root and checks them through the managers' static pointers,
// once with the root active and once with it inactive until later. The clip library is built on
// first use and shared by both tests, so the expected clips and those handed to the objects come
// from the same instance. Each test sets up its AudioTestScene before it creates any GameObject.
const ClipLibrary& Library() {
  static const ClipLibrary lib = ClipLibrary::Build();
  return lib;
}

TEST(AudioObjectsTest, BuildsAwakeRegisteredManagersReadyToPlay) {
  AudioTestScene world;
  GameObject* root = GameObject::Create("Root");
  AudioObjects a = AudioObjects::Build(root, Library());
  ASSERT_NE(a.Listener, nullptr);
  EXPECT_EQ(a.Listener->gameObject(), root);
  // Checked straight after Build with no frame in between, so registration must happen during the
  // build itself.
  EXPECT_EQ(SoundManager::The, a.Sounds);
  EXPECT_EQ(MusicManager::The, a.Music);
  ASSERT_EQ(a.Sounds->AudioSources.size(), 1u);
  EXPECT_EQ(a.Sounds->AudioSources[0]->gameObject()->GetName(), "AudioSource #00");
  EXPECT_FALSE(a.Sounds->AudioSources[0]->gameObject()->activeSelf());

  a.Sounds->Play(Library().Get(ClipLibrary::BUTTON_CLICK));
  // The template, inactive until now, is itself the source that plays: a free source is taken from
  // the pool first.
  EXPECT_TRUE(a.Sounds->AudioSources[0]->isPlaying());
  EXPECT_EQ(a.Music->MusicAudioList, Library().MenuMusic());
  a.Music->Resume(2);
  // Resume takes an index into the track list, so the library needs at least three menu tracks
  // here.
  EXPECT_EQ(a.Music->CurrentAudioClip(), Library().MenuMusic()[2]);

  FireworksSoundManager f;
  AudioObjects::SetFireworksClips(f, Library());
  EXPECT_EQ(f.ParticleLaunchSounds, Library().FireworksLaunches());
  EXPECT_EQ(f.ParticleExplodeSounds, Library().FireworksBursts());
  EXPECT_EQ(f.LoopSound, Library().Get(ClipLibrary::FIREWORKS_LOOP));
  EXPECT_EQ(f.Music, Library().Get(ClipLibrary::FIREWORKS_MUSIC));
}

TEST(AudioObjectsTest, UnderAnInactiveParentTheManagersWakeWithIt) {
  AudioTestScene world;
  GameObject* root = GameObject::Create("Root");
  root->SetActive(false);
  // The last argument leaves out the listener, hence the null below.
  AudioObjects a = AudioObjects::Build(root, Library(), false);
  EXPECT_EQ(a.Listener, nullptr);
  // The objects exist but have not woken, so nothing is registered yet; this also needs the
  // earlier test to leave no manager behind.
  EXPECT_EQ(SoundManager::The, nullptr);
  root->SetActive(true);
  EXPECT_EQ(SoundManager::The, a.Sounds);
  EXPECT_EQ(MusicManager::The, a.Music);
  // Waking late must still give a pool of exactly one source, as in the active case.
  EXPECT_EQ(a.Sounds->AudioSources.size(), 1u);
}

}  // namespace
