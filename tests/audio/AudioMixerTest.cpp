// The mixer rendered through the null device: pan law, pitch, loop seams, master volume, the limiter,
// playback state hand-over, one-shots, fades and clip lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>
#include <vector>

#include "log/LogCapture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoftLimiter.h"

namespace {

constexpr int SR = AudioMixer::SAMPLE_RATE;
// Clips hold 16-bit samples: levels come back within one step of the float they were made from.
constexpr float STEP = 1.0f / AudioClip::FULL_SCALE;

AudioClipPtr Constant(float value, float seconds) {
  return AudioClip::FromMono("dc", std::vector<float>(static_cast<size_t>(seconds * SR), value));
}

AudioClipPtr Sine(float hz, int frames, float amplitude) {
  std::vector<float> m(frames);
  for (int i = 0; i < frames; ++i) m[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * i / SR);
  return AudioClip::FromMono("sine", m);
}

// Zero crossings per second of the left channel.
double Frequency(const std::vector<float>& s) {
  int crossings = 0;
  for (size_t i = 2; i < s.size(); i += 2)
    if ((s[i - 2] < 0) != (s[i] < 0)) ++crossings;
  return crossings / 2.0 / (s.size() / 2.0 / SR);
}

class MixerTest : public ::testing::Test {
 protected:
  AudioMixer mixer;
  NullAudioDevice device{mixer};

  int Voice(AudioClipPtr clip, bool loop = false) {
    int v = mixer.AcquireVoice();
    mixer.SetClip(v, std::move(clip));
    mixer.SetLoop(v, loop);
    return v;
  }
};

TEST_F(MixerTest, PanLawKeepsPowerAndCentreIsUnity) {
  for (float pan : {-1.0f, -0.5f, 0.0f, 0.3f, 1.0f}) {
    AudioMixer m;
    NullAudioDevice d(m);
    int v = m.AcquireVoice();
    m.SetClip(v, Constant(0.25f, 1));
    m.SetPan(v, pan);
    m.Play(v);
    auto out = d.Render(1024);
    float l = out[2 * 1000], r = out[2 * 1000 + 1];  // past the first block's ramp
    SCOPED_TRACE(pan);
    EXPECT_NEAR(l * l + r * r, 2 * 0.25f * 0.25f, STEP);
    float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    EXPECT_NEAR(l, 0.25f * std::numbers::sqrt2_v<float> * std::cos(angle), STEP);
    EXPECT_NEAR(r, 0.25f * std::numbers::sqrt2_v<float> * std::sin(angle), STEP);
    // Set before the start, the pan holds from the first block on (no sweep from the centre).
    EXPECT_NEAR(out[2 * 200], l, STEP);
    EXPECT_NEAR(out[2 * 200 + 1], r, 1e-5);
  }
  float l, r;
  AudioMixer::PanGains(0, l, r);
  EXPECT_FLOAT_EQ(l, 1);
  EXPECT_FLOAT_EQ(r, 1);
}

TEST_F(MixerTest, PitchTwoDoublesFrequencyAndPlaybackSpeed) {
  int v = Voice(Sine(480, SR, 0.5f));
  mixer.SetPitch(v, 2);
  mixer.Play(v);
  auto out = device.Render(SR / 4);
  EXPECT_NEAR(Frequency(out), 960, 10);
  EXPECT_NEAR(mixer.GetTime(v), 0.5f, 1e-3);
  device.Advance(0.25);  // 0.5 s more of the clip: the end...
  EXPECT_NEAR(mixer.GetTime(v), 1.0f, 1e-3);
  device.Advance((AudioMixer::FADE_OUT_FRAMES + 16.0) / SR);  // ...whose last frame fades out
  EXPECT_FALSE(mixer.IsPlaying(v));
  EXPECT_FLOAT_EQ(mixer.GetTime(v), 0);
}

TEST_F(MixerTest, LoopSeamRepeatsTheClipWithoutGap) {
  const int len = 4800;  // 100 whole periods of 1 kHz
  auto clip = Sine(1000, len, 0.5f);
  int v = Voice(clip, true);
  mixer.Play(v);
  auto out = device.Render(3 * len + 100);
  float worst = 0;
  for (int i = 0; i < 3 * len + 100; ++i) worst = std::max(worst, std::fabs(out[2 * i] - clip->Sample(i % len, 0)));
  EXPECT_LT(worst, 1e-5);
  EXPECT_TRUE(mixer.IsPlaying(v));
  EXPECT_NEAR(mixer.GetTime(v), 100.0f / SR, 1e-6);
}

TEST_F(MixerTest, LoopWithPitchStaysContinuousAcrossTheSeam) {
  const int len = 4800;
  int v = Voice(Sine(1000, len, 0.5f), true);
  mixer.SetPitch(v, 1.25992f);
  mixer.Play(v);
  auto out = device.Render(4 * len);
  // A 1.26 kHz sine at 0.5 never moves more than 2*pi*f*A/SR per sample.
  const float maxStep = 2 * std::numbers::pi_v<float> * 1260 * 0.5f / SR * 1.05f;
  for (size_t i = 2; i < out.size(); i += 2) ASSERT_LE(std::fabs(out[i] - out[i - 2]), maxStep) << i / 2;
}

TEST_F(MixerTest, MasterVolumeScalesTheMix) {
  int v = Voice(Constant(0.5f, 1));
  mixer.SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(mixer.GetMasterVolume(), 0.5f);
  mixer.Play(v);
  auto out = device.Render(1024);
  EXPECT_NEAR(out[2 * 1000], 0.25f, STEP);
  mixer.SetMasterVolume(0);
  out = device.Render(1024);
  EXPECT_NEAR(out[2 * 1000], 0, 1e-7);
}

TEST_F(MixerTest, NoSampleBeyondFullScale) {
  for (int i = 0; i < 8; ++i) {
    int v = Voice(Sine(110.0f * (i + 1), SR, 1.0f), true);
    mixer.Play(v);
  }
  int dc = Voice(Constant(-1.0f, 1), true);
  mixer.PlayOneShot(dc, Constant(1.0f, 0.5f), 1.0f);
  mixer.Play(dc);
  auto out = device.Render(SR);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, SoftLimiter::THRESHOLD * 0.9f);  // loud, not muted
  EXPECT_LE(device.PeakLevel(), 1.0f);
}

TEST(SoftLimiterTest, KneeIsIdentityBelowThresholdAndBoundedAbove) {
  for (float x : {0.0f, 0.5f, -0.89f, 0.9f}) EXPECT_FLOAT_EQ(SoftLimiter::SoftClip(x), x);
  for (float x : {0.95f, 1.0f, 3.0f, -50.0f}) {
    EXPECT_LE(std::fabs(SoftLimiter::SoftClip(x)), 1.0f);
    EXPECT_GT(std::fabs(SoftLimiter::SoftClip(x)), SoftLimiter::THRESHOLD);
  }
  EXPECT_LT(SoftLimiter::SoftClip(0.95f), SoftLimiter::SoftClip(1.2f));  // monotonic
}

// Silence skips the limiter's loop once its gain has recovered: every sample and the gain must come
// out bit for bit as the full loop gives them, also while the gain is still recovering, and for -0.
TEST(SoftLimiterTest, SilenceAtRestChangesNoBit) {
  constexpr int SR = 48000, FRAMES = 800;
  const float attack = 1.0f - std::exp(-1.0f / (0.001f * SR)), release = 1.0f - std::exp(-1.0f / (0.150f * SR));
  float referenceGain = 1.0f;
  auto reference = [&](std::vector<float> s) {
    for (int i = 0; i < FRAMES; ++i) {
      float peak = std::max(std::fabs(s[2 * i]), std::fabs(s[2 * i + 1]));
      float wanted = peak > SoftLimiter::THRESHOLD ? SoftLimiter::THRESHOLD / peak : 1.0f;
      referenceGain += (wanted - referenceGain) * (wanted < referenceGain ? attack : release);
      s[2 * i] = SoftLimiter::SoftClip(s[2 * i] * referenceGain);
      s[2 * i + 1] = SoftLimiter::SoftClip(s[2 * i + 1] * referenceGain);
    }
    return s;
  };
  const std::vector<float> silence(2 * FRAMES, 0.0f), negativeZeros(2 * FRAMES, -0.0f);
  std::vector<float> loud(2 * FRAMES), soft(2 * FRAMES);
  for (int i = 0; i < 2 * FRAMES; ++i) {
    loud[i] = 3.0f * std::sin(0.01f * i);
    soft[i] = 0.3f * std::sin(0.02f * i);
  }
  std::vector<const std::vector<float>*> blocks = {&silence, &loud, &silence, &negativeZeros};
  for (int i = 0; i < 400; ++i) blocks.push_back(i % 2 ? &silence : &negativeZeros);  // ~7 s: recovered
  blocks.push_back(&soft);
  blocks.push_back(&silence);
  SoftLimiter limiter(SR);
  for (size_t b = 0; b < blocks.size(); ++b) {
    SCOPED_TRACE(b);
    std::vector<float> got = *blocks[b];
    limiter.Process(got.data(), FRAMES);
    const std::vector<float> want = reference(*blocks[b]);
    ASSERT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(float)), 0);
    const float gain = limiter.CurrentGain();
    ASSERT_EQ(std::memcmp(&referenceGain, &gain, sizeof(float)), 0);
  }
}

TEST_F(MixerTest, StateReadsAsAskedBeforeTheAudioThreadRuns) {
  int v = Voice(Constant(0.1f, 2));
  mixer.Play(v);
  EXPECT_TRUE(mixer.IsPlaying(v));  // nothing rendered yet
  device.Advance(0.5);
  EXPECT_NEAR(mixer.GetTime(v), 0.5f, 1e-4);
  mixer.SetVolume(v, 0.5f);  // a setting on its way hides neither position nor state
  mixer.SetLoop(v, false);
  EXPECT_NEAR(mixer.GetTime(v), 0.5f, 1e-4);
  EXPECT_TRUE(mixer.IsPlaying(v));

  mixer.Pause(v);
  EXPECT_FALSE(mixer.IsPlaying(v));
  EXPECT_TRUE(mixer.IsPaused(v));
  device.Advance(0.5);
  EXPECT_NEAR(mixer.GetTime(v), 0.5f, 1e-4);  // a paused voice keeps its place

  mixer.UnPause(v);
  device.Advance(0.25);
  EXPECT_NEAR(mixer.GetTime(v), 0.75f, 1e-4);

  mixer.Pause(v);
  mixer.Play(v);  // from a pause: continues where it was
  device.Advance(0.25);
  EXPECT_NEAR(mixer.GetTime(v), 1.0f, 1e-4);

  mixer.Play(v);  // while playing: restarts
  device.Advance(0.1);
  EXPECT_NEAR(mixer.GetTime(v), 0.1f, 1e-4);

  mixer.Stop(v);
  EXPECT_FLOAT_EQ(mixer.GetTime(v), 0);
  mixer.SetTime(v, 1.5f);
  mixer.Play(v);
  device.Advance(0.1);
  EXPECT_NEAR(mixer.GetTime(v), 1.6f, 1e-4);

  mixer.SetClip(v, Constant(0.1f, 1));  // a new clip stops and rewinds
  EXPECT_FALSE(mixer.IsPlaying(v));
  EXPECT_FLOAT_EQ(mixer.GetTime(v), 0);
  mixer.UnPause(v);  // not paused: nothing
  EXPECT_FALSE(mixer.IsPlaying(v));
}

TEST_F(MixerTest, OneShotsMixOnTopWithTheirOwnVolume) {
  int v = mixer.AcquireVoice();
  auto shot = Constant(0.1f, 0.05f);
  mixer.PlayOneShot(v, shot, 1.0f);
  mixer.PlayOneShot(v, shot, 1.0f);
  mixer.PlayOneShot(v, shot, 0.5f);
  EXPECT_TRUE(mixer.IsPlaying(v));
  auto out = device.Render(1024);
  EXPECT_NEAR(out[2 * 500], 0.25f, 2 * STEP);
  device.Advance(0.1);
  EXPECT_FALSE(mixer.IsPlaying(v));

  mixer.SetVolume(v, 0.5f);  // one-shots follow the voice's volume too
  mixer.PlayOneShot(v, shot, 1.0f);
  out = device.Render(1024);
  EXPECT_NEAR(out[2 * 800], 0.05f, STEP);
  mixer.Pause(v);  // pausing ends one-shots
  EXPECT_FALSE(mixer.IsPlaying(v));
  device.Advance(0.01);
  out = device.Render(16);
  EXPECT_FLOAT_EQ(out[0], 0);
}

TEST_F(MixerTest, StopFadesOutAndSeekFadesIn) {
  int v = Voice(Constant(0.5f, 2));
  mixer.Play(v);
  device.Render(1024);
  mixer.Stop(v);
  auto out = device.Render(AudioMixer::FADE_OUT_FRAMES + 16);
  EXPECT_GT(out[0], 0.45f);  // no step down to silence
  for (int i = 1; i < AudioMixer::FADE_OUT_FRAMES; ++i) ASSERT_LE(out[2 * i], out[2 * i - 2]);
  EXPECT_FLOAT_EQ(out[2 * (AudioMixer::FADE_OUT_FRAMES + 8)], 0);

  mixer.SetTime(v, 1.0f);
  mixer.Play(v);  // starting inside the clip fades in
  out = device.Render(AudioMixer::FADE_IN_FRAMES + 16);
  EXPECT_LT(out[0], 0.01f);
  EXPECT_NEAR(out[2 * (AudioMixer::FADE_IN_FRAMES + 8)], 0.5f, STEP);
}

// A clip that begins above silence (a seamless loop, a WAV cut anywhere) fades in even from its start,
// as a main clip and as a one-shot; one that begins in silence keeps its attack untouched.
TEST_F(MixerTest, StartAboveSilenceFadesInStartInSilenceDoesNot) {
  std::vector<float> attack(4800, 0.5f);
  attack[0] = 0;
  struct Case {
    const char* what;
    AudioClipPtr clip;
    bool oneShot;
    bool fades;
  } cases[] = {
      {"loop-like start", Constant(0.5f, 0.1f), false, true},
      {"loop-like start, one-shot", Constant(0.5f, 0.1f), true, true},
      {"silent first frame", AudioClip::FromMono("attack", attack), false, false},
      {"silent first frame, one-shot", AudioClip::FromMono("attack", attack), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioMixer m;
    NullAudioDevice d(m);
    int v = m.AcquireVoice();
    if (c.oneShot) {
      m.PlayOneShot(v, c.clip, 1);
    } else {
      m.SetClip(v, c.clip);
      m.Play(v);
    }
    auto out = d.Render(AudioMixer::FADE_IN_FRAMES + 8);
    if (c.fades) {
      EXPECT_LT(out[2], 0.01f);
      for (int i = 1; i < AudioMixer::FADE_IN_FRAMES; ++i) ASSERT_GE(out[2 * i], out[2 * i - 2]);
    } else {
      EXPECT_NEAR(out[2], 0.5f, STEP);
    }
    EXPECT_NEAR(out[2 * (AudioMixer::FADE_IN_FRAMES + 4)], 0.5f, STEP);
  }
}

// A clip that does not loop and ends above silence (a loop played once, a WAV cut anywhere): its last
// frame fades out instead of dropping to zero; then the voice has stopped. One that ends in silence
// stops at its end.
TEST_F(MixerTest, EndAboveSilenceFadesOut) {
  int v = Voice(Constant(0.5f, 0.01f));  // 480 frames
  mixer.Play(v);
  auto out = device.Render(480 + AudioMixer::FADE_OUT_FRAMES + 16);
  EXPECT_NEAR(out[2 * 479], 0.5f, STEP);
  EXPECT_GT(out[2 * 481], 0.49f);  // no step down
  for (int i = 481; i < 480 + AudioMixer::FADE_OUT_FRAMES; ++i) ASSERT_LE(out[2 * i], out[2 * i - 2]);
  for (int i = 481; i < 480 + AudioMixer::FADE_OUT_FRAMES; ++i) ASSERT_LT(out[2 * i - 2] - out[2 * i], 0.01f);
  EXPECT_FLOAT_EQ(out[2 * (480 + AudioMixer::FADE_OUT_FRAMES + 8)], 0);
  EXPECT_FALSE(mixer.IsPlaying(v));
  EXPECT_FLOAT_EQ(mixer.GetTime(v), 0);

  std::vector<float> decay(480, 0.5f);
  decay.back() = 0;
  mixer.SetClip(v, AudioClip::FromMono("decay", decay));
  mixer.Play(v);
  device.Render(481);
  EXPECT_FALSE(mixer.IsPlaying(v));
}

TEST_F(MixerTest, ClipsStayAliveWhileTheAudioThreadReadsThem) {
  int v = mixer.AcquireVoice();
  std::weak_ptr<AudioClip> watch;
  {
    auto shot = Constant(0.1f, 0.1f);
    watch = shot;
    mixer.PlayOneShot(v, shot, 1);
  }
  device.Advance(0.05);
  mixer.CollectClips();
  EXPECT_FALSE(watch.expired());
  device.Advance(0.1);
  mixer.CollectClips();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(mixer.RetainedClipCount(), 0);
}

TEST_F(MixerTest, VoicesRunOutWithAnError) {
  ScopedLogCapture log;
  for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) ASSERT_GE(mixer.AcquireVoice(), 0);
  EXPECT_EQ(mixer.AcquireVoice(), -1);
  EXPECT_EQ(log.Entries().size(), 1u);
  mixer.ReleaseVoice(7);
  EXPECT_EQ(mixer.AcquireVoice(), 7);
}

// The hand-over under a real second thread (run it under ThreadSanitizer to check the ordering).
TEST_F(MixerTest, AudioThreadRendersWhileMainThreadCommands) {
  ScopedLogCapture log;  // the ring may overflow: commands are then dropped, once logged
  std::atomic<bool> done{false};
  std::thread audio([&] {
    std::vector<float> buf(2 * 512);
    while (!done.load()) mixer.Render(buf.data(), 512);
  });
  auto clip = Constant(0.2f, 0.01f);
  int v = mixer.AcquireVoice();
  mixer.SetClip(v, clip);
  for (int i = 0; i < 20000; ++i) {
    if (i % 3 == 0) mixer.Play(v);
    if (i % 5 == 0) mixer.PlayOneShot(v, clip, 0.5f);
    if (i % 7 == 0) mixer.Pause(v);
    (void)mixer.IsPlaying(v);
    (void)mixer.GetTime(v);
    mixer.CollectClips();
  }
  done = true;
  audio.join();
  EXPECT_LE(log.Entries().size(), 20u);
  device.Render(16);
  mixer.Stop(v);
  device.Render(16);
  EXPECT_FALSE(mixer.IsPlaying(v));
  mixer.ReleaseVoice(v);  // the voice's own clip was the last use
  device.Advance(0.1);
  mixer.CollectClips();
  EXPECT_EQ(mixer.RetainedClipCount(), 0);
}

}  // namespace
