// Mixer cost: rendering one second of 48 kHz stereo with N sources playing (looping music-like clips with
// pan and pitch), with one-shots on top, and the limiter engaged. Shows the share of one CPU core that
// real-time playback takes: one iteration is one second of audio, so the time per iteration is the CPU
// time per second of audio (2 ms = 0.2 % of a core). Also the start-up synthesis of the clip library,
// on one thread and on the threads the game uses, and the audio's share of a frame of the game at rest.
#include <benchmark/benchmark.h>

#include "audio/ClipLibrary.h"
#include "log/Mydebug.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"

namespace {

AudioClipPtr Tone(float hz, float seconds) {
  const int n = static_cast<int>(seconds * AudioMixer::SAMPLE_RATE);
  std::vector<float> m(n);
  for (int i = 0; i < n; ++i) m[i] = 0.3f * std::sin(2 * std::numbers::pi_v<float> * hz * i / AudioMixer::SAMPLE_RATE);
  return AudioClip::FromMono("tone", m);
}

void BM_MixOneSecond(benchmark::State& state) {
  const int sources = static_cast<int>(state.range(0));
  const bool oneShots = state.range(1) != 0;
  AudioMixer mixer;
  std::vector<AudioClipPtr> clips;
  for (int i = 0; i < sources; ++i) {
    clips.push_back(Tone(220.0f * (1 + i % 5), 5.0f));
    int v = mixer.AcquireVoice();
    mixer.SetClip(v, clips.back());
    mixer.SetLoop(v, true);
    mixer.SetPan(v, -0.8f + 1.6f * i / std::max(1, sources - 1));
    mixer.SetPitch(v, 1.0f + 0.1f * (i % 3));
    mixer.Play(v);
  }
  AudioClipPtr shot = Tone(880, 0.2f);
  const int shotVoice = mixer.AcquireVoice();
  constexpr int CALLBACK_FRAMES = 512;  // what the SDL device asks for
  std::vector<float> out(2 * CALLBACK_FRAMES);
  for (auto _ : state) {
    for (int f = 0; f < AudioMixer::SAMPLE_RATE; f += CALLBACK_FRAMES) {
      if (oneShots && f % (CALLBACK_FRAMES * 8) == 0) mixer.PlayOneShot(shotVoice, shot, 0.5f);
      mixer.Render(out.data(), CALLBACK_FRAMES);
    }
    mixer.CollectClips();
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_BuildClipLibrary(benchmark::State& state) {
  Mydebug::on = false;
  for (auto _ : state) benchmark::DoNotOptimize(ClipLibrary::Build("", static_cast<int>(state.range(0))).All().size());
}

// Evicts the caches as the game's 16 ms sleep between two frames does (the sweep is larger than a core's L2).
void SweepCaches() {
  static std::vector<char> sweep(4 << 20);
  for (size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<char>(sweep[i] + 1);
  benchmark::ClobberMemory();
}

// The audio's part of a frame of the game at rest, on the null device (the window without a sound card):
// AudioSystem::Update with nothing sounding, voices that played and ended, clips on voices and music
// marked to be dropped when unused. Argument 0: a hot loop; 1: the caches swept before every frame, as
// after the sleep between frames (timed by hand around the frame alone).
void BM_SilentFrame(benchmark::State& state) {
  const bool cold = state.range(0) != 0;
  Mydebug::on = false;
  AudioSystem::Reset();
  AudioSystem& audio = AudioSystem::Get();
  AudioMixer& mixer = audio.Mixer();
  std::vector<AudioClipPtr> clips;
  for (int i = 0; i < 6; ++i) {
    clips.push_back(Tone(220.0f * (1 + i), 0.1f));
    int v = mixer.AcquireVoice();
    if (i % 2) continue;  // some sources have no clip at rest
    mixer.SetClip(v, clips.back());
    mixer.SetPan(v, -0.5f + 0.2f * i);
    mixer.Play(v);
    mixer.PlayOneShot(v, clips.back(), 0.5f);
  }
  std::vector<AudioClipPtr> music;
  for (int i = 0; i < 4; ++i) {
    music.push_back(AudioClip::Deferred("music", [] { return Tone(110, 1); }));
    AudioClipLoader::Shared().UnloadWhenUnused(music.back());
  }
  int frame = 0;
  for (; frame < 60; ++frame) audio.Update(1.0f / 60, frame);  // everything has ended
  for (auto _ : state) {
    if (cold) SweepCaches();
    auto t0 = std::chrono::steady_clock::now();
    audio.Update(1.0f / 60, frame++);
    auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  AudioSystem::Reset();
}

}  // namespace

// A fixed count for the swept frames: a fast frame would otherwise take millions of sweeps to time.
BENCHMARK(BM_SilentFrame)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SilentFrame)->Arg(1)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildClipLibrary)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MixOneSecond)->Args({0, 0})->Args({1, 0})->Args({8, 0})->Args({8, 1})->Args({32, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
