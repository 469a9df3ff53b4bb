// Instruments: note renderers.
#include "audio/synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/synth/OnePole.h"
#include "audio/synth/Rng.h"
#include "audio/synth/Wavetable.h"

namespace {

// Renders single notes into sample buffers at Instruments::RATE. A typical renderer sizes its
// buffer for the note and its release, then shapes an oscillator or noise sample by sample with
// Attack, Decay and Release. Wavetables take their phase in periods, not radians, and are built on
// first use and then shared. Decay and OnePole objects carry state from sample to sample, so each
// note makes its own and calls them once per sample.
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;
// Turns a modulation index in radians into the periods that a wavetable expects.
constexpr float INV_TWO_PI = 1 / TWO_PI;

// exp(-t / tau) sample by sample, by one multiplication instead of an exp call.
class Decay {
 public:
  // After tau * RATE calls the value has fallen to 1/e, about 0.37.
  explicit Decay(float tau) : k(std::exp(-1.0f / (tau * Instruments::RATE))) {}
  // Returns the value before shrinking it, so the first sample gets exactly 1. A second call
  // within one sample would double the speed of the decay.
  float Next() {
    float r = v;
    v *= k;
    return r;
  }

 private:
  float v = 1, k;
};

// The cast drops the fraction of a sample; the extra one keeps a buffer for 0 seconds from being
// empty.
std::vector<float> Buffer(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * Instruments::RATE) + 1); }

// Harmonic amplitudes 1/n^power for n = 1..count.
std::vector<float> Rolloff(int count, float power) {
  // A count of 3 gives 1, 0.5, 0.33 for power 1 and 1, 0.25, 0.11 for power 2, so a higher power
  // sounds duller.
  std::vector<float> a(count);
  for (int n = 1; n <= count; ++n) a[n - 1] = 1.0f / std::pow(static_cast<float>(n), power);
  return a;
}

const Wavetable& PadWave() {
  static const Wavetable w(Rolloff(8, 1.4f));
  return w;
}
const Wavetable& BassWave() {
  static const Wavetable w({1.0f, 0.35f, 0.12f, 0.05f});
  return w;
}
const Wavetable& BrassBright() {
  static const Wavetable w(Rolloff(14, 1.0f));
  return w;
}
const Wavetable& BrassMellow() {
  static const Wavetable w(Rolloff(6, 2.0f));
  return w;
}

}  // namespace

// Note 69 is 440 Hz and twelve notes double the frequency: 81 gives 880 Hz, 60 about 261.6 Hz.
float Instruments::MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// The raised cosine 0.5 - 0.5 cos(pi x) is sin(pi x / 2) squared: a quarter period of the sine table.
float Instruments::Attack(float t, float attack) {
  // Tested first, so an attack of 0 returns 1 here and never reaches the division.
  if (t >= attack) return 1.0f;
  if (t <= 0) return 0.0f;
  float s = Wavetable::Sine()(0.25 * t / attack);
  return s * s;
}

float Instruments::Release(float t, float hold, float release) {
  if (t <= hold) return 1.0f;
  float x = (t - hold) / release;
  if (x >= 1) return 0.0f;
  // Starts at the sine's peak and falls to its zero crossing. Halfway through the release the
  // phase is 0.375, the sine 0.707 and the gain 0.5.
  float c = Wavetable::Sine()(0.25 + 0.25 * x);
  return c * c;
}

std::vector<float> Instruments::EPiano(float hz, float hold, float velocity) {
  const Wavetable& sine = Wavetable::Sine();
  const float release = 0.25f;
  auto out = Buffer(std::min(hold, 4.0f) + release);
  Decay amp(0.6f + 120.0f / hz), bright(0.25f), tineDecay(0.04f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    // The modulation is strongest at the strike and grows with velocity: at velocity 1 the index
    // starts at 2.15 and sinks towards 0.15, so the tone mellows as it rings.
    float index = (0.6f + 1.4f * velocity) * bright.Next() + 0.15f;
    double ph = static_cast<double>(hz) * t;
    float body = sine(ph + index * sine(ph) * INV_TWO_PI);
    float tine = 0.06f * velocity * sine(14.0 * ph) * tineDecay.Next();
    out[i] = (body + tine) * velocity * Attack(t, 0.003f) * amp.Next() * Release(t, hold, release);
  }
  return out;
}

std::vector<float> Instruments::Bell(float hz, float velocity) {
  const Wavetable& sine = Wavetable::Sine();
  auto out = Buffer(3.0f);
  // High bells get a gentler modulation, so that their side bands stay well below the top of the band.
  const float depth = std::min(1.0f, 700.0f / hz);
  Decay bright(0.5f), octave(0.6f), amp(1.1f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    float index = (2.2f * bright.Next() + 0.3f) * depth;
    double ph = static_cast<double>(hz) * t;
    // A modulator at 3.5 times the pitch puts side bands between the harmonics, which gives the
    // metallic sound.
    float y = sine(ph + index * sine(3.5 * ph) * INV_TWO_PI) + 0.25f * sine(2.0 * ph) * octave.Next();
    out[i] = 0.8f * y * velocity * Attack(t, 0.0015f) * amp.Next() * Release(t, 2.7f, 0.3f);
  }
  return out;
}

std::vector<float> Instruments::Marimba(float hz, float velocity) {
  const Wavetable& sine = Wavetable::Sine();
  auto out = Buffer(1.2f);
  Decay d1(0.45f), d2(0.07f), d3(0.02f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    double ph = static_cast<double>(hz) * t;
    // The partials at 4 and 9.9 times the pitch die out much sooner than the fundamental, leaving
    // a nearly pure tone after the strike.
    float y = sine(ph) * d1.Next() + 0.3f * sine(4.0 * ph) * d2.Next() + 0.08f * sine(9.9 * ph) * d3.Next();
    out[i] = y * velocity * Attack(t, 0.0015f) * Release(t, 1.0f, 0.2f);
  }
  return out;
}

std::vector<float> Instruments::Pluck(float hz, float hold, float velocity, float brightness, uint64_t seed) {
  // Karplus-Strong: a noise burst circulating in a delay line of one period, averaged each pass; the
  // first-order all-pass supplies the fraction of a sample that the integer line cannot.
  const float period = static_cast<float>(RATE) / hz;
  // The loop's delay is len, half a sample from the averaging, and frac from the all-pass. A
  // period of 109.09 samples gives len 108, frac 0.59 and c 0.26. Taking off 0.6 instead of 0.5
  // keeps frac from reaching 0, where c would be 1 and the all-pass would no longer settle.
  const int len = std::max(2, static_cast<int>(period - 0.6f));
  const float frac = period - 0.5f - len;  // 0.1 .. 1.1
  const float c = (1 - frac) / (1 + frac);
  const float t60 = 1.2f + 250.0f / hz;
  // The string passes round hz times a second and must fall by 60 dB in t60 seconds. At 250 Hz
  // that is 2.2 s or 550 passes, so each keeps about 0.9875 of the level.
  const float loss = std::pow(10.0f, -3.0f / (t60 * hz));
  const float release = 0.12f;

  std::vector<float> line(len);
  Rng rng(seed);
  OnePole tone(1500.0f + 6000.0f * brightness, RATE);
  for (float& s : line) s = tone.LowPass(rng.Bipolar());
  float mean = 0;
  for (float s : line) mean += s;
  mean /= len;
  for (float& s : line) s -= mean;  // no DC in the string

  auto out = Buffer(std::min(hold, t60) + release);
  float prev = 0, apX = 0, apY = 0;
  int idx = 0;
  OnePole soften(5000.0f, RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    float y = line[idx];
    float avg = 0.5f * (y + prev) * loss;
    float ap = c * avg + apX - c * apY;
    apX = avg;
    apY = ap;
    // Written back to the slot just read, so it comes round again len samples later. The soften
    // filter below stays outside this loop and does not damp the string.
    line[idx] = ap;
    prev = y;
    if (++idx == len) idx = 0;
    out[i] = soften.LowPass(y) * velocity * Attack(t, 0.001f) * Release(t, hold, release);
  }
  return out;
}

std::vector<float> Instruments::Pad(float hz, float hold, float velocity) {
  const Wavetable& w = PadWave();
  const float release = 1.2f;
  auto out = Buffer(hold + release);
  // Six cents, a factor of about 1.0035. At 440 Hz the two voices lie near 441.5 and 438.5 Hz and
  // beat about three times a second.
  const double detune = std::pow(2.0, 6.0 / 1200.0);
  OnePole warm(1600.0f, RATE);
  const Wavetable& sine = Wavetable::Sine();
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    double ph = static_cast<double>(hz) * t;
    float y = 0.5f * (w(ph * detune) + w(ph / detune + 0.37)) + 0.2f * sine(ph * 0.5);
    float lfo = 1.0f + 0.08f * sine(0.23 * t);
    out[i] = warm.LowPass(y) * velocity * lfo * Attack(t, 0.6f) * Release(t, hold, release);
  }
  return out;
}

std::vector<float> Instruments::Bass(float hz, float hold, float velocity) {
  const Wavetable& w = BassWave();
  const float release = 0.12f;
  auto out = Buffer(hold + release);
  OnePole round(900.0f, RATE);
  Decay punch(0.15f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    // Starts at full level and settles at 0.7, which accents the start of the note.
    float env = 0.7f + 0.3f * punch.Next();
    out[i] = round.LowPass(w(static_cast<double>(hz) * t)) * velocity * env * Attack(t, 0.008f) * Release(t, hold, release);
  }
  return out;
}

std::vector<float> Instruments::Brass(float hz, float hold, float velocity) {
  const Wavetable& bright = BrassBright();
  const Wavetable& mellow = BrassMellow();
  // A hold of 0.1 s gets a release of 0.08 s; from 0.3 s on the limit of 0.18 s applies.
  const float release = std::min(0.18f, 0.5f * hold + 0.03f);  // short notes stay detached
  auto out = Buffer(hold + release);
  double phase = 0;
  OnePole soft(3500.0f, RATE);
  Decay blare(0.3f), swell(0.2f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    float vib = t > 0.25f ? 1.0f + 0.003f * Wavetable::Sine()(5.2 * t) : 1.0f;
    // The phase is summed step by step because the vibrato changes the frequency. Scaling hz * t
    // instead would make the pitch swing grow with time.
    phase += hz * vib / RATE;
    // The share of the bright table: it rises over 60 ms, then falls back towards 0.45 of the
    // velocity. Velocities up to 1 keep both shares between 0 and 1.
    float b = std::min(1.0f, t / 0.06f) * (0.45f + 0.55f * blare.Next()) * velocity;
    float y = mellow(phase) * (1 - b) + bright(phase) * b;
    out[i] = soft.LowPass(y) * velocity * Attack(t, 0.035f) * (0.85f + 0.15f * swell.Next()) * Release(t, hold, release);
  }
  return out;
}

std::vector<float> Instruments::Kick(float velocity) {
  auto out = Buffer(0.45f);
  double phase = 0;
  Decay drop(0.035f), amp(0.18f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    // The pitch drops from 120 Hz towards 45 Hz and is at about 73 Hz after 35 ms.
    phase += (45.0f + 75.0f * drop.Next()) / RATE;
    out[i] = Wavetable::Sine()(phase) * velocity * Attack(t, 0.001f) * amp.Next() * Release(t, 0.35f, 0.1f);
  }
  return out;
}

std::vector<float> Instruments::Hat(float velocity, float decay, uint64_t seed) {
  // Room for the fade below, which runs from 5 to 6 times the decay: with 0.05 s, from 0.25 to 0.3
  // s. By then the level is already under 1 %.
  auto out = Buffer(decay * 6 + 0.01f);
  Rng rng(seed);
  OnePole hp(7000.0f, RATE);
  OnePole lp(13000.0f, RATE);
  Decay amp(decay);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / RATE;
    out[i] = lp.LowPass(hp.HighPass(rng.Bipolar())) * velocity * Attack(t, 0.0005f) * amp.Next() *
             Release(t, decay * 5, decay);
  }
  return out;
}
