// WavFile: SDL_LoadWAV plus an SDL audio stream for the conversion; a plain RIFF writer.
#include "platform/audio/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "log/Mydebug.h"

namespace {

// Reads WAV files into clips at the mixer's rate and writes clips back as 16-bit PCM. Load decodes
// with SDL, converts here and replaces non-finite samples; Write builds the whole file in memory
// before opening it. An empty result from this function signals failure, which Load turns into
// nullptr.
std::vector<float> ConvertToMixFormat(const SDL_AudioSpec& spec, const Uint8* buf, Uint32 len) {
  std::vector<float> out;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, AudioClip::CHANNELS, AudioClip::FREQUENCY);
  if (!stream) return out;
  // The flush pushes out samples the resampler still holds back; without it the end of the clip
  // would be missing.
  if (SDL_AudioStreamPut(stream, buf, static_cast<int>(len)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(float)));
    // Get returns a byte count, or -1 on error, which leaves the result empty.
    out.resize(got > 0 ? static_cast<size_t>(got) / sizeof(float) : 0);
  }
  SDL_FreeAudioStream(stream);
  return out;
}

// Low byte first, as RIFF requires, whatever the machine's byte order: 0x1234 is stored as 34 12.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(v & 0xff);
  b.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}
// Copies exactly four characters, without the terminator.
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

AudioClipPtr WavFile::Load(const std::string& path, const std::string& clipName) {
  SDL_AudioSpec spec{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
    Mydebug::LogWarning(std::string("Cannot load ") + path + ": " + SDL_GetError());
    return nullptr;
  }
  std::vector<float> pcm = ConvertToMixFormat(spec, buf, len);
  SDL_FreeWAV(buf);
  // A float file may hold NaN or infinity; one such sample would poison the limiter for good.
  for (float& v : pcm)
    if (!std::isfinite(v)) v = 0;
  if (pcm.empty()) {
    Mydebug::LogWarning(std::string("Cannot convert ") + path + ": " + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<AudioClip>(clipName, std::move(pcm));
}

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.GetSamples()) * AudioClip::CHANNELS * 2;
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 44 header bytes minus 8 is 36.
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // integer PCM
  Put16(b, AudioClip::CHANNELS);
  Put32(b, AudioClip::FREQUENCY);
  Put32(b, AudioClip::FREQUENCY * AudioClip::CHANNELS * 2);
  Put16(b, AudioClip::CHANNELS * 2);
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (int i = 0; i < clip.GetSamples(); ++i)
    for (int c = 0; c < AudioClip::CHANNELS; ++c) Put16(b, static_cast<uint16_t>(clip.Pcm(i, c)));
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // Buffered data may reach the disk only at fclose, so its result counts too. It stands first in
  // the condition so that the file is closed even after a failed write.
  if (f) ok = (std::fclose(f) == 0) && ok;
  if (!ok) Mydebug::LogError(std::string("Cannot write ") + path);
  return ok;
}
