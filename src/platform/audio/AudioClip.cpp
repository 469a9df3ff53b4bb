// AudioClip: rounding to 16 bits, the one-channel form, loading and the memory count.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClipLoader.h"

// Keeps a clip's samples as 16-bit values and counts the bytes held across clips. Samples come in
// through SetSamples and go out through TakeSamples, SetSamples or the destructor, each of which
// adjusts the count by the buffer's capacity. For a deferred clip, LoadAudioData starts the
// loading, Adopt ends it as Loaded or Failed, and UnloadAudioData leads back to Unloaded. Rounding
// clamps first and goes away from zero at halves: 0.5 gives 16383.5, stored as 16384, and -1 gives
// -32767.
int16_t AudioClip::ToPcm(float sample) {
  return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE));
}

AudioClip::AudioClip(std::string name, const std::vector<float>& interleavedStereo) : name(std::move(name)) {
  const size_t n = interleavedStereo.size() / 2;
  bool same = true;
  // Sides are compared after rounding, so a difference too small for 16 bits still gives one
  // channel. So does an empty input.
  for (size_t i = 0; i < n && same; ++i) same = ToPcm(interleavedStereo[2 * i]) == ToPcm(interleavedStereo[2 * i + 1]);
  const int count = same ? 1 : 2;
  std::vector<int16_t> samples(n * count);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = ToPcm(interleavedStereo[same ? 2 * i : i]);
  SetSamples(std::move(samples), count);
}

AudioClip::AudioClip(std::string name, Maker maker, AudioDataLoadState state)
    : name(std::move(name)), state(state), maker(std::move(maker)) {}

AudioClip::~AudioClip() { CountHeld(-static_cast<long long>(pcm.capacity() * sizeof(int16_t))); }

std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, const std::vector<float>& mono) {
  std::vector<int16_t> samples(mono.size());
  std::transform(mono.begin(), mono.end(), samples.begin(), ToPcm);
  return FromPcm(std::move(name), std::move(samples), 1);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> samples, int channels) {
  // The empty maker marks the samples as impossible to make again, which is why UnloadAudioData
  // refuses such a clip.
  auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), Maker{}, AudioDataLoadState::Loaded));
  clip->SetSamples(std::move(samples), std::clamp(channels, 1, 2));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, Maker maker) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(maker), AudioDataLoadState::Unloaded));
}

void AudioClip::SetSamples(std::vector<int16_t> samples, int channelCount) {
  // Must run before pcm is replaced, since it counts the difference between the new buffer and the
  // old one.
  CountHeld(static_cast<long long>(samples.capacity() * sizeof(int16_t)) -
            static_cast<long long>(pcm.capacity() * sizeof(int16_t)));
  pcm = std::move(samples);
  channels = channelCount;
  frames = static_cast<int>(pcm.size() / channels);
}

std::vector<int16_t> AudioClip::TakeSamples() {
  // The count is given up here because the receiving clip's SetSamples adds the same buffer again;
  // without this the bytes would count twice.
  CountHeld(-static_cast<long long>(pcm.capacity() * sizeof(int16_t)));
  std::vector<int16_t> out = std::move(pcm);
  pcm = {};
  frames = 0;
  return out;
}

void AudioClip::Adopt(const std::shared_ptr<AudioClip>& made) {
  if (!made) {
    state = AudioDataLoadState::Failed;
    return;
  }
  const int count = made->channels;
  SetSamples(made->TakeSamples(), count);
  state = AudioDataLoadState::Loaded;
  usedSinceLoaded = mixerUses.load(std::memory_order_acquire) > 0;  // a voice waits for it
}

void AudioClip::LoadAudioData(bool now) {
  // A clip that is Loading or Failed is turned away too, so repeated calls make one request and a
  // failed maker is not tried again.
  if (state != AudioDataLoadState::Unloaded || !maker) return;
  state = AudioDataLoadState::Loading;
  AudioClipLoader::Shared().Request(shared_from_this(), now);
}

bool AudioClip::UnloadAudioData() {
  // The acquire pairs with the release in ReleaseMixerUse: once 0 is seen, the audio thread's
  // reads under the uses given back are over and the buffer may go.
  if (state != AudioDataLoadState::Loaded || !maker || mixerUses.load(std::memory_order_acquire) != 0) return false;
  SetSamples({}, 1);
  state = AudioDataLoadState::Unloaded;
  return true;
}

bool AudioClip::FirstSilentRequest() {
  if (silentLogged) return false;
  silentLogged = true;
  return true;
}

std::vector<float> AudioClip::ToInterleavedFloat() const {
  std::vector<float> out(2 * static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    out[2 * i] = Sample(i, 0);
    out[2 * i + 1] = Sample(i, 1);
  }
  return out;
}

float AudioClip::PeakLevel() const {
  int peak = 0;
  // A sample of -32768, possible through FromPcm, counts as 32768, so the level can come out just
  // above 1.
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak / FULL_SCALE;
}

void AudioClip::CountHeld(long long bytes) {
  const long long now = heldBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  long long peak = peakHeldBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
  // has stored one at least as high.
  while (now > peak && !peakHeldBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
