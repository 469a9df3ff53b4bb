// MusicTrack: the composer (phrases over chords) and the arrangement (pad, arpeggio, bass, drums, lead).
#include "audio/synth/MusicTrack.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "audio/synth/Instruments.h"
#include "audio/synth/Reverb.h"
#include "audio/synth/Rng.h"
#include "audio/synth/SynthBuffer.h"

namespace {

constexpr int LEAD_LOW = 64;
constexpr int LEAD_HIGH = 84;
constexpr float TAIL_SECONDS = 4.5f;

struct NoteEvent {
  float Beat;   // from the start of the track
  float Beats;  // length
  int Pitch;
  float Velocity;
};

struct Span {
  float Start, Length;
};
using Rhythm = std::vector<Span>;

const std::vector<Rhythm>& Rhythms() {
  static const std::vector<Rhythm> r = {
      {{0, 1.5f}, {1.5f, 0.5f}, {2, 2}},
      {{0, 1}, {1, 1}, {2, 2}},
      {{0, 0.5f}, {0.5f, 0.5f}, {1, 1}, {2, 1}, {3, 1}},
      {{0, 2}, {2, 1.5f}, {3.5f, 0.5f}},
      {{0, 1}, {1.5f, 0.5f}, {2, 1}, {3, 1}},
      {{1, 1}, {2, 2}},
      {{0, 1.5f}, {1.5f, 1}, {2.5f, 1.5f}},
  };
  return r;
}

const std::vector<Rhythm>& Endings() {
  static const std::vector<Rhythm> r = {{{0, 2}, {2, 2}}, {{0, 3}}, {{0, 1}, {1, 3}}};
  return r;
}

int Mod12(int x) { return ((x % 12) + 12) % 12; }

// Places a pitch class into [low, low + 12).
int InOctave(int pitch, int low) { return low + Mod12(pitch - low); }

class Composer {
 public:
  explicit Composer(const MusicStyle& s) : style(s), rng(s.Seed) {
    static const int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int MINOR[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* steps = s.MinorKey ? MINOR : MAJOR;
    for (int p = LEAD_LOW; p <= LEAD_HIGH; ++p)
      for (int k = 0; k < 7; ++k)
        if (Mod12(p - s.KeyRoot) == steps[k]) scale.push_back(p);
  }

  const MusicChord& ChordAt(int bar) const {
    return style.Progression[(bar / style.BarsPerChord) % style.Progression.size()];
  }

  std::vector<NoteEvent> Melody() {
    std::vector<NoteEvent> all;
    const int sections = std::max(1, style.Bars / 4);
    std::vector<NoteEvent> a, b;
    int pitch = 72;
    for (int k = 0; k < sections; ++k) {
      const bool last = k == sections - 1;
      std::vector<NoteEvent> part;
      switch (k % 4) {
        case 0:
          if (a.empty()) a = Phrase(4 * k, 4, pitch, last);
          part = Shift(a, 4 * k, last);
          break;
        case 1:  // A with a new last bar
          part = Shift(a, 4 * k, false);
          part.erase(std::remove_if(part.begin(), part.end(), [&](auto& n) { return n.Beat >= (4 * k + 3) * 4; }),
                     part.end());
          pitch = part.empty() ? 72 : part.back().Pitch;
          for (auto& n : Phrase(4 * k + 3, 1, pitch, last)) part.push_back(n);
          break;
        case 2:
          b = Phrase(4 * k, 4, pitch + 3, last);
          part = b;
          break;
        case 3:
          part = Shift(a, 4 * k, true);
          break;
      }
      if (!part.empty()) pitch = part.back().Pitch;
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }

 private:
  bool InChord(int pitch, const MusicChord& c) const {
    for (int i : c.Intervals)
      if (Mod12(pitch - c.Root - i) == 0) return true;
    return false;
  }

  int NearestChordTone(int pitch, const MusicChord& c) const {
    int best = pitch, dist = 99;
    for (int p : scale)
      if (InChord(p, c) && std::abs(p - pitch) < dist) { best = p; dist = std::abs(p - pitch); }
    return best;
  }

  int NearestTonic(int pitch) const {
    int best = pitch, dist = 99;
    for (int p : scale)
      if (Mod12(p - style.KeyRoot) == 0 && std::abs(p - pitch) < dist) { best = p; dist = std::abs(p - pitch); }
    return best;
  }

  int ScaleIndex(int pitch) const {
    int best = 0;
    for (size_t i = 0; i < scale.size(); ++i)
      if (std::abs(scale[i] - pitch) < std::abs(scale[best] - pitch)) best = static_cast<int>(i);
    return best;
  }

  // A stepwise line whose downbeats and half-bars rest on chord tones.
  std::vector<NoteEvent> Phrase(int firstBar, int bars, int pitch, bool closeOnTonic) {
    std::vector<NoteEvent> out;
    const int mid = static_cast<int>(scale.size()) / 2;
    for (int b = 0; b < bars; ++b) {
      const int bar = firstBar + b;
      const MusicChord& chord = ChordAt(bar);
      const bool lastBar = b == bars - 1;
      const Rhythm& rhythm = lastBar ? Endings()[rng.Below(static_cast<int>(Endings().size()))]
                                     : Rhythms()[rng.Below(static_cast<int>(Rhythms().size()))];
      for (size_t n = 0; n < rhythm.size(); ++n) {
        const Span& s = rhythm[n];
        int idx = ScaleIndex(pitch);
        float r = rng.Uniform();
        int step = r < 0.55f ? 1 : r < 0.8f ? 2 : 0;
        int dir = (idx > mid + 3) ? -1 : (idx < mid - 3) ? 1 : (rng.Uniform() < 0.5f ? -1 : 1);
        idx = std::clamp(idx + dir * step, 0, static_cast<int>(scale.size()) - 1);
        pitch = scale[idx];
        if (n == 0 || s.Start == 2) pitch = NearestChordTone(pitch, chord);
        if (closeOnTonic && lastBar && n == rhythm.size() - 1) pitch = NearestTonic(pitch);
        float vel = (s.Start == 0 ? 0.75f : 0.6f) + 0.08f * rng.Bipolar();
        out.push_back({bar * 4 + s.Start, s.Length, pitch, vel});
      }
    }
    return out;
  }

  // A phrase moved to another place; downbeats re-rest on that place's chords.
  std::vector<NoteEvent> Shift(const std::vector<NoteEvent>& phrase, int firstBar, bool closeOnTonic) const {
    std::vector<NoteEvent> out = phrase;
    if (out.empty()) return out;
    const float delta = firstBar * 4 - std::floor(phrase.front().Beat / 16) * 16;
    for (auto& n : out) {
      n.Beat += delta;
      const MusicChord& c = ChordAt(static_cast<int>(n.Beat / 4));
      float inBar = std::fmod(n.Beat, 4.0f);
      if ((inBar == 0 || inBar == 2) && !InChord(n.Pitch, c)) n.Pitch = NearestChordTone(n.Pitch, c);
    }
    if (closeOnTonic) out.back().Pitch = NearestTonic(out.back().Pitch);
    return out;
  }

  const MusicStyle& style;
  Rng rng;
  std::vector<int> scale;
};

using Note = std::shared_ptr<const std::vector<float>>;
using NoteMaker = std::function<std::vector<float>()>;

// The progression repeats, so most notes recur with the same pitch, length and strength: each is
// rendered once per rendering of the track, when it first sounds, and let go after its last use.
class NoteCache {
 public:
  using Key = std::tuple<int, int, int, int>;
  static Key KeyOf(int voice, int pitch, float seconds, float velocity) {
    return {voice, pitch, static_cast<int>(seconds * 1000), static_cast<int>(velocity * 1000)};
  }
  // The first placement of a key makes its note, as if the note were made where it is first placed.
  void CountUse(const Key& key, const NoteMaker& make) {
    Entry& e = notes[key];
    if (e.Placed++ == 0) e.Make = make;
  }
  // Every note is to be used again from the start (a second rendering).
  void Rewind() {
    for (auto& [key, e] : notes) {
      e.Uses = e.Placed;
      e.Samples.reset();
    }
  }
  Note Acquire(const Key& key) {
    Entry& e = notes[key];
    if (!e.Samples) e.Samples = std::make_shared<const std::vector<float>>(e.Make());
    return e.Samples;
  }
  void Release(const Key& key) {
    auto it = notes.find(key);
    if (it != notes.end() && --it->second.Uses <= 0) it->second.Samples.reset();
  }

 private:
  struct Entry {
    NoteMaker Make;
    Note Samples;
    int Placed = 0, Uses = 0;
  };
  std::map<Key, Entry> notes;
};

// A note placed in the track. Its samples are made when the rendering reaches its start and let go once
// it has passed its end, so only the notes that sound at a moment are held.
struct Placement {
  int Start;  // frame
  float Gain, Pan, SendGain;
  NoteMaker Make;
  bool Cached;
  NoteCache::Key Key;
  Note Samples;
  bool Done = false;
};

// The arrangement rendered block by block: each block's notes in the order they were placed, the room
// on their send, then the block folded into the loop (what rings past the loop's end sounds at its
// start). Per sample this adds exactly what placing every note into whole-track buffers would, in the
// same order, so the track is the same. The loudest sample is known only at the end, so the track is
// rendered twice: once to find it (keeping only the loop's head, where the tail folds in), once to
// write the 16-bit samples. That holds the finished loop and a few seconds, not the track in float twice.
class BlockRenderer {
 public:
  static constexpr int BLOCK = 4096;

  // The tail past the loop is at most one loop long.
  BlockRenderer(int loopFrames, int totalFrames)
      : loop(loopFrames), total(std::min(totalFrames, 2 * loopFrames)), head(total - loopFrames) {}

  void Place(Placement p) {
    if (p.Cached) cache.CountUse(p.Key, p.Make);
    placed.push_back(std::move(p));
  }

  // The loop as interleaved 16-bit stereo, its loudest sample at `peak`.
  std::vector<int16_t> Render(float reverbWet, float peak) {
    std::vector<float> start(2 * static_cast<size_t>(head));
    const long long headEnd = 2LL * head, loopEnd = 2LL * loop;
    float loudest = 0;
    Pass(reverbWet, total, [&](long long at, float v) {
      if (at < headEnd) start[at] = v;
      else if (at < loopEnd) loudest = std::max(loudest, std::fabs(v));
      else start[at - loopEnd] += v;
    });
    for (float v : start) loudest = std::max(loudest, std::fabs(v));
    const float gain = loudest > 0 ? peak / loudest : 1.0f;
    std::vector<int16_t> pcm(2 * static_cast<size_t>(loop));
    for (size_t i = 0; i < start.size(); ++i) pcm[i] = AudioClip::ToPcm(start[i] * gain);
    start = {};
    Pass(reverbWet, loop, [&](long long at, float v) {
      if (at >= headEnd) pcm[at] = AudioClip::ToPcm(v * gain);
    });
    return pcm;
  }

 private:
  // Renders frames [0, frames) and hands every sample to `sink` with its index.
  template <class Sink>
  void Pass(float reverbWet, int frames, Sink sink) {
    for (Placement& p : placed) {
      p.Done = false;
      p.Samples.reset();
    }
    cache.Rewind();
    Reverb room(SynthBuffer::RATE, 0.75f, 0.45f);
    SynthBuffer dry = SynthBuffer::OfFrames(BLOCK), send = SynthBuffer::OfFrames(BLOCK);
    for (int b0 = 0; b0 < frames; b0 += BLOCK) {
      const int n = std::min(BLOCK, frames - b0);
      dry.Clear();
      send.Clear();
      for (Placement& p : placed) {
        if (p.Done || p.Start >= b0 + n) continue;
        if (!p.Samples) p.Samples = p.Cached ? cache.Acquire(p.Key) : std::make_shared<const std::vector<float>>(p.Make());
        dry.AddAt(*p.Samples, p.Start - b0, p.Gain, p.Pan);
        if (p.SendGain > 0) send.AddAt(*p.Samples, p.Start - b0, p.Gain * p.SendGain, p.Pan);
        if (p.Start + static_cast<int>(p.Samples->size()) <= b0 + n) Finish(p);
      }
      room.Process(send.Data(), dry.Data(), n, reverbWet);
      const float* d = dry.Data();
      for (int i = 0; i < 2 * n; ++i) sink(2LL * b0 + i, d[i]);
    }
  }

  void Finish(Placement& p) {
    p.Done = true;
    p.Samples.reset();
    if (p.Cached) cache.Release(p.Key);
  }

  int loop, total, head;
  std::vector<Placement> placed;
  NoteCache cache;
};

enum CachedVoice { PAD, BASS, LEAD, KICK };

std::vector<float> LeadNote(MusicStyle::LeadVoice voice, float hz, float hold, float vel) {
  switch (voice) {
    case MusicStyle::LeadVoice::Bell: return Instruments::Bell(hz, vel);
    case MusicStyle::LeadVoice::Marimba: return Instruments::Marimba(hz, vel);
    case MusicStyle::LeadVoice::Brass: return Instruments::Brass(hz, hold, vel);
    case MusicStyle::LeadVoice::EPiano: break;
  }
  return Instruments::EPiano(hz, hold, vel);
}

float LeadGain(MusicStyle::LeadVoice voice) {
  switch (voice) {
    case MusicStyle::LeadVoice::Bell: return 0.26f;
    case MusicStyle::LeadVoice::Marimba: return 0.4f;
    case MusicStyle::LeadVoice::Brass: return 0.3f;
    case MusicStyle::LeadVoice::EPiano: break;
  }
  return 0.36f;
}

}  // namespace

AudioClipPtr MusicTrack::Render(const MusicStyle& s) {
  const float beat = 60.0f / s.Bpm;
  const int loopFrames = SynthBuffer::ToFrames(s.LengthSeconds());
  BlockRenderer track(loopFrames, SynthBuffer::ToFrames(s.LengthSeconds() + TAIL_SECONDS));
  Composer composer(s);
  Rng rng(s.Seed * 7919 + 13);

  auto place = [&](NoteMaker make, float beatPos, float gain, float pan, float sendGain) {
    track.Place({SynthBuffer::ToFrames(beatPos * beat), gain, pan, sendGain, std::move(make), false, {}, nullptr});
  };
  auto placeCached = [&](NoteCache::Key key, NoteMaker make, float beatPos, float gain, float pan, float sendGain) {
    track.Place({SynthBuffer::ToFrames(beatPos * beat), gain, pan, sendGain, std::move(make), true, key, nullptr});
  };

  for (int bar = 0; bar < s.Bars; ++bar) {
    const MusicChord& chord = composer.ChordAt(bar);
    const bool chordStarts = bar % s.BarsPerChord == 0;
    std::vector<int> voicing;
    for (int i : chord.Intervals) voicing.push_back(InOctave(chord.Root + i, 55));
    std::sort(voicing.begin(), voicing.end());

    if (s.Pad && chordStarts) {
      const float hold = s.BarsPerChord * 4 * beat - 0.3f;
      for (size_t i = 0; i < voicing.size(); ++i) {
        const float hz = Instruments::MidiToHz(static_cast<float>(voicing[i]));
        placeCached(NoteCache::KeyOf(PAD, voicing[i], hold, 0.8f), [=] { return Instruments::Pad(hz, hold, 0.8f); },
                    bar * 4.0f, 0.12f, -0.35f + 0.7f * i / std::max<size_t>(1, voicing.size() - 1), 0.9f);
      }
    }
    if (s.Arpeggio) {
      std::vector<int> tones;
      for (int p : voicing) tones.push_back(p + 12);
      tones.push_back(voicing.front() + 24);
      static const int ORDER[8] = {0, 1, 2, 3, 2, 1, 2, 3};
      for (int e = 0; e < 8; ++e) {
        int p = tones[ORDER[e] % tones.size()];
        float vel = (e % 2 == 0 ? 0.55f : 0.4f) + 0.05f * rng.Bipolar();
        const float hz = Instruments::MidiToHz(static_cast<float>(p));
        const uint64_t seed = rng.Next();
        place([=] { return Instruments::Pluck(hz, 0.45f * beat, vel, 0.35f, seed); }, bar * 4.0f + e * 0.5f, 0.22f,
              e % 2 == 0 ? -0.4f : 0.4f, 0.6f);
      }
    }
    if (s.Bass) {
      const int root = InOctave(chord.Root, 36);
      auto bass = [&](int pitch, float beats, float vel, float at) {
        const float hold = beats * beat;
        placeCached(NoteCache::KeyOf(BASS, pitch, hold, vel),
                    [=] { return Instruments::Bass(Instruments::MidiToHz(static_cast<float>(pitch)), hold, vel); },
                    bar * 4.0f + at, 0.42f, 0, 0.1f);
      };
      if (s.Drums) {
        bass(root, 1.3f, 0.9f, 0);
        bass(root, 0.4f, 0.7f, 1.5f);
        bass(root + 7, 1.3f, 0.8f, 2);
        bass(root, 0.4f, 0.6f, 3.5f);
      } else {
        bass(root, 2.7f, 0.85f, 0);
        bass(root + 7, 0.85f, 0.6f, 3);
      }
    }
    if (s.Drums) {
      for (int k = 0; k < 4; k += 2)
        placeCached(NoteCache::KeyOf(KICK, 0, 0, 0.8f), [] { return Instruments::Kick(0.8f); }, bar * 4.0f + k, 0.5f, 0, 0);
      for (int e = 0; e < 8; ++e) {
        bool open = e == 7 && bar % 2 == 1;
        float vel = e % 2 == 0 ? 0.5f : 0.32f;
        const uint64_t seed = rng.Next();
        place([=] { return Instruments::Hat(vel, open ? 0.09f : 0.025f, seed); }, bar * 4.0f + e * 0.5f, 0.3f, 0.25f, 0.3f);
      }
    }
    if (s.BellSparkle && bar % 2 == 0) {
      const float hz = Instruments::MidiToHz(static_cast<float>(voicing.back() + 24));
      place([=] { return Instruments::Bell(hz, 0.5f); }, bar * 4.0f + 0.02f, 0.12f, 0.5f, 1.0f);
    }
  }

  for (const NoteEvent& n : composer.Melody()) {
    const float hold = n.Beats * beat * 0.92f;
    const float vel = std::round(n.Velocity * 20) / 20;  // a few strengths, so that repeats are shared
    const float hz = Instruments::MidiToHz(static_cast<float>(n.Pitch));
    placeCached(NoteCache::KeyOf(LEAD, n.Pitch, hold, vel), [=, lead = s.Lead] { return LeadNote(lead, hz, hold, vel); },
                n.Beat, LeadGain(s.Lead), 0.1f, 0.8f);
  }

  return AudioClip::FromPcm(s.Name, track.Render(s.Reverb, PEAK), 2);
}
