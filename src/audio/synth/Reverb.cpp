// Reverb: comb and all-pass delay lines, right side slightly longer for width.
#include "audio/synth/Reverb.h"

namespace {
// Lengths are in tenths of a millisecond: at 48000 Hz, 253 becomes 253 * 48000 / 10000 = 1214
// frames.
constexpr int COMB_MS_X10[4] = {253, 269, 290, 307};
constexpr int PASS_MS_X10[2] = {51, 17};
constexpr int SPREAD_FRAMES = 23;
}  // namespace

// A roomSize of 1 gives a feedback of 0.98. It has to stay below 1, or the combs would ring on
// instead of dying away.
Reverb::Reverb(int sampleRate, float roomSize, float damping)
    : feedback(0.7f + 0.28f * roomSize), damp(0.2f + 0.6f * damping) {
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 4; ++i)
      combs[side][i].line.assign(COMB_MS_X10[i] * sampleRate / 10000 + side * SPREAD_FRAMES, 0.0f);
    for (int i = 0; i < 2; ++i)
      passes[side][i].line.assign(PASS_MS_X10[i] * sampleRate / 10000 + side * SPREAD_FRAMES, 0.0f);
  }
}

float Reverb::ProcessSide(float x, Comb* c, AllPass* a) {
  float sum = 0;
  for (int i = 0; i < 4; ++i) {
    Comb& k = c[i];
    float y = k.line[k.pos];
    // This low-pass sits inside the feedback loop, so an echo gets duller with each trip round the
    // line.
    k.store = y * (1.0f - damp) + k.store * damp;
    k.line[k.pos] = x + k.store * feedback;
    if (++k.pos == static_cast<int>(k.line.size())) k.pos = 0;
    sum += y;
  }
  for (int i = 0; i < 2; ++i) {
    AllPass& p = a[i];
    float b = p.line[p.pos];
    // The line has to take the incoming sum before the next statement replaces it with the output.
    p.line[p.pos] = sum + b * 0.5f;
    sum = b - sum;
    if (++p.pos == static_cast<int>(p.line.size())) p.pos = 0;
  }
  return sum;
}

void Reverb::Process(const float* in, float* out, int frames, float wet) {
  const float g = wet * 0.25f;  // four combs summed
  for (int i = 0; i < frames; ++i) {
    float mono = (in[2 * i] + in[2 * i + 1]) * 0.5f;
    out[2 * i] += g * ProcessSide(mono, combs[0], passes[0]);
    // Both sides hear the same mono input; the width comes from the right side's longer lines.
    out[2 * i + 1] += g * ProcessSide(mono, combs[1], passes[1]);
  }
}
