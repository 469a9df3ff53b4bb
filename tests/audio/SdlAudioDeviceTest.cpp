// The sound card path: SDL's audio thread pulls the mix through the device callback. SDL's disk driver
// stands in for a sound card and writes what it was given to a file, which is then read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>
#include <unistd.h>
#include <vector>

#include "AudioTestScene.h"
#include "platform/audio/AudioSource.h"

namespace {

TEST(SdlAudioDeviceTest, TheMixReachesTheDeviceThroughSdlsAudioThread) {
  const auto file = std::filesystem::temp_directory_path() / ("vorn_disk_audio_" + std::to_string(::getpid()) + ".raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  ::setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms between buffers: faster than real time
  AudioTestScene world;
  if (!AudioSystem::Get().OpenSdlDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
  EXPECT_STREQ(AudioSystem::Get().DeviceName(), "sdl: disk");

  constexpr int SR = AudioClip::FREQUENCY, FRAMES = SR / 4;
  std::vector<float> tone(FRAMES);
  for (int i = 0; i < FRAMES; ++i) tone[i] = 0.3f * std::sin(2 * std::numbers::pi_v<float> * 440 * i / SR);
  AudioSource* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  src->SetClip(AudioClip::FromMono("tone", tone));
  src->SetPanStereo(-1);
  src->Play();
  // The audio thread plays it out; the main thread only watches (generous bound: a stalled device).
  for (int i = 0; i < 10000 && src->isPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(src->isPlaying());
  AudioSystem::Get().UseNullDevice();  // closes the device and flushes the file

  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(file);
  std::vector<float> out(bytes.size() / sizeof(float));
  std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
  const size_t frames = out.size() / 2;
  ASSERT_GT(frames, static_cast<size_t>(FRAMES));

  // The tone, whole, on the left (pan -1 gives the left channel sqrt 2), nothing on the right.
  size_t first = 0, last = 0;
  float peakLeft = 0, peakRight = 0;
  int crossings = 0;
  for (size_t i = 0; i < frames; ++i) {
    const float l = out[2 * i], r = out[2 * i + 1];
    peakLeft = std::max(peakLeft, std::fabs(l));
    peakRight = std::max(peakRight, std::fabs(r));
    if (std::fabs(l) > 1e-4f) {
      if (!first) first = i;
      last = i;
    }
    if (i > 0 && (out[2 * i - 2] < 0) != (l < 0) && first) ++crossings;
  }
  EXPECT_NEAR(peakLeft, 0.3f * std::numbers::sqrt2_v<float>, 0.01f);
  EXPECT_LT(peakRight, 1e-6f);
  EXPECT_NEAR(static_cast<double>(last - first), FRAMES + AudioMixer::FADE_OUT_FRAMES, 48);  // its end fades
  EXPECT_NEAR(crossings / 2.0 / (FRAMES / static_cast<double>(SR)), 440, 10);
}

}  // namespace
