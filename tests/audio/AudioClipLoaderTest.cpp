// Deferred clips: made on request in the loader (with and without worker threads), silent while not
// ready, handed over whole, dropped when unused and made again the same, failures silent.
#include <gtest/gtest.h>

#include <atomic>

#include "log/LogCapture.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioDevice.h"

namespace {

// A 0.1 s clip at a level that is exact in 16 bits, counting how often it is made.
AudioClipPtr Counted(std::atomic<int>& made, float level = 8192.0f / AudioClip::FULL_SCALE) {
  return AudioClip::Deferred("counted", [&made, level] {
    ++made;
    return AudioClip::FromMono("made", std::vector<float>(4800, level));
  });
}

class AudioClipLoaderTest : public ::testing::TestWithParam<int> {
 protected:
  AudioClipLoaderTest() { loader().SetThreads(GetParam()); }
  ~AudioClipLoaderTest() override {
    loader().Finish();
    loader().SetThreads(AudioClipLoader::DEFAULT_THREADS);
  }
  static AudioClipLoader& loader() { return AudioClipLoader::Shared(); }

  AudioMixer mixer;
  NullAudioDevice device{mixer};
  std::atomic<int> made{0};
};

TEST_P(AudioClipLoaderTest, MadeOnceOnRequestAndHandedOverOnTheMainThread) {
  AudioClipPtr clip = Counted(made);
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
  EXPECT_EQ(clip->GetSamples(), 0);
  EXPECT_EQ(made, 0);  // nothing is made before it is asked for
  EXPECT_TRUE(loader().Idle());
  clip->LoadAudioData();
  clip->LoadAudioData();  // a second request while it is on its way adds nothing
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loading);
  EXPECT_FALSE(loader().Idle());
  loader().Finish();
  EXPECT_TRUE(loader().Idle());
  EXPECT_EQ(made, 1);
  ASSERT_TRUE(clip->IsLoaded());
  EXPECT_EQ(clip->GetName(), "counted");
  EXPECT_EQ(clip->GetSamples(), 4800);
  EXPECT_EQ(clip->Pcm(4799, 1), 8192);
  clip->LoadAudioData();
  loader().Finish();
  EXPECT_EQ(made, 1);
}

TEST_P(AudioClipLoaderTest, APlayRequestBeforeTheClipIsReadyStaysSilentAndIsLoggedOnce) {
  AudioClipPtr clip = Counted(made);
  ScopedLogCapture log;
  const int voice = mixer.AcquireVoice();
  mixer.SetClip(voice, clip);
  mixer.Play(voice);
  mixer.PlayOneShot(voice, clip, 1);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  auto out = device.Render(256);
  EXPECT_FLOAT_EQ(out[2 * 200], 0);
  EXPECT_EQ(log.Entries().size(), 1u);  // two silent requests, one line
  loader().Finish();
  mixer.Play(voice);  // the next request sounds
  EXPECT_TRUE(mixer.IsPlaying(voice));
  out = device.Render(256);
  EXPECT_NEAR(out[2 * 200], 8192.0f / AudioClip::FULL_SCALE, 1e-6);
}

TEST_P(AudioClipLoaderTest, AnUnusedClipIsDroppedAndMadeAgainTheSame) {
  AudioClipPtr clip = Counted(made);
  loader().UnloadWhenUnused(clip);
  clip->LoadAudioData();
  loader().Finish();
  ASSERT_TRUE(clip->IsLoaded());
  loader().Update();
  EXPECT_TRUE(clip->IsLoaded());  // made ahead of its use: kept
  // While a voice holds it, it stays, even when the voice has stopped.
  const int voice = mixer.AcquireVoice();
  mixer.SetClip(voice, clip);
  loader().Update();
  EXPECT_TRUE(clip->IsLoaded());
  mixer.SetClip(voice, nullptr);
  device.Render(16);  // the audio thread lets go
  loader().Update();
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
  EXPECT_EQ(clip->GetSamples(), 0);
  mixer.SetClip(voice, clip);
  mixer.Play(voice);  // silent; asks for it again
  loader().Finish();
  EXPECT_EQ(made, 2);
  EXPECT_EQ(clip->GetSamples(), 4800);
  EXPECT_EQ(clip->Pcm(0, 0), 8192);
}

// At rest the loader looks at no clip; a clip marked after it was let go, or let go after many frames
// at rest, is still dropped at the next update.
TEST_P(AudioClipLoaderTest, AnUnusedClipIsSeenHoweverLongTheLoaderRested) {
  AudioClipPtr early = Counted(made), late = Counted(made);
  loader().UnloadWhenUnused(early);
  const int voice = mixer.AcquireVoice(), other = mixer.AcquireVoice();
  mixer.SetClip(voice, early);
  mixer.SetClip(other, late);
  early->LoadAudioData();
  late->LoadAudioData();
  loader().Finish();
  mixer.SetClip(other, nullptr);  // `late` let go before it is marked
  for (int frame = 0; frame < 100; ++frame) {
    device.Advance(1.0 / 60);
    loader().Update();
  }
  EXPECT_TRUE(early->IsLoaded());  // still held
  EXPECT_TRUE(late->IsLoaded());   // not marked
  loader().UnloadWhenUnused(late);
  loader().Update();
  EXPECT_EQ(late->loadState(), AudioDataLoadState::Unloaded);
  mixer.SetClip(voice, nullptr);
  device.Advance(1.0 / 60);
  loader().Update();
  EXPECT_EQ(early->loadState(), AudioDataLoadState::Unloaded);
}

TEST_P(AudioClipLoaderTest, AFailedMakerLeavesTheClipSilent) {
  AudioClipPtr clip = AudioClip::Deferred("broken", [] { return AudioClipPtr(); });
  const int voice = mixer.AcquireVoice();
  mixer.SetClip(voice, clip);
  mixer.Play(voice);
  loader().Finish();
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Failed);
  mixer.Play(voice);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_FLOAT_EQ(device.Render(64)[100], 0);
}

TEST_P(AudioClipLoaderTest, AClipGoneBeforeItIsReadyIsSimplyNotHandedOver) {
  AudioClipPtr clip = Counted(made);
  clip->LoadAudioData();
  clip.reset();
  loader().Finish();
  EXPECT_TRUE(loader().Idle());
}

// 0: a build without threads, where Update makes the clips; 1 and 2: worker threads.
INSTANTIATE_TEST_SUITE_P(Threads, AudioClipLoaderTest, ::testing::Values(0, 1, 2));

TEST(AudioClipTest, SixteenBitsOneChannelWhereBothSidesAreEqual) {
  struct Case {
    const char* what;
    std::vector<float> stereo;
    int channels;
  } cases[] = {
      {"equal sides", {0.5f, 0.5f, -0.25f, -0.25f}, 1},
      {"equal after rounding to 16 bits", {0.5f, 0.5f + 1e-6f, 0.1f, 0.1f}, 1},
      {"different sides", {0.5f, 0.5f, 0.1f, -0.1f}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioClip clip("c", c.stereo);
    EXPECT_EQ(clip.GetChannels(), c.channels);
    ASSERT_EQ(clip.GetSamples(), 2);
    for (int i = 0; i < 2; ++i)
      for (int ch = 0; ch < 2; ++ch) EXPECT_EQ(clip.Pcm(i, ch), AudioClip::ToPcm(c.stereo[2 * i + ch]));
  }
  // Rounded as a WAV file is: to nearest, clamped at full scale.
  EXPECT_EQ(AudioClip::ToPcm(0.5f), 16384);
  EXPECT_EQ(AudioClip::ToPcm(-2.0f), -32767);
  EXPECT_EQ(AudioClip::ToPcm(1.0f), 32767);
}

TEST(AudioClipTest, HeldBytesFollowTheSamples) {
  const long long before = AudioClip::HeldBytes();
  {
    AudioClip stereo("s", std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f});
    AudioClipPtr mono = AudioClip::FromMono("m", std::vector<float>(100, 0.1f));
    EXPECT_EQ(AudioClip::HeldBytes() - before, 4 * 2 + 100 * 2);
  }
  EXPECT_EQ(AudioClip::HeldBytes(), before);
  // A deferred clip's samples are counted once, however they were handed over.
  AudioClipLoader::Shared().SetThreads(0);
  std::atomic<int> made{0};
  AudioClipPtr deferred = Counted(made);
  deferred->LoadAudioData();
  AudioClipLoader::Shared().Finish();
  EXPECT_EQ(AudioClip::HeldBytes() - before, 4800 * 2);
  deferred.reset();
  EXPECT_EQ(AudioClip::HeldBytes(), before);
  AudioClipLoader::Shared().SetThreads(AudioClipLoader::DEFAULT_THREADS);
}

}  // namespace
