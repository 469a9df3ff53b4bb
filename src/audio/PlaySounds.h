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

// True when argv holds one of the commands above.
bool IsPlaySoundsCommand(int argc, char** argv);
// Runs the command; returns the process exit code.
int RunPlaySounds(int argc, char** argv);
