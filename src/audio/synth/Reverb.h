// Reverb: a small stereo room (four parallel damped combs and two all-passes per side, the classic
// Schroeder layout) that gives the synthesised instruments some air. Linear and time-invariant, so a
// loop's reverb tail can be folded onto its start.
#pragma once

#include <vector>

class Reverb {
 public:
  // roomSize 0..1 sets the decay, damping 0..1 darkens the tail.
  Reverb(int sampleRate, float roomSize, float damping);
  // Adds the wet signal of the interleaved stereo `in` to `out` (both `frames` long) at `wet`.
  void Process(const float* in, float* out, int frames, float wet);

 private:
  struct Comb {
    std::vector<float> line;
    int pos = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    int pos = 0;
  };
  float ProcessSide(float x, Comb* combs, AllPass* passes);

  Comb combs[2][4];
  AllPass passes[2][2];
  float feedback, damp;
};
