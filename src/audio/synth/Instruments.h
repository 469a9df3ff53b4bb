// Instruments: the synthesiser's voices. Each renders one mono note at 48 kHz: a soft electric piano (FM),
// a bell (inharmonic FM), a marimba, a plucked string (Karplus-Strong), a pad, a bass, a brass voice and
// two drums. Every note starts from silence with a short attack and ends in its release, so notes never
// click.
#pragma once

#include <cstdint>
#include <vector>

class Instruments {
 public:
  static constexpr int RATE = 48000;

  static float MidiToHz(float midi);

  // `hold` is how long the key is held (seconds); the note then releases. velocity 0..1.
  static std::vector<float> EPiano(float hz, float hold, float velocity);
  static std::vector<float> Bell(float hz, float velocity);
  static std::vector<float> Marimba(float hz, float velocity);
  static std::vector<float> Pluck(float hz, float hold, float velocity, float brightness, uint64_t seed);
  static std::vector<float> Pad(float hz, float hold, float velocity);
  static std::vector<float> Bass(float hz, float hold, float velocity);
  static std::vector<float> Brass(float hz, float hold, float velocity);
  static std::vector<float> Kick(float velocity);
  static std::vector<float> Hat(float velocity, float decay, uint64_t seed);

  // Smooth rise from 0 to 1 over `attack` seconds (a raised-cosine ramp).
  static float Attack(float t, float attack);
  // 1 while held, then a smooth fall to 0 over `release` seconds.
  static float Release(float t, float hold, float release);
};
