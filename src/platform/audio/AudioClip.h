// AudioClip: a named sound for the mixer, held as 16-bit PCM at 48 kHz: one channel when both sides
// are the same (every effect placed in the centre), else two, interleaved left, right. The mixer
// converts to float as it mixes. A float source is rounded to 16 bits as a WAV file would be, so a clip
// written to a WAV file gives back exactly its samples.
//
// A clip is either made with its samples or deferred: made later by a maker that AudioClipLoader runs
// (on worker threads when there are any). A deferred clip is Unloaded until something asks for it
// (LoadAudioData, or a play request: that request stays silent), Loading while its maker runs, and
// Loaded once the loader has handed its samples over on the main thread. UnloadAudioData drops the
// samples of a deferred clip nothing plays, to be made again when next wanted.
//
// Clips are shared by std::shared_ptr; the mixer keeps a clip alive while the audio thread still reads
// it (see AudioMixer), so the owner may drop it at any time. Samples change only on the main thread and
// only while the mixer holds no use of the clip, so the audio thread never sees them change.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  static constexpr int FREQUENCY = 48000;
  static constexpr int CHANNELS = 2;  // of the mix; a clip holds one or two
  static constexpr float FULL_SCALE = 32767.0f;
  using Maker = std::function<std::shared_ptr<AudioClip>()>;

  // Takes interleaved stereo frames at FREQUENCY. An odd sample count loses its last sample.
  AudioClip(std::string name, const std::vector<float>& interleavedStereo);
  // A clip of one channel.
  static std::shared_ptr<AudioClip> FromMono(std::string name, const std::vector<float>& mono);
  // A clip of 16-bit samples, interleaved when there are two channels.
  static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> samples, int channels);
  // A clip whose samples `maker` makes when the clip is first wanted. The maker runs on another thread:
  // it may use only what it captured; a null result leaves the clip Failed (silent).
  static std::shared_ptr<AudioClip> Deferred(std::string name, Maker maker);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // 16-bit sample value of a float, as WAV files store it.
  static int16_t ToPcm(float sample);

  const std::string& GetName() const { return name; }
  int GetSamples() const { return frames; }  // frames per channel; 0 while not loaded
  int GetFrequency() const { return FREQUENCY; }
  int GetChannels() const { return channels; }
  float GetLength() const { return static_cast<float>(frames) / FREQUENCY; }
  // Frame `frame` of channel 0 (left) or 1 (right); a one-channel clip gives the same to both.
  float Sample(int frame, int channel) const {
    return pcm[static_cast<size_t>(frame) * channels + (channel < channels ? channel : 0)] * (1.0f / FULL_SCALE);
  }
  int16_t Pcm(int frame, int channel) const { return pcm[static_cast<size_t>(frame) * channels + (channel < channels ? channel : 0)]; }
  const int16_t* GetPcm() const { return pcm.data(); }
  // Every frame as interleaved stereo float (tools and tests; allocates).
  std::vector<float> ToInterleavedFloat() const;
  // Largest absolute sample value.
  float PeakLevel() const;

  // ---- loading (main thread) ----
  AudioDataLoadState loadState() const { return state; }
  bool IsLoaded() const { return state == AudioDataLoadState::Loaded; }
  bool IsDeferred() const { return static_cast<bool>(maker); }
  // Asks the loader for the samples of an Unloaded deferred clip (`now`: before what waits already, for
  // a clip someone wants to hear); anything else: nothing.
  void LoadAudioData(bool now = false);
  // Drops the samples of a loaded deferred clip that the mixer holds no use of; true when dropped.
  bool UnloadAudioData();
  // The mixer has held the clip since its samples came (a clip made ahead of its use is not "unused").
  bool UsedSinceLoaded() const { return usedSinceLoaded; }
  // True the first time it is asked for this clip (the "not ready yet" message is logged once).
  bool FirstSilentRequest();

  // Bytes of samples held by every clip alive, now and at most so far (any thread may make clips).
  static long long HeldBytes() { return heldBytes.load(std::memory_order_relaxed); }
  static long long PeakHeldBytes() { return peakHeldBytes.load(std::memory_order_relaxed); }

 private:
  friend class AudioMixer;
  friend class AudioClipLoader;
  AudioClip(std::string name, Maker maker, AudioDataLoadState state);
  void SetSamples(std::vector<int16_t> samples, int channelCount);
  // Hands the samples (and their count in HeldBytes) over; the clip is left empty.
  std::vector<int16_t> TakeSamples();
  // The loader hands over what the maker made (nullptr: failed).
  void Adopt(const std::shared_ptr<AudioClip>& made);

  std::string name;
  std::vector<int16_t> pcm;
  int frames = 0;
  int channels = 1;
  AudioDataLoadState state = AudioDataLoadState::Loaded;
  Maker maker;
  bool silentLogged = false;
  bool usedSinceLoaded = false;
  // References held by the audio thread; counted so that the main thread knows when it may let go.
  mutable std::atomic<int> mixerUses{0};
  bool retainedByMixer = false;  // main thread only
  // Gives a use back (the audio thread, or a command that did not get through). Every clip's count
  // together: a clip can become free to let go only after one was given back, so until the count moves
  // the main thread need not look for such clips.
  void ReleaseMixerUse() const {
    mixerUses.fetch_sub(1, std::memory_order_release);
    mixerReleases.fetch_add(1, std::memory_order_release);
  }
  static uint64_t MixerReleases() { return mixerReleases.load(std::memory_order_acquire); }
  static inline std::atomic<uint64_t> mixerReleases{0};

  static void CountHeld(long long bytes);
  static inline std::atomic<long long> heldBytes{0}, peakHeldBytes{0};
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
