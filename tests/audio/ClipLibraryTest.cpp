// The synthesised library: every clip present and sane, loops without a seam, WAV files written and read
// back, WAV overrides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "audio/ClipLevels.h"
#include "audio/ClipLibrary.h"
#include "log/LogCapture.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/WavFile.h"

namespace {

const ClipLibrary& Library() {
  static const ClipLibrary lib = ClipLibrary::Build();
  return lib;
}

// Largest sample-to-sample step of one channel inside the clip, and across its end into its start.
struct Steps {
  float inside = 0, seam = 0;
};
Steps MeasureSteps(const AudioClip& c, int channel) {
  const int n = c.GetSamples();
  Steps s;
  for (int i = 1; i < n; ++i) s.inside = std::max(s.inside, std::fabs(c.Sample(i, channel) - c.Sample(i - 1, channel)));
  s.seam = std::fabs(c.Sample(0, channel) - c.Sample(n - 1, channel));
  return s;
}

TEST(ClipLibraryTest, EveryClipIsThereAudibleAndBelowFullScale) {
  std::vector<std::string> names = {ClipLibrary::BUTTON_CLICK, ClipLibrary::BUTTON_CLOSE, ClipLibrary::TOKEN_PLACED,
                                    ClipLibrary::TOKEN_ERROR,  ClipLibrary::GAME_STARTED, ClipLibrary::GAME_WON,
                                    ClipLibrary::GAME_LOST,    ClipLibrary::GAME_TIE,     ClipLibrary::FIREWORKS_LOOP,
                                    ClipLibrary::FIREWORKS_MUSIC};
  for (int i = 0; i < ClipLibrary::FIREWORKS_LAUNCH_COUNT; ++i) names.push_back(ClipLibrary::FireworksLaunchName(i));
  for (int i = 0; i < ClipLibrary::FIREWORKS_BURST_COUNT; ++i) names.push_back(ClipLibrary::FireworksBurstName(i));
  for (int i = 0; i < ClipLibrary::MENU_MUSIC_COUNT; ++i) names.push_back(ClipLibrary::MenuMusicName(i));
  EXPECT_EQ(Library().All().size(), names.size());
  for (auto& n : names) {
    SCOPED_TRACE(n);
    AudioClipPtr c = Library().Get(n);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetName(), n);
    EXPECT_GT(c->GetSamples(), 0);
    EXPECT_GT(c->PeakLevel(), 0.2f);
    EXPECT_LE(c->PeakLevel(), 0.7f);  // headroom for mixing
    for (float v : c->ToInterleavedFloat()) ASSERT_TRUE(std::isfinite(v));
  }
  EXPECT_EQ(Library().MenuMusic().size(), 3u);
  EXPECT_EQ(Library().FireworksBursts().size(), 4u);
}

// The game's library: every clip at once without samples; the effects made on request (the same samples
// as the whole build), the music left until it is played.
TEST(ClipLibraryTest, DeferredLibraryMakesTheEffectsAndLeavesTheMusic) {
  const ClipLibrary& built = Library();
  ClipLibrary lib = ClipLibrary::Deferred();
  ASSERT_EQ(lib.All().size(), built.All().size());
  for (auto& c : lib.All()) EXPECT_EQ(c->loadState(), AudioDataLoadState::Unloaded) << c->GetName();
  lib.LoadEffects();
  AudioClipLoader::Shared().Finish();
  for (auto& c : lib.All()) {
    SCOPED_TRACE(c->GetName());
    const bool music = c->GetName() == ClipLibrary::FIREWORKS_MUSIC || c->GetName().rfind("menu_music_", 0) == 0;
    EXPECT_EQ(c->IsLoaded(), !music);
    if (music) continue;
    const AudioClipPtr same = built.Get(c->GetName());
    ASSERT_EQ(c->GetSamples(), same->GetSamples());
    ASSERT_EQ(c->GetChannels(), same->GetChannels());
    EXPECT_TRUE(std::equal(c->GetPcm(), c->GetPcm() + c->GetSamples() * c->GetChannels(), same->GetPcm()));
  }
  lib.LoadFireworksMusic();
  AudioClipLoader::Shared().Finish();
  const AudioClipPtr tune = lib.Get(ClipLibrary::FIREWORKS_MUSIC), same = built.Get(ClipLibrary::FIREWORKS_MUSIC);
  ASSERT_EQ(tune->GetSamples(), same->GetSamples());
  EXPECT_TRUE(std::equal(tune->GetPcm(), tune->GetPcm() + 2 * tune->GetSamples(), same->GetPcm()));
}

TEST(ClipLibraryTest, UnknownNameIsLoggedAndEmpty) {
  const ClipLibrary& lib = Library();  // built outside the capture: building logs its own line
  ScopedLogCapture log;
  EXPECT_EQ(lib.Get("no_such_sound"), nullptr);
  EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(ClipLibraryTest, ShortEffectsStartAndEndInSilence) {
  for (auto& c : Library().All()) {
    if (c->GetLength() > 5) continue;
    SCOPED_TRACE(c->GetName());
    const std::vector<float> d = c->ToInterleavedFloat();
    EXPECT_LT(std::fabs(d[0]), 0.01f);
    EXPECT_LT(std::fabs(d[d.size() - 1]), 0.01f);
  }
}

TEST(ClipLibraryTest, MusicIsLongAndLoopsWithoutSeam) {
  auto loops = Library().MenuMusic();
  loops.push_back(Library().Get(ClipLibrary::FIREWORKS_MUSIC));
  loops.push_back(Library().Get(ClipLibrary::FIREWORKS_LOOP));
  for (auto& c : loops) {
    SCOPED_TRACE(c->GetName());
    if (c->GetName() != ClipLibrary::FIREWORKS_LOOP) {
      EXPECT_GE(c->GetLength(), 30.0f);
    }
    for (int ch = 0; ch < 2; ++ch) {
      Steps s = MeasureSteps(*c, ch);
      // The jump from the last sample to the first is no larger than an ordinary step inside.
      EXPECT_LT(s.seam, 0.5f * s.inside);
    }
    // Not silent at the seam either: the end's sound carries over into the start.
    float around = 0;
    const std::vector<float> d = c->ToInterleavedFloat();
    for (int i = 0; i < 480; ++i) around = std::max(around, std::fabs(d[2 * i]));
    EXPECT_GT(around, 0.005f);
  }
}

// The balance of the mix as the ear weighs it (K-weighted loudness; short effects by their loudest
// 400 ms, music by its average).
TEST(ClipLibraryTest, LoudnessIsBalanced) {
  auto momentary = [](const std::string& name) {
    return ClipLevels::Measure(*Library().Get(name)).MomentaryMaxLufs;
  };
  const float ui[] = {momentary(ClipLibrary::BUTTON_CLICK), momentary(ClipLibrary::BUTTON_CLOSE),
                      momentary(ClipLibrary::TOKEN_PLACED), momentary(ClipLibrary::TOKEN_ERROR)};
  // The small sounds of play sit together; the refused move stands out from the placed token, a little.
  EXPECT_LT(*std::max_element(std::begin(ui), std::end(ui)) - *std::min_element(std::begin(ui), std::end(ui)), 9);
  EXPECT_GT(ui[3], ui[2]);
  EXPECT_LT(ui[3] - ui[2], 6);
  // The start and end of a game are events: clearly above the clicks.
  for (const char* j : {ClipLibrary::GAME_STARTED, ClipLibrary::GAME_WON, ClipLibrary::GAME_LOST, ClipLibrary::GAME_TIE}) {
    SCOPED_TRACE(j);
    EXPECT_GT(momentary(j), *std::max_element(std::begin(ui), std::end(ui)) + 3);
  }
  // Even at full music volume, the menu music is not louder than the fanfare of a won game.
  const float won = ClipLevels::Measure(*Library().Get(ClipLibrary::GAME_WON)).IntegratedLufs;
  for (auto& m : Library().MenuMusic()) {
    SCOPED_TRACE(m->GetName());
    EXPECT_LE(ClipLevels::Measure(*m).IntegratedLufs, won);
  }
}

TEST(ClipLibraryTest, WavWrittenAndReadBackMatches) {
  // Named per process: other builds' test runs may share the temporary folder.
  auto dir = std::filesystem::temp_directory_path() / ("vorn_audio_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  AudioClipPtr c = Library().Get(ClipLibrary::TOKEN_PLACED);
  auto path = (dir / "token_placed.wav").string();
  ASSERT_TRUE(WavFile::Write(path, *c));
  EXPECT_EQ(std::filesystem::file_size(path), 44u + 4u * c->GetSamples());
  AudioClipPtr back = WavFile::Load(path, "back");
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->GetSamples(), c->GetSamples());
  // 16-bit samples go to the file and come back as they were.
  for (int i = 0; i < c->GetSamples(); ++i)
    for (int ch = 0; ch < 2; ++ch) ASSERT_EQ(back->Pcm(i, ch), c->Pcm(i, ch)) << i;

  // A WAV in the override folder replaces the synthesised clip of that name.
  std::filesystem::rename(path, dir / (std::string(ClipLibrary::BUTTON_CLICK) + ".wav"));
  ClipLibrary overridden = ClipLibrary::Build(dir.string(), 2);
  EXPECT_EQ(overridden.Get(ClipLibrary::BUTTON_CLICK)->GetSamples(), c->GetSamples());
  std::filesystem::remove_all(dir);
}

// A float WAV as another tool may write it, with samples that are not numbers: loaded, those silenced.
TEST(ClipLibraryTest, FloatWavLoadsWithNonFiniteSamplesSilenced) {
  const float samples[] = {0.5f, -0.25f, NAN, INFINITY, -INFINITY, 0.125f};
  std::vector<uint8_t> b;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  const uint32_t data = sizeof(samples);
  tag("RIFF"), put(36 + data, 4), tag("WAVE"), tag("fmt "), put(16, 4), put(3, 2) /* float */, put(2, 2);
  put(48000, 4), put(48000 * 8, 4), put(8, 2), put(32, 2), tag("data"), put(data, 4);
  const auto* raw = reinterpret_cast<const uint8_t*>(samples);
  b.insert(b.end(), raw, raw + data);
  auto path = std::filesystem::temp_directory_path() / ("vorn_audio_float_" + std::to_string(::getpid()) + ".wav");
  {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  AudioClipPtr c = WavFile::Load(path.string(), "float");
  std::filesystem::remove(path);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->GetSamples(), 3);
  const float expected[] = {0.5f, -0.25f, 0, 0, 0, 0.125f};
  const std::vector<float> got = c->ToInterleavedFloat();
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], expected[i], 0.5f / AudioClip::FULL_SCALE) << i;
}

TEST(ClipLibraryTest, UnreadableFilesAreReported) {
  const AudioClipPtr click = Library().Get(ClipLibrary::BUTTON_CLICK);
  ScopedLogCapture log;
  EXPECT_EQ(WavFile::Load("/nonexistent/x.wav", "x"), nullptr);
  EXPECT_FALSE(WavFile::Write("/nonexistent/dir/x.wav", *click));
  EXPECT_EQ(log.Entries().size(), 2u);
}

}  // namespace
