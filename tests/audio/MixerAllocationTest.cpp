// The audio callback allocates nothing: the mixer's Render is watched by counting every allocation made
// on the rendering thread while it runs, with voices starting, looping, pausing, ending and one-shots
// coming and going in between.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace {
thread_local bool watching = false;
thread_local int allocations = 0;

void* Allocate(std::size_t n) {
  if (watching) ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

// The program's allocation functions (this test program only): malloc and free underneath, counted while
// watching.
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

AudioClipPtr Tone(float hz, float seconds, float level) {
  const int n = static_cast<int>(seconds * AudioMixer::SAMPLE_RATE);
  std::vector<float> m(n);
  for (int i = 0; i < n; ++i) m[i] = level * std::sin(2 * std::numbers::pi_v<float> * hz * i / AudioMixer::SAMPLE_RATE);
  return AudioClip::FromMono("tone", m);
}

TEST(MixerAllocationTest, RenderAllocatesNothing) {
  AudioMixer mixer;
  std::vector<AudioClipPtr> clips;
  std::vector<int> voices;
  for (int i = 0; i < 8; ++i) {
    clips.push_back(Tone(220.0f * (i + 1), 0.05f + 0.02f * i, 0.2f));
    int v = mixer.AcquireVoice();
    mixer.SetClip(v, clips.back());
    mixer.SetLoop(v, i % 2 == 0);
    mixer.SetPitch(v, 1.0f + 0.1f * i);
    mixer.SetPan(v, -1.0f + 0.25f * i);
    voices.push_back(v);
  }
  AudioClipPtr shot = Tone(880, 0.03f, 0.5f);
  std::vector<float> out(2 * 512);
  int counted = 0;
  for (int block = 0; block < 400; ++block) {
    const int v = voices[block % voices.size()];
    switch (block % 7) {
      case 0: mixer.Play(v); break;
      case 1: mixer.PlayOneShot(v, shot, 0.7f); break;
      case 2: mixer.Pause(v); break;
      case 3: mixer.UnPause(v); break;
      case 4: mixer.SetTime(v, 0.01f); break;
      case 5: mixer.Stop(v); break;
      default: mixer.SetMasterVolume(block % 2 ? 0.5f : 1.0f); break;
    }
    watching = true;
    mixer.Render(out.data(), 512);
    watching = false;
    counted += allocations;
    allocations = 0;
    mixer.CollectClips();
  }
  EXPECT_EQ(counted, 0);
  // The watch itself works: an allocation while watching is counted.
  static int* volatile probe = nullptr;  // kept observable, so that the allocation is not left out
  watching = true;
  probe = new int(1);
  watching = false;
  delete probe;
  EXPECT_EQ(allocations, 1);
}

}  // namespace
