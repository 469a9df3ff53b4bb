// WavFile: reading any WAV that SDL understands into an AudioClip (converted to 48 kHz, 16 bits), and
// writing a clip as a 16-bit PCM WAV (for measuring the synthesised sounds with outside tools).
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

class WavFile {
 public:
  // nullptr (logged as a warning) when the file is missing or unreadable.
  static AudioClipPtr Load(const std::string& path, const std::string& clipName);
  // False (logged) when the file cannot be written. Always two channels, 16 bits.
  static bool Write(const std::string& path, const AudioClip& clip);
};
