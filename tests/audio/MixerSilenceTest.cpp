// The mixer at rest: blocks in which nothing sounds are written as zeros without mixing, and voices
// whose state did not move are not published again. Rendered through those shortcuts and through the
// full mix (the reference), a sequence of commands with long silences between them must give every
// sample and every reported state bit for bit the same: sounds starting after many silent frames,
// fades, stops, pan, volume and master volume changed during silence, the limiter still recovering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace {

constexpr int SR = AudioMixer::SAMPLE_RATE;

AudioClipPtr Sine(float hz, float seconds, float amplitude) {  // begins in silence
  std::vector<float> m(static_cast<size_t>(seconds * SR));
  for (size_t i = 0; i < m.size(); ++i) m[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * i / SR);
  return AudioClip::FromMono("sine", m);
}

AudioClipPtr Steady(float left, float right, float seconds) {  // begins and ends above silence
  std::vector<float> s(2 * static_cast<size_t>(seconds * SR));
  for (size_t i = 0; i < s.size(); i += 2) {
    s[i] = left;
    s[i + 1] = right;
  }
  return std::make_shared<AudioClip>("steady", s);
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The voices: a sine that starts in silence, a steady stereo clip, a loud loop, one for one-shots only.
enum Voice { SINE, STEADY, LOOP, SHOTS, VOICES };

struct Step {
  std::string what;
  std::function<void(AudioMixer&)> command;
  double seconds;  // rendered after the command
};

class MixerSilenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (AudioMixer* m : {&fast, &full}) {
      for (int v = 0; v < VOICES; ++v) ASSERT_EQ(m->AcquireVoice(), v);
      m->SetClip(SINE, sine);
      m->SetClip(STEADY, steady);
      m->SetClip(LOOP, loud);
      m->SetLoop(LOOP, true);
    }
  }

  // Applies the step to both mixers and renders its time in pieces of the sizes the null device and the
  // sound card ask for; every piece and every voice's reported state must match. Counts the pieces
  // the shortcut wrote.
  void Run(const Step& step) {
    SCOPED_TRACE(step.what);
    step.command(fast);
    step.command(full);
    static constexpr int PIECES[] = {800, 801, 512, 799, 1, 800, 255};
    long long left = static_cast<long long>(step.seconds * SR);
    for (size_t p = 0; left > 0; ++p, ++piece) {
      const int n = static_cast<int>(std::min<long long>(left, PIECES[piece % std::size(PIECES)]));
      left -= n;
      std::vector<float> a(2 * n, 1.0f), b(2 * n, 2.0f);
      if (fast.Render(a.data(), n)) ++shortcuts;
      ASSERT_FALSE(full.Render(b.data(), n));
      for (int i = 0; i < 2 * n; ++i)
        ASSERT_TRUE(SameBits(a[i], b[i])) << "piece " << p << " sample " << i << ": " << a[i] << " vs " << b[i];
      for (int v = 0; v < VOICES; ++v) {
        ASSERT_EQ(fast.GetState(v), full.GetState(v)) << "voice " << v << " piece " << p;
        ASSERT_TRUE(SameBits(fast.GetTime(v), full.GetTime(v))) << "voice " << v << " piece " << p;
        ASSERT_EQ(fast.IsPlaying(v), full.IsPlaying(v)) << "voice " << v << " piece " << p;
      }
      heard = heard || std::any_of(b.begin(), b.end(), [](float x) { return x != 0; });
    }
  }

  AudioClipPtr sine = Sine(440, 0.5f, 0.4f);
  AudioClipPtr steady = Steady(0.3f, -0.2f, 0.2f);
  AudioClipPtr loud = Sine(97, 0.25f, 0.95f);
  AudioClipPtr shot = Sine(1300, 0.15f, 0.9f);
  AudioClipPtr empty = AudioClip::FromMono("empty", {});
  AudioMixer fast{AudioMixer::Mode::Shortcuts};
  AudioMixer full{AudioMixer::Mode::FullMix};
  size_t piece = 0;
  int shortcuts = 0;
  bool heard = false;
};

TEST_F(MixerSilenceTest, ShortcutsGiveTheFullMixBitForBit) {
  const std::vector<Step> steps = {
      {"silence at the start", [](AudioMixer&) {}, 10},
      {"a sound after many silent frames", [](AudioMixer& m) { m.Play(SINE); }, 0.3},
      {"a stop fades out", [](AudioMixer& m) { m.Stop(SINE); }, 1},
      {"pan and volume changed in silence", [](AudioMixer& m) { m.SetPan(STEADY, 0.7f); m.SetVolume(STEADY, 0.4f); }, 0.05},
      {"starts at them: fades in, its end above silence fades out", [](AudioMixer& m) { m.Play(STEADY); }, 0.5},
      {"master volume changed in silence", [](AudioMixer& m) { m.SetMasterVolume(0.3f); }, 0.001},
      {"a sound right after", [](AudioMixer& m) { m.Play(SINE); }, 0.2},
      {"volume ramps while it sounds", [](AudioMixer& m) { m.SetVolume(SINE, 0.5f); }, 0.4},
      {"silence", [](AudioMixer&) {}, 3},
      {"master volume and pan changed in silence",
       [](AudioMixer& m) { m.SetMasterVolume(1); m.SetPan(SINE, -1); }, 2},
      {"loud enough for the limiter",
       [this](AudioMixer& m) {
         m.Play(LOOP);
         m.PlayOneShot(SHOTS, shot, 1);
         m.PlayOneShot(SHOTS, shot, 1);
       },
       0.6},
      {"stopped while the limiter recovers", [](AudioMixer& m) { m.Stop(LOOP); }, 0.3},
      {"a sound before it has recovered", [](AudioMixer& m) { m.Play(SINE); }, 0.6},
      {"the loop paused", [](AudioMixer& m) { m.Play(LOOP); m.Pause(LOOP); }, 4},
      {"sought in the pause", [](AudioMixer& m) { m.SetTime(LOOP, 0.1f); }, 1},
      {"unpaused: fades in", [](AudioMixer& m) { m.UnPause(LOOP); }, 0.3},
      {"paused and stopped", [](AudioMixer& m) { m.Pause(LOOP); m.Stop(LOOP); }, 8},
      {"master volume -0 in silence", [](AudioMixer& m) { m.SetMasterVolume(-0.0f); }, 1},
      {"a sound at master -0", [](AudioMixer& m) { m.Play(SINE); }, 0.7},
      {"master volume back", [](AudioMixer& m) { m.SetMasterVolume(0.8f); }, 1},
      {"a voice released and taken again in silence",
       [this](AudioMixer& m) {
         m.ReleaseVoice(STEADY);
         m.AcquireVoice();
         m.SetClip(STEADY, steady);
         m.SetPan(STEADY, -0.4f);
       },
       2},
      {"its sound", [](AudioMixer& m) { m.Play(STEADY); }, 0.3},
      // The voice reports what the audio thread made of the command (a clip without samples does not
      // play), though nothing sounds.
      {"a clip without samples played", [this](AudioMixer& m) { m.SetClip(SINE, empty); m.Play(SINE); }, 0.1},
      {"the clip back", [this](AudioMixer& m) { m.SetClip(SINE, sine); }, 0.1},
      {"a pitch changed in silence", [](AudioMixer& m) { m.SetPitch(SINE, 1.7f); }, 1},
      {"played with it", [](AudioMixer& m) { m.Play(SINE); }, 0.5},
      {"silence at the end", [](AudioMixer&) {}, 10},
  };
  for (const Step& s : steps) {
    Run(s);
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(heard);
  EXPECT_GT(shortcuts, 1000);  // the silences went through the shortcut
}

}  // namespace
