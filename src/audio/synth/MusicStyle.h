// MusicStyle: what a synthesised music track is made of: tempo, length, chord progression, key, the lead
// instrument, which accompaniment plays, how much room it sounds in, and the seed of its melody.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MusicChord {
  int Root;                    // MIDI note of the chord's root, any octave
  std::vector<int> Intervals;  // semitones above the root, the root (0) included
};

struct MusicStyle {
  enum class LeadVoice { EPiano, Bell, Marimba, Brass };

  std::string Name;
  float Bpm = 80;
  int Bars = 16;  // 4/4 bars; the loop is exactly this long
  int BarsPerChord = 1;
  std::vector<MusicChord> Progression;  // repeats over the bars
  int KeyRoot = 60;  // MIDI; the melody's scale
  bool MinorKey = false;
  LeadVoice Lead = LeadVoice::EPiano;
  bool Arpeggio = true;
  bool Pad = true;
  bool Bass = true;
  bool Drums = false;
  bool BellSparkle = false;  // bell notes on top of the lead
  float Reverb = 0.3f;
  uint64_t Seed = 1;

  float BarSeconds() const { return 4 * 60.0f / Bpm; }
  float LengthSeconds() const { return Bars * BarSeconds(); }

  static MusicChord Major(int root) { return {root, {0, 4, 7}}; }
  static MusicChord Minor(int root) { return {root, {0, 3, 7}}; }
  static MusicChord Major7(int root) { return {root, {0, 4, 7, 11}}; }
  static MusicChord Minor7(int root) { return {root, {0, 3, 7, 10}}; }
  static MusicChord Dominant7(int root) { return {root, {0, 4, 7, 10}}; }
  static MusicChord Add9(int root) { return {root, {0, 4, 7, 14}}; }
};
