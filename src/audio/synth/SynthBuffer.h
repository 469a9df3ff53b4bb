// SynthBuffer: a stereo float buffer at the mixer's rate where the synthesiser places its notes, with the
// two ways of making a seamless loop (folding the tail of a periodic score onto its start, and an
// equal-power crossfade for steady noise), normalisation and the hand-over as an AudioClip.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

class SynthBuffer {
 public:
  static constexpr int RATE = AudioClip::FREQUENCY;

  explicit SynthBuffer(double seconds);
  // Takes interleaved stereo samples.
  explicit SynthBuffer(std::vector<float> interleaved) : data(std::move(interleaved)) {}
  static SynthBuffer OfFrames(int frames) { return SynthBuffer(std::vector<float>(2 * static_cast<size_t>(frames))); }
  int Frames() const { return static_cast<int>(data.size() / 2); }
  float* Data() { return data.data(); }
  static int ToFrames(double seconds) { return static_cast<int>(seconds * RATE + 0.5); }

  // Adds a mono signal at `startSeconds` with equal-power pan; what falls past the end is cut.
  void Add(const std::vector<float>& mono, double startSeconds, float gain, float pan = 0);
  // The same at a frame, which may lie before the buffer's start (only the part inside is added).
  void AddAt(const std::vector<float>& mono, int startFrame, float gain, float pan = 0);
  void Add(const SynthBuffer& other, float gain);
  void Clear();
  // Everything from loopFrames on is added onto the start, then the buffer ends at loopFrames: the
  // notes still ringing when the loop ends sound on as it begins again.
  void FoldLoop(int loopFrames);
  // Needs loopFrames + fadeFrames frames; the first fadeFrames become an equal-power crossfade from the
  // material after loopFrames, so the end runs into the start without a seam.
  void CrossfadeLoop(int loopFrames, int fadeFrames);
  void Normalize(float peak);
  float Peak() const;
  AudioClipPtr ToClip(const std::string& name) &&;

 private:
  std::vector<float> data;
};
