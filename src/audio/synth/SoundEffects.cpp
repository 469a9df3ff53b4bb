// SoundEffects: modal knocks, little jingles on the instruments, noise-based fireworks.
#include "audio/synth/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "audio/synth/Instruments.h"
#include "audio/synth/OnePole.h"
#include "audio/synth/Reverb.h"
#include "audio/synth/Rng.h"
#include "audio/synth/SynthBuffer.h"
#include "audio/synth/Wavetable.h"

namespace {

constexpr int RATE = SynthBuffer::RATE;
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

float Hz(float midi) { return Instruments::MidiToHz(midi); }

// Zero-filled, because the helpers below add into it. The extra sample keeps it from being empty
// even for 0 seconds.
std::vector<float> Mono(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * RATE) + 1); }

// Adds a decaying sine (one mode of a struck body) starting at `start` seconds.
void AddMode(std::vector<float>& m, float hz, float tau, float amp, float start = 0, float glide = 0) {
  const Wavetable& sine = Wavetable::Sine();
  const int s = static_cast<int>(start * RATE);
  double phase = 0;
  for (size_t i = s; i < m.size(); ++i) {
    float t = static_cast<float>(i - s) / RATE;
    // The phase counts cycles and is accumulated, so the pitch can slide without a jump in the
    // wave. The frequency sinks towards hz * (1 - glide): 170 Hz with a glide of 0.3 settles near
    // 119 Hz.
    phase += hz * (1.0f - glide * (1.0f - std::exp(-t / 0.03f))) / RATE;
    m[i] += amp * sine(phase) * std::exp(-t / tau) * Instruments::Attack(t, 0.0004f);
  }
}

// Adds a brief low-passed noise burst from the start (the contact of a tap or a placed piece).
void AddContactNoise(std::vector<float>& m, uint64_t seed, float cutoffHz, float amp, float tau, float attack) {
  // A fixed seed per sound gives the same burst on every run.
  Rng rng(seed);
  OnePole lp(cutoffHz, RATE);
  for (size_t i = 0; i < m.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    m[i] += amp * lp.LowPass(rng.Bipolar()) * std::exp(-t / tau) * Instruments::Attack(t, attack);
  }
}

// Fades the last `seconds` so that the clip ends in silence.
void FadeEnd(std::vector<float>& m, float seconds) {
  int n = std::min(static_cast<int>(m.size()), static_cast<int>(seconds * RATE));
  // Counts back from the end, so the very last sample is multiplied by Attack(0), which is 0.
  // Clamping n keeps a buffer shorter than the fade from being overrun.
  for (int i = 0; i < n; ++i) m[m.size() - 1 - i] *= Instruments::Attack(static_cast<float>(i) / RATE, seconds);
}

AudioClipPtr FinishMono(std::vector<float>& m, const std::string& name, float peak) {
  // Fading comes before Normalize, so the peak is measured on the samples as they will be heard.
  FadeEnd(m, 0.01f);
  SynthBuffer b(static_cast<double>(m.size()) / RATE);
  b.Add(m, 0, 1);
  b.Normalize(peak);
  return std::move(b).ToClip(name);
}

// A jingle: notes placed by the caller, then a room, then a fade at the very end.
class Jingle {
 public:
  // Both buffers need the same length, because Finish reads `send` for as many frames as `dry`
  // has.
  explicit Jingle(float seconds) : dry(seconds), send(seconds) {}
  void Add(const std::vector<float>& note, float at, float gain, float pan = 0, float wet = 0.7f) {
    dry.Add(note, at, gain, pan);
    // `wet` scales only what the room receives; the direct sound keeps its full gain.
    send.Add(note, at, gain * wet, pan);
  }
  // Call once, after the last Add: the room is mixed into `dry` in place, and `dry` is then moved
  // into the clip.
  AudioClipPtr Finish(const std::string& name, float peak) {
    Reverb room(RATE, 0.6f, 0.5f);
    room.Process(send.Data(), dry.Data(), dry.Frames(), 0.35f);
    float* d = dry.Data();
    // 9600 frames, or 0.2 s. The jingle must be at least this long, since the loop walks back from
    // the end without checking for the beginning.
    const int fade = RATE / 5;
    for (int i = 0; i < fade; ++i) {
      float g = Instruments::Attack(static_cast<float>(i) / RATE, fade / static_cast<float>(RATE));
      d[2 * (dry.Frames() - 1 - i)] *= g;
      d[2 * (dry.Frames() - 1 - i) + 1] *= g;
    }
    dry.Normalize(peak);
    return std::move(dry).ToClip(name);
  }

 private:
  SynthBuffer dry, send;
};

// A short burst of bright noise (one crackle), added to stereo frames with a pan.
void AddGrain(SynthBuffer& b, Rng& rng, float at, float amp, float pan, float decay, float cutoff) {
  float* d = b.Data();
  const int start = SynthBuffer::ToFrames(at);
  // Six time constants, by which point the grain is down to about 0.25% of its level. A decay of
  // 0.003 s gives about 864 frames.
  const int len = static_cast<int>(decay * 6 * RATE);
  // Keeps the angle between 0 and a quarter turn, so neither side's gain goes negative.
  pan = std::clamp(pan, -1.0f, 1.0f);
  float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
  // Equal-power panning scaled so that the centre has a gain of 1 on both sides; at full left the
  // gains are about 1.41 and 0.
  float gl = std::cos(angle) * std::numbers::sqrt2_v<float>, gr = std::sin(angle) * std::numbers::sqrt2_v<float>;
  OnePole hp(1200.0f, RATE), lp(cutoff, RATE);
  // A grain that reaches the end of the buffer is cut there. The caller must pass a start that is
  // not negative.
  for (int i = 0; i < len && start + i < b.Frames(); ++i) {
    float t = static_cast<float>(i) / RATE;
    float y = lp.LowPass(hp.HighPass(rng.Bipolar())) * amp * std::exp(-t / decay) * Instruments::Attack(t, 0.0003f);
    d[2 * (start + i)] += y * gl;
    d[2 * (start + i) + 1] += y * gr;
  }
}

// A muffled explosion: low noise with a falling cutoff and a sub-bass thump.
void AddBoom(SynthBuffer& b, Rng& rng, float at, float amp, float decay, float brightness, float pan) {
  std::vector<float> m = Mono(decay * 6);
  OnePole lp(400.0f + 1400.0f * brightness, RATE);
  double phase = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    // The cutoff is refreshed every 64 samples, about 1.3 ms. With a brightness of 0.6 it falls
    // from 1380 Hz towards 120 Hz.
    if (i % 64 == 0) lp.SetCutoff((300.0f + 1600.0f * brightness) * std::exp(-t / 0.25f) + 120.0f, RATE);
    // The thump drops from 78 Hz to 48 Hz within the first few hundredths of a second.
    phase += (48.0f + 30.0f * std::exp(-t / 0.05f)) / RATE;
    float noise = lp.LowPass(rng.Bipolar()) * std::exp(-t / decay);
    float thump = 0.8f * Wavetable::Sine()(phase) * std::exp(-t / (decay * 0.7f));
    m[i] = (noise * 2.2f + thump) * Instruments::Attack(t, 0.003f);
  }
  FadeEnd(m, 0.05f);
  b.Add(m, at, amp, pan);
}

}  // namespace

AudioClipPtr SoundEffects::ButtonClick(const std::string& name) {
  // More than six times the longest decay (0.006 s), so the modes have all but died out before the
  // end fade.
  auto m = Mono(0.04f);
  AddMode(m, 2200, 0.006f, 0.6f);
  AddMode(m, 3700, 0.003f, 0.25f);
  AddContactNoise(m, 11, 6000.0f, 0.3f, 0.0015f, 0.0003f);
  return FinishMono(m, name, UI_PEAK);
}

AudioClipPtr SoundEffects::ButtonClose(const std::string& name) {
  auto m = Mono(0.13f);
  AddMode(m, 1500, 0.012f, 0.6f, 0.0f, 0.06f);
  // The second knock comes 0.05 s later and a fifth lower (1500 to 1000 Hz), and both sag by up to
  // 6%, which makes the sound fall.
  AddMode(m, 1000, 0.016f, 0.55f, 0.05f, 0.06f);
  return FinishMono(m, name, UI_PEAK * 0.9f);
}

AudioClipPtr SoundEffects::TokenPlaced(const std::string& name) {
  // A wooden piece on a board: a few body modes, a low thump and a brief contact noise.
  auto m = Mono(0.25f);
  AddMode(m, 620, 0.045f, 0.55f);
  AddMode(m, 1480, 0.02f, 0.3f);
  AddMode(m, 2650, 0.01f, 0.18f);
  AddMode(m, 170, 0.035f, 0.5f, 0, 0.3f);
  AddContactNoise(m, 5, 3000.0f, 0.35f, 0.002f, 0.0004f);
  return FinishMono(m, name, UI_PEAK);
}

AudioClipPtr SoundEffects::TokenError(const std::string& name) {
  // Static, so it is built on the first call and reused by later ones.
  static const Wavetable hollow({1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.14f});
  auto m = Mono(0.36f);
  const float notes[2][3] = {{311.1f, 0.0f, 0.12f}, {233.1f, 0.15f, 0.16f}};  // hz, start, hold
  OnePole lp(1800.0f, RATE);
  constexpr float DECAY = 0.05f;  // seconds
  for (auto& n : notes) {
    double phase = 0;
    // The first note ends its release at 0.16 s, just after the second starts at 0.15 s, so they
    // are summed. The second ends at 0.35 s, inside the 0.36 s buffer.
    int s = static_cast<int>(n[1] * RATE);
    for (size_t i = s; i < m.size(); ++i) {
      float t = static_cast<float>(i - s) / RATE;
      // The pitch sags by 3% over the hold: the first note goes from 311.1 Hz to about 301.8 Hz.
      phase += n[0] * (1.0f - 0.03f * t / n[2]) / RATE;
      // Struck, not held: a held tone of this level sounds far louder than the clicks and taps.
      m[i] += hollow(phase) * Instruments::Attack(t, 0.005f) * std::exp(-t / DECAY) *
              Instruments::Release(t, n[2], 0.04f);
    }
  }
  for (float& v : m) v = lp.LowPass(v);
  return FinishMono(m, name, UI_PEAK * 0.55f);
}

AudioClipPtr SoundEffects::GameStarted(const std::string& name) {
  Jingle j(1.8f);
  const float up[4] = {72, 76, 79, 84};
  // The run climbs from left to right in steps of 0.09 s, so its last note lands at 0.27 s
  // together with the chord and the bell.
  for (int i = 0; i < 4; ++i) j.Add(Instruments::Marimba(Hz(up[i]), 0.8f), 0.09f * i, 0.5f, -0.3f + 0.2f * i);
  for (float p : {60.0f, 64.0f, 67.0f}) j.Add(Instruments::EPiano(Hz(p), 0.7f, 0.6f), 0.27f, 0.3f);
  j.Add(Instruments::Bell(Hz(96), 0.4f), 0.27f, 0.15f, 0.3f);
  return j.Finish(name, JINGLE_PEAK);
}

AudioClipPtr SoundEffects::GameWon(const std::string& name) {
  Jingle j(3.2f);
  // Three repeated notes 0.16 s apart set up a beat whose next stroke is 0.48 s, where the long
  // note, chord, kick and bass all enter.
  const float call[3] = {0.0f, 0.16f, 0.32f};
  for (float at : call) j.Add(Instruments::Brass(Hz(67), 0.1f, 0.8f), at, 0.4f, 0, 0.5f);
  j.Add(Instruments::Brass(Hz(72), 1.2f, 1.0f), 0.48f, 0.45f, 0, 0.5f);
  for (float p : {55.0f, 60.0f, 64.0f}) j.Add(Instruments::Brass(Hz(p), 1.2f, 0.7f), 0.48f, 0.22f, -0.2f, 0.5f);
  j.Add(Instruments::Kick(1.0f), 0.48f, 0.5f);
  j.Add(Instruments::Bass(Hz(36), 1.2f, 0.9f), 0.48f, 0.4f);
  const float sparkle[4] = {84, 88, 91, 96};
  // The bells trail the big chord from 0.55 s to 0.76 s, moving from right (0.4) to left (-0.35).
  for (int i = 0; i < 4; ++i) j.Add(Instruments::Bell(Hz(sparkle[i]), 0.5f), 0.55f + 0.07f * i, 0.14f, 0.4f - 0.25f * i);
  return j.Finish(name, JINGLE_PEAK);
}

AudioClipPtr SoundEffects::GameLost(const std::string& name) {
  Jingle j(3.0f);
  const float line[4][2] = {{76, 0.0f}, {74, 0.3f}, {72, 0.6f}, {71, 0.9f}};
  // Notes start 0.3 s apart and are held for 0.26 s. The line steps down to 69 at 1.2 s, where the
  // minor chord and its bass join.
  for (auto& n : line) j.Add(Instruments::EPiano(Hz(n[0]), 0.26f, 0.6f), n[1], 0.45f, 0.1f);
  j.Add(Instruments::EPiano(Hz(69), 1.2f, 0.55f), 1.2f, 0.45f, 0.1f);
  for (float p : {57.0f, 60.0f, 64.0f}) j.Add(Instruments::Pad(Hz(p), 1.3f, 0.7f), 1.2f, 0.2f, -0.2f);
  j.Add(Instruments::Bass(Hz(45), 1.3f, 0.7f), 1.2f, 0.35f);
  return j.Finish(name, JINGLE_PEAK * 0.9f);
}

AudioClipPtr SoundEffects::GameTie(const std::string& name) {
  Jingle j(2.4f);
  for (float p : {60.0f, 65.0f, 67.0f}) j.Add(Instruments::EPiano(Hz(p), 0.4f, 0.55f), 0.0f, 0.35f, -0.1f);
  // Only the middle note differs from the first chord: 65 falls to 64, so the suspended chord
  // resolves. The bass below is held across the change.
  for (float p : {60.0f, 64.0f, 67.0f}) j.Add(Instruments::EPiano(Hz(p), 0.9f, 0.55f), 0.45f, 0.35f, 0.1f);
  j.Add(Instruments::Marimba(Hz(79), 0.6f), 0.45f, 0.35f, 0.3f);
  j.Add(Instruments::Bass(Hz(48), 1.0f, 0.6f), 0.0f, 0.3f);
  return j.Finish(name, JINGLE_PEAK * 0.9f);
}

AudioClipPtr SoundEffects::FireworksLaunch(const std::string& name, int variant) {
  static const float SHAPES[3][3] = {{0.9f, 700, 2100}, {1.15f, 550, 1700}, {0.75f, 900, 2600}};
  // The variant must not be negative, as % would then give a negative index. Variants from 3 up
  // reuse a shape, but the seed below still gives them their own noise.
  const float* s = SHAPES[variant % 3];
  const float d = s[0];
  SynthBuffer b(d + 0.05f);
  float* out = b.Data();
  Rng rng(100 + variant);
  OnePole whoosh(800.0f, RATE);
  double phase = 0;
  for (int i = 0; i < b.Frames(); ++i) {
    float t = static_cast<float>(i) / RATE;
    // Stops at 1 for the extra 0.05 s of the buffer, where the swell has come back to zero.
    float x = std::min(1.0f, t / d);
    // The pitch rises by equal ratios in equal times: from 700 to 2100 Hz it passes about 1212 Hz
    // halfway. A 9 Hz wobble of 1% lies on top.
    float hz = s[1] * std::pow(s[2] / s[1], x) * (1.0f + 0.01f * std::sin(TWO_PI * 9.0f * t));
    phase += hz / RATE;
    if (i % 64 == 0) whoosh.SetCutoff(700.0f + 2200.0f * x, RATE);
    // The power moves the loudest point forward, to about 37% of the flight instead of half.
    float shape = std::sin(std::numbers::pi_v<float> * std::pow(x, 0.7f));  // swells, then dies away
    float y = (0.35f * Wavetable::Sine()(phase) + 0.9f * whoosh.LowPass(rng.Bipolar())) * shape *
              Instruments::Attack(t, 0.03f);
    float pan = -0.3f + 0.6f * x;  // rises across the sky
    float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    out[2 * i] = y * std::cos(angle);
    out[2 * i + 1] = y * std::sin(angle);
  }
  b.Normalize(FIREWORKS_PEAK * 0.7f);
  return std::move(b).ToClip(name);
}

AudioClipPtr SoundEffects::FireworksBurst(const std::string& name, int variant) {
  static const float SHAPES[4][3] = {{1.6f, 0.35f, 0.6f}, {2.0f, 0.45f, 0.4f}, {1.4f, 0.28f, 0.9f}, {1.8f, 0.4f, 0.7f}};
  const float* s = SHAPES[variant % 4];
  // Crackles start before s[0] and last at most 0.036 s, so the extra 0.3 s holds the last of them
  // whole.
  SynthBuffer b(s[0] + 0.3f);
  Rng rng(200 + variant);
  AddBoom(b, rng, 0, 1.0f, s[1], s[2], 0);
  // Crackles falling out of the burst, thinning out.
  for (float t = 0.12f; t < s[0];) {
    AddGrain(b, rng, t, 0.25f + 0.35f * rng.Uniform() * (1.2f - t / s[0]), rng.Bipolar() * 0.8f,
             0.002f + 0.004f * rng.Uniform(), 4000.0f + 6000.0f * s[2]);
    // The fixed 0.004 s makes the loop advance even when the draw is 0. The widest possible gap
    // grows from about 0.023 s to 0.069 s in variant 0.
    t += 0.004f + 0.05f * rng.Uniform() * (0.3f + t / s[0]);
  }
  b.Normalize(FIREWORKS_PEAK);
  return std::move(b).ToClip(name);
}

AudioClipPtr SoundEffects::FireworksLoop(const std::string& name, float seconds) {
  // A boom starts before `seconds` and lasts 0.4 * 6 = 2.4 s, so a tail of 2.5 s holds it; the
  // crackles end sooner.
  const float fade = 1.0f, tail = 2.5f;
  const int loopFrames = SynthBuffer::ToFrames(seconds);
  // A steady low rumble: its loop is an equal-power crossfade.
  SynthBuffer bed(seconds + fade);
  {
    float* d = bed.Data();
    Rng rng(300);
    // Two filters in series cut the highs more steeply than one. Each side has its own pair and
    // its own noise, so the rumble is not simply mono.
    OnePole l1(120.0f, RATE), l2(120.0f, RATE), r1(120.0f, RATE), r2(120.0f, RATE);
    for (int i = 0; i < bed.Frames(); ++i) {
      d[2 * i] = 3.0f * l2.LowPass(l1.LowPass(rng.Bipolar()));
      d[2 * i + 1] = 3.0f * r2.LowPass(r1.LowPass(rng.Bipolar()));
    }
    bed.CrossfadeLoop(loopFrames, SynthBuffer::ToFrames(fade));
  }
  // Distant bursts and crackles: events inside the loop, their tails folded onto its start.
  SynthBuffer events(seconds + tail);
  // A separate generator from the bed's, so changing the rumble's length leaves the bursts as they
  // are.
  Rng rng(301);
  for (float t = 0.2f; t < seconds;) {
    AddBoom(events, rng, t, 0.3f + 0.25f * rng.Uniform(), 0.4f, 0.2f, rng.Bipolar() * 0.7f);
    // One position for the whole cluster; the grains scatter by up to 0.2 around it.
    const float pan = rng.Bipolar() * 0.8f;
    for (float c = t + 0.1f; c < t + 1.0f; c += 0.01f + 0.06f * rng.Uniform())
      AddGrain(events, rng, c, 0.08f + 0.1f * rng.Uniform(), pan + 0.2f * rng.Bipolar(), 0.003f, 3000.0f);
    // Bursts start 0.7 to 2 s apart, so the crackles of one may still be falling when the next
    // goes off.
    t += 0.7f + 1.3f * rng.Uniform();
  }
  // Folding comes before the bed is added, since the bed already loops by itself. Normalize
  // follows both, because each can change the loudest sample.
  events.FoldLoop(loopFrames);
  events.Add(bed, 0.5f);
  events.Normalize(FIREWORKS_PEAK * 0.6f);
  return std::move(events).ToClip(name);
}
