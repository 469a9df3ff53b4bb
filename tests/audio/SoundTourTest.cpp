// The sound tour run frame by frame on the null device, as the window session runs it on the sound card:
// every step runs in order, the music pauses and resumes at its place, the fireworks hold their loops only
// while shown, the mix never goes beyond full scale, and the run ends in silence and asks to quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestScene.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "audio/SoundTour.h"
#include "log/Mydebug.h"
#include "platform/app/Application.h"

namespace {

TEST(SoundTourTest, PlaysTheTimelineThroughTheSoundComponents) {
  AudioTestScene world;
  static const ClipLibrary lib = ClipLibrary::Build();
  const bool logging = Mydebug::on;
  Mydebug::on = false;
  Application::ResetQuit();
  SoundTour* tour = BuildSoundTour(lib, false);  // the test renders the audio itself
  const AudioClipPtr loop = lib.Get(ClipLibrary::FIREWORKS_LOOP);

  constexpr int FPS = 60, FRAMES = AudioClip::FREQUENCY / FPS;
  float peak = 0, lastSecondPeak = 0, musicAtPause = -1;
  bool loopWhileShown = false, loopAfter = false;
  for (int frame = 0; frame < 36 * FPS && !Application::isQuitRequested(); ++frame) {
    Time::Advance(1.0f / FPS);
    world.scene->RunUpdates();
    auto out = AudioSystem::Get().Null()->Render(FRAMES);
    const float t = Time::time();
    for (float s : out) {
      peak = std::max(peak, std::fabs(s));
      if (t > 34.5f) lastSecondPeak = std::max(lastSecondPeak, std::fabs(s));
    }
    MusicManager* m = MusicManager::The;
    if (t > 1 && t < 2.9f) {
      EXPECT_TRUE(m->IsPlaying()) << t;
    }
    if (t > 3.1f && t < 25.9f) {
      EXPECT_FALSE(m->IsPlaying()) << t;
    }
    if (musicAtPause < 0 && t > 3.1f) musicAtPause = m->ExistingClips.at(m->MusicAudioList[0]).Time;
    if (t > 27 && t < 29.9f) {  // resumed at 26 s where it was paused
      EXPECT_NEAR(m->GetComponent<AudioSource>()->time(), musicAtPause + (t - 26), 0.05f) << t;
    }
    auto holdsLoop = [&] {
      for (auto& s : SoundManager::The->AudioSources)
        if (s->clip() == loop && s->isPlaying()) return true;
      return false;
    };
    if (t > 12 && t < 18.9f) loopWhileShown = loopWhileShown || holdsLoop();
    if (t > 19.1f) loopAfter = loopAfter || holdsLoop();
  }
  Mydebug::on = logging;
  EXPECT_TRUE(Application::isQuitRequested());
  Application::ResetQuit();
  EXPECT_EQ(tour->StepsDone(), static_cast<int>(tour->Steps.size()));
  EXPECT_NEAR(musicAtPause, 2.7f, 0.05f);  // played from 0.3 s to 3 s
  EXPECT_TRUE(loopWhileShown);
  EXPECT_FALSE(loopAfter);
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, 0.3f);
  EXPECT_LT(lastSecondPeak, 1e-4f);  // the music stopped at 34 s, everything else had ended
}

}  // namespace
