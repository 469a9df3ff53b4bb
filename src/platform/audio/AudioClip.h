// AudioClip: a named sound held in memory as 48 kHz stereo float PCM (interleaved left, right), ready for
// the mixer. Clips are immutable once made and shared by std::shared_ptr; the mixer keeps a clip alive while
// the audio thread still reads it (see AudioMixer), so the owner may drop it at any time.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
 public:
  static constexpr int FREQUENCY = 48000;
  static constexpr int CHANNELS = 2;

  // Takes interleaved stereo frames at FREQUENCY. An odd sample count loses its last sample.
  AudioClip(std::string name, std::vector<float> interleavedStereo);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  // Builds a stereo clip from one mono signal (both channels equal).
  static std::shared_ptr<AudioClip> FromMono(std::string name, const std::vector<float>& mono);

  const std::string& GetName() const { return name; }
  int GetSamples() const { return frames; }  // frames per channel
  int GetFrequency() const { return FREQUENCY; }
  int GetChannels() const { return CHANNELS; }
  float GetLength() const { return static_cast<float>(frames) / FREQUENCY; }
  const float* GetData() const { return data.data(); }
  const std::vector<float>& GetInterleaved() const { return data; }
  // Largest absolute sample value.
  float PeakLevel() const;

  // Bytes of samples held by every clip alive, now and at most so far (any thread may make clips).
  static long long HeldBytes() { return heldBytes.load(std::memory_order_relaxed); }
  static long long PeakHeldBytes() { return peakHeldBytes.load(std::memory_order_relaxed); }

 private:
  friend class AudioMixer;
  std::string name;
  std::vector<float> data;
  int frames = 0;
  // References held by the audio thread; counted so that the main thread knows when it may let go.
  mutable std::atomic<int> mixerUses{0};
  bool retainedByMixer = false;  // main thread only

  static void CountHeld(long long bytes);
  static inline std::atomic<long long> heldBytes{0}, peakHeldBytes{0};
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
