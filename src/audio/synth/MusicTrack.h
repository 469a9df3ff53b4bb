// MusicTrack: renders a MusicStyle into a clip that loops without a seam. The score is periodic: the
// melody is built in four-bar phrases (A, A with a new ending, B, A closing on the tonic) over the chords,
// the pad moves to the nearest inversion of each chord, the bass and arpeggio follow the roots. Whatever
// still rings at the end of the loop (releases, reverb) is folded onto its start, which is exactly what
// playback in a loop hears.
#pragma once

#include "audio/synth/MusicStyle.h"
#include "platform/audio/AudioClip.h"

class MusicTrack {
 public:
  static constexpr float PEAK = 0.5f;
  static AudioClipPtr Render(const MusicStyle& style);
};
