// ClipLevels: what a clip measures: sample peak, RMS, and loudness as the ear weighs it (the K-weighted
// loudness of broadcast metering, in LUFS): the loudest 400 ms window ("momentary", which suits short
// effects) and the gated average over the whole clip ("integrated", which suits music). A clip shorter
// than the window is measured as if padded with silence, so that a short click reads as softer than a
// held tone of the same level, as it sounds.
#pragma once

#include "platform/audio/AudioClip.h"

struct ClipLevels {
  static constexpr float SILENCE = -120;  // loudness and levels of a silent clip

  float PeakDb = SILENCE;  // dBFS, the larger channel
  float RmsDb = SILENCE;   // dBFS, both channels
  float MomentaryMaxLufs = SILENCE;
  float IntegratedLufs = SILENCE;

  static ClipLevels Measure(const AudioClip& clip);
};
