// PlaySounds: the listening and measuring commands of the game program.
//   vorn --play-sounds [--music-seconds S] [--sounds-dir DIR] [--dry-run]
//       plays every clip in turn on the sound card (loops are started a few seconds before their end,
//       so that the seam is heard); --dry-run renders through the null device instead and reports levels.
//   vorn --play-sounds --scene [--headless] [--fixed-dt S] [--size WxH] [--sounds-dir DIR]
//       plays the game's sounds through the scene's sound components on a timeline (see SoundTour), in a
//       window (the sound card) or headless (the null device).
//   vorn --write-wavs DIR [--sounds-dir DIR]
//       writes every clip as DIR/<name>.wav (16-bit stereo, 48 kHz) and prints its length, peak, RMS and
//       loudness (see ClipLevels).
// --sounds-dir is the folder of WAV files that replace clips by name (default: sounds in the assets folder).
#pragma once

#include <string>

#include "platform/app/EngineOptions.h"

struct PlaySoundsOptions {
  bool Play = false;
  bool DryRun = false;
  bool Scene = false;
  std::string WavDir;     // empty: no WAV files written
  std::string SoundsDir;  // empty: ClipLibrary::OverrideFolder()
  float MusicSeconds = 12;

  // True when one of the commands above was asked for.
  bool Requested() const { return Play || !WavDir.empty(); }
};

// Runs the command (the scene's run on the engine options); returns the process exit code.
int RunPlaySounds(const PlaySoundsOptions& options, EngineOptions engine);
