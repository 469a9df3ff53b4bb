// AudioMixer: command hand-over, voice mixing and published state.
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

#include "log/Mydebug.h"

namespace {
constexpr size_t QUEUE_CAPACITY = 8192;
constexpr uint32_t STATE_MASK = 3;
constexpr int SHOTS_SHIFT = 2;
constexpr uint64_t ALL_VOICES = ~uint64_t{0} >> (64 - AudioMixer::MAX_VOICES);

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

AudioMixer::AudioMixer(Mode mode) : queue(QUEUE_CAPACITY), mode(mode) {
  freeVoices.reserve(MAX_VOICES);
  for (int i = MAX_VOICES - 1; i >= 0; --i) freeVoices.push_back(i);
}

AudioMixer::~AudioMixer() {
  // The device is closed before the mixer goes, so the audio thread reads nothing any more.
  for (auto& c : retained) c->retainedByMixer = false;
}

void AudioMixer::PanGains(float pan, float& left, float& right) {
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * static_cast<float>(std::numbers::pi / 4);
  left = std::numbers::sqrt2_v<float> * std::cos(angle);
  right = std::numbers::sqrt2_v<float> * std::sin(angle);
}

// ---------------------------------------------------------------- main thread

int AudioMixer::AcquireVoice() {
  if (freeVoices.empty()) {
    Mydebug::LogError("No free mixer voice; the audio source stays silent.");
    return -1;
  }
  int v = freeVoices.back();
  freeVoices.pop_back();
  control[v] = Control{};
  control[v].inUse = true;
  Send(CommandType::Acquire, v);
  return v;
}

void AudioMixer::ReleaseVoice(int voice) {
  if (voice < 0 || !control[voice].inUse) return;
  Send(CommandType::Release, voice);
  control[voice] = Control{};
  freeVoices.push_back(voice);
}

int AudioMixer::VoicesInUse() const { return MAX_VOICES - static_cast<int>(freeVoices.size()); }

AudioMixer::Snapshot AudioMixer::Current(int voice) const {
  const Control& c = control[voice];
  const Status& s = status[voice];
  if (s.appliedSeq.load(std::memory_order_acquire) != c.lastSent) return {c.state, c.time, c.shots};
  uint32_t flags = s.flags.load(std::memory_order_relaxed);
  return {static_cast<PlayState>(flags & STATE_MASK), static_cast<float>(s.position.load(std::memory_order_relaxed)),
          (flags >> SHOTS_SHIFT) != 0};
}

// Before a command changes the record, the record takes over what the audio thread last reported.
void AudioMixer::SyncShadow(int voice) {
  Snapshot now = Current(voice);
  control[voice].state = now.state;
  control[voice].time = now.time;
  control[voice].shots = now.shots;
}

void AudioMixer::Retain(const AudioClipPtr& clip) {
  clip->mixerUses.fetch_add(1, std::memory_order_relaxed);
  if (clip->IsLoaded()) clip->usedSinceLoaded = true;
  if (!clip->retainedByMixer) {
    clip->retainedByMixer = true;
    retained.push_back(clip);
  }
}

void AudioMixer::Send(CommandType type, int voice, float value, const AudioClip* clip) {
  Command c{type, static_cast<int16_t>(voice), value, clip, ++nextSeq};
  if (!queue.Push(c)) {
    // The audio thread has stalled for a long time; the record falls back to what it last reported.
    if (clip) clip->ReleaseMixerUse();
    if (!queueFullLogged) Mydebug::LogError("Audio command queue full; commands dropped.");
    queueFullLogged = true;
    return;
  }
  queueFullLogged = false;
  if (voice >= 0 && ChangesPlayback(type)) control[voice].lastSent = c.seq;
}

// Volume, pan, pitch and loop leave state and position alone, so the reported ones stay valid while
// such a command is on its way.
bool AudioMixer::ChangesPlayback(CommandType type) {
  switch (type) {
    case CommandType::SetVolume:
    case CommandType::SetPan:
    case CommandType::SetPitch:
    case CommandType::SetLoop:
    case CommandType::Master: return false;
    default: return true;
  }
}

void AudioMixer::SetClip(int voice, AudioClipPtr clip) {
  if (voice < 0) return;
  SyncShadow(voice);
  Control& c = control[voice];
  if (clip) Retain(clip);
  c.clip = std::move(clip);
  c.state = PlayState::Stopped;
  c.time = 0;
  Send(CommandType::SetClip, voice, 0, c.clip.get());
}

void AudioMixer::SetVolume(int voice, float volume) {
  if (voice < 0) return;
  control[voice].volume = Clamp01(volume);
  Send(CommandType::SetVolume, voice, control[voice].volume);
}

void AudioMixer::SetPan(int voice, float pan) {
  if (voice < 0) return;
  control[voice].pan = std::clamp(pan, -1.0f, 1.0f);
  Send(CommandType::SetPan, voice, control[voice].pan);
}

void AudioMixer::SetPitch(int voice, float pitch) {
  if (voice < 0) return;
  control[voice].pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
  Send(CommandType::SetPitch, voice, control[voice].pitch);
}

void AudioMixer::SetLoop(int voice, bool loop) {
  if (voice < 0) return;
  control[voice].loop = loop;
  Send(CommandType::SetLoop, voice, loop ? 1.0f : 0.0f);
}

// A clip whose samples are not made yet is asked for and stays silent for this request.
bool AudioMixer::Ready(const AudioClipPtr& clip) {
  if (clip->IsLoaded()) return true;
  clip->LoadAudioData(true);
  if (clip->loadState() != AudioDataLoadState::Failed && clip->FirstSilentRequest())
    Mydebug::LogFormat("Sound {0} is not ready yet; this request stays silent.", clip->GetName());
  return false;
}

void AudioMixer::Play(int voice) {
  if (voice < 0 || !control[voice].clip || !Ready(control[voice].clip)) return;
  SyncShadow(voice);
  Control& c = control[voice];
  if (c.state == PlayState::Playing) c.time = 0;
  c.state = PlayState::Playing;
  Send(CommandType::Play, voice);
}

void AudioMixer::Pause(int voice) {
  if (voice < 0) return;
  SyncShadow(voice);
  Control& c = control[voice];
  if (c.state == PlayState::Playing) c.state = PlayState::Paused;
  c.shots = false;
  Send(CommandType::Pause, voice);
}

void AudioMixer::UnPause(int voice) {
  if (voice < 0) return;
  SyncShadow(voice);
  Control& c = control[voice];
  if (c.state != PlayState::Paused) return;
  c.state = PlayState::Playing;
  Send(CommandType::UnPause, voice);
}

void AudioMixer::Stop(int voice) {
  if (voice < 0) return;
  SyncShadow(voice);
  Control& c = control[voice];
  c.state = PlayState::Stopped;
  c.time = 0;
  c.shots = false;
  Send(CommandType::Stop, voice);
}

void AudioMixer::SetTime(int voice, float seconds) {
  if (voice < 0) return;
  SyncShadow(voice);
  Control& c = control[voice];
  float length = c.clip ? c.clip->GetLength() : 0.0f;
  float maxTime = std::max(0.0f, length - 1.0f / SAMPLE_RATE);
  c.time = std::clamp(seconds, 0.0f, maxTime);
  Send(CommandType::SetTime, voice, c.time);
}

float AudioMixer::GetTime(int voice) const { return voice < 0 ? 0.0f : Current(voice).time; }

AudioMixer::PlayState AudioMixer::GetState(int voice) const {
  return voice < 0 ? PlayState::Stopped : Current(voice).state;
}

bool AudioMixer::IsPlaying(int voice) const {
  if (voice < 0) return false;
  Snapshot s = Current(voice);
  return s.state == PlayState::Playing || s.shots;
}

bool AudioMixer::IsPaused(int voice) const { return GetState(voice) == PlayState::Paused; }

void AudioMixer::PlayOneShot(int voice, AudioClipPtr clip, float volumeScale) {
  if (voice < 0 || !clip || !Ready(clip) || clip->GetSamples() == 0) return;
  SyncShadow(voice);
  Retain(clip);
  control[voice].shots = true;
  Send(CommandType::OneShot, voice, std::max(0.0f, volumeScale), clip.get());
}

void AudioMixer::SetMasterVolume(float volume) {
  masterVolume = Clamp01(volume);
  Send(CommandType::Master, -1, masterVolume);
}

void AudioMixer::CollectClips() {
  const uint64_t releases = AudioClip::MixerReleases();
  if (releases == collectedAtRelease) return;  // no use given back: every retained clip is still in use
  collectedAtRelease = releases;
  for (size_t i = 0; i < retained.size();) {
    if (retained[i]->mixerUses.load(std::memory_order_acquire) == 0) {
      retained[i]->retainedByMixer = false;
      retained[i] = std::move(retained.back());
      retained.pop_back();
    } else {
      ++i;
    }
  }
}

// ---------------------------------------------------------------- audio thread

void AudioMixer::Drop(const AudioClip* clip) {
  if (clip) clip->ReleaseMixerUse();
}

// Moves a sounding playhead into a free tail slot that fades it out. `transfer` hands over the
// playhead's own clip reference (one-shots); the main playhead borrows the voice's, so it takes one.
void AudioMixer::ToTail(Voice& v, Playhead& p, bool transfer) {
  if (!p.active) return;
  if (p.fresh) {  // never heard: nothing to fade
    if (transfer) Drop(p.clip);
    p.active = false;
    return;
  }
  Playhead* slot = &v.tails[0];
  for (auto& t : v.tails) {
    if (!t.active) { slot = &t; break; }
    if (t.fade < slot->fade) slot = &t;
  }
  if (slot->active) Drop(slot->clip);
  *slot = p;
  slot->fadeStep = -1.0f / FADE_OUT_FRAMES;
  if (!transfer) p.clip->mixerUses.fetch_add(1, std::memory_order_relaxed);
  p.active = false;
}

void AudioMixer::EndOneShots(Voice& v) {
  for (auto& s : v.shots) ToTail(v, s, true);
}

// A clip that begins above silence (a seamless loop begins where its end leaves off, a WAV may be cut
// anywhere) would start with a step; such a start fades in like a start inside the clip.
bool AudioMixer::SilentAt(const AudioClip* clip, int frame) {
  return std::fabs(clip->Sample(frame, 0)) <= START_SILENCE && std::fabs(clip->Sample(frame, 1)) <= START_SILENCE;
}

bool AudioMixer::StartsInSilence(const AudioClip* clip) { return SilentAt(clip, 0); }

bool AudioMixer::EndsInSilence(const AudioClip* clip) { return SilentAt(clip, clip->frames - 1); }

AudioMixer::Playhead AudioMixer::Start(const AudioClip* clip, double posFrames, float scale, bool loop, bool fadeIn) {
  fadeIn = fadeIn || (posFrames == 0 && !StartsInSilence(clip));
  return Playhead{clip, posFrames, scale, fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f / FADE_IN_FRAMES : 0.0f, loop, true, true};
}

void AudioMixer::StartMain(Voice& v, double posFrames, bool fadeIn) {
  ToTail(v, v.main, false);
  posFrames = std::clamp(posFrames, 0.0, static_cast<double>(v.clip->frames - 1));
  v.main = Start(v.clip, posFrames, 1.0f, v.loop, fadeIn);
  v.state = PlayState::Playing;
}

void AudioMixer::ClearVoice(Voice& v) {
  for (auto& s : v.shots)
    if (s.active) Drop(s.clip);
  for (auto& t : v.tails)
    if (t.active) Drop(t.clip);
  Drop(v.clip);
  v = Voice{};
}

void AudioMixer::Apply(const Command& c) {
  if (c.type == CommandType::Master) {
    master = c.value;
    return;
  }
  Voice& v = voices[c.voice];
  unpublished |= Bit(c.voice);
  if (ChangesPlayback(c.type)) {
    v.appliedSeq = c.seq;
    silent = false;  // may start a playhead
  }
  switch (c.type) {
    case CommandType::Acquire:
      ClearVoice(v);
      allocated |= Bit(c.voice);
      v.appliedSeq = c.seq;
      break;
    case CommandType::Release:
      ClearVoice(v);
      allocated &= ~Bit(c.voice);
      v.appliedSeq = c.seq;
      break;
    case CommandType::SetClip:
      ToTail(v, v.main, false);
      EndOneShots(v);
      Drop(v.clip);
      v.clip = c.clip;
      v.state = PlayState::Stopped;
      v.position = 0;
      break;
    case CommandType::SetVolume: v.volume = c.value; break;
    case CommandType::SetPan: v.pan = c.value; break;
    case CommandType::SetPitch: v.pitch = c.value; break;
    case CommandType::SetLoop:
      v.loop = c.value != 0;
      v.main.loop = v.loop;
      break;
    case CommandType::Play:
      if (!v.clip || v.clip->frames == 0) break;
      if (v.state == PlayState::Playing) StartMain(v, 0, false);
      else StartMain(v, v.position, v.position > 0);
      break;
    case CommandType::Pause:
      if (v.state == PlayState::Playing) {
        v.position = v.main.pos;
        ToTail(v, v.main, false);
        v.state = PlayState::Paused;
      }
      EndOneShots(v);
      break;
    case CommandType::UnPause:
      if (v.state == PlayState::Paused) StartMain(v, v.position, true);
      break;
    case CommandType::Stop:
      ToTail(v, v.main, false);
      EndOneShots(v);
      v.state = PlayState::Stopped;
      v.position = 0;
      break;
    case CommandType::SetTime:
      v.position = static_cast<double>(c.value) * SAMPLE_RATE;
      if (v.state == PlayState::Playing) StartMain(v, v.position, true);
      break;
    case CommandType::OneShot: {
      Playhead* slot = nullptr;
      for (auto& s : v.shots)
        if (!s.active) { slot = &s; break; }
      if (!slot) {  // the one furthest into its clip gives way
        slot = &v.shots[0];
        for (auto& s : v.shots)
          if (s.pos > slot->pos) slot = &s;
        ToTail(v, *slot, true);
      }
      *slot = Start(c.clip, 0.0, c.value, false, false);
      break;
    }
    case CommandType::Master: break;
  }
}

// Mixes one playhead into the bus with gains ramping from (gL, gR) by (dL, dR) per frame.
// Returns false once the playhead has ended (clip end without loop, or fade-out done).
bool AudioMixer::MixPlayhead(Playhead& p, float pitch, int frames, float gL, float gR, float dL, float dR) {
  return p.clip->channels == 2 ? MixFrames<2>(p, pitch, frames, gL, gR, dL, dR)
                               : MixFrames<1>(p, pitch, frames, gL, gR, dL, dR);
}

// The 16-bit samples become float here: one more multiplication per sample, folded into the gain.
template <int CH>
bool AudioMixer::MixFrames(Playhead& p, float pitch, int frames, float gL, float gR, float dL, float dR) {
  const int16_t* d = p.clip->GetPcm();
  const int len = p.clip->frames;
  const double lenD = len;
  constexpr int R = CH - 1;  // offset of the right channel
  double pos = p.pos;
  float fade = p.fade;
  float* b = bus.data();
  p.fresh = false;
  const float scale = p.scale * (1.0f / AudioClip::FULL_SCALE);
  for (int i = 0; i < frames; ++i) {
    int i0 = static_cast<int>(pos);
    float fr = static_cast<float>(pos - i0);
    int i1 = i0 + 1;
    float l0 = d[CH * i0], r0 = d[CH * i0 + R];
    float l1 = l0, r1 = r0;  // past the end of a clip that does not loop: its last frame
    if (i1 < len) { l1 = d[CH * i1]; r1 = d[CH * i1 + R]; }
    else if (p.loop) { l1 = d[0]; r1 = d[R]; }
    float g = fade * scale;
    b[2 * i] += (l0 + (l1 - l0) * fr) * g * (gL + dL * i);
    b[2 * i + 1] += (r0 + (r1 - r0) * fr) * g * (gR + dR * i);
    if (p.fadeStep != 0) {
      fade += p.fadeStep;
      if (fade >= 1.0f) { fade = 1.0f; p.fadeStep = 0; }
      else if (fade <= 0.0f) { p.active = false; break; }
    }
    if (p.holding) continue;
    pos += pitch;
    if (pos >= lenD) {
      if (p.loop) {
        pos = std::fmod(pos, lenD);
      } else if (EndsInSilence(p.clip)) {
        p.active = false;
        break;
      } else {  // stay on the last frame while it fades
        pos = lenD - 1;
        p.holding = true;
        if (p.fadeStep >= 0) p.fadeStep = -1.0f / FADE_OUT_FRAMES;
      }
    }
  }
  p.pos = pos;
  p.fade = fade;
  return p.active;
}

// Nothing sounds, nothing sounded in the last block (so each voice takes its gains afresh when it next
// sounds), the master gain is not ramping and the limiter has recovered: the full block would mix
// nothing into a bus of +0, scale it by a master gain of at least 0 and leave every sample +0.
bool AudioMixer::Silent() const {
  return mode == Mode::Shortcuts && silent && master == masterGain && limiter.Recovered();
}

bool AudioMixer::RenderBlock(float* out, int frames) {
  if (Silent()) {
    std::fill(out, out + 2 * frames, 0.0f);
    return true;
  }
  std::fill(bus.begin(), bus.begin() + 2 * frames, 0.0f);
  const float inv = 1.0f / frames;
  bool anySounded = false;
  for (uint64_t m = allocated; m != 0; m &= m - 1) {
    const int index = std::countr_zero(m);
    Voice& v = voices[index];
    float tl, tr;
    PanGains(v.pan, tl, tr);
    tl *= v.volume;
    tr *= v.volume;
    if (!v.sounded) {  // nothing heard yet at the old gains: start at the new ones
      v.gainL = tl;
      v.gainR = tr;
    }
    const float dl = (tl - v.gainL) * inv, dr = (tr - v.gainR) * inv;
    bool sounding = v.main.active;
    if (v.main.active && !MixPlayhead(v.main, v.pitch, frames, v.gainL, v.gainR, dl, dr)) {
      if (v.state == PlayState::Playing) {  // reached the end of a clip that does not loop
        v.state = PlayState::Stopped;
        v.position = 0;
      }
    }
    for (auto& s : v.shots) {
      sounding = sounding || s.active;
      if (s.active && !MixPlayhead(s, v.pitch, frames, v.gainL, v.gainR, dl, dr)) Drop(s.clip);
    }
    for (auto& t : v.tails) {
      sounding = sounding || t.active;
      if (t.active && !MixPlayhead(t, v.pitch, frames, v.gainL, v.gainR, dl, dr)) Drop(t.clip);
    }
    v.gainL = tl;
    v.gainR = tr;
    v.sounded = sounding;
    if (sounding) unpublished |= Bit(index);
    anySounded = anySounded || sounding;
  }
  silent = !anySounded;
  const float dm = (master - masterGain) * inv;
  for (int i = 0; i < frames; ++i) {
    float g = masterGain + dm * i;
    out[2 * i] = bus[2 * i] * g;
    out[2 * i + 1] = bus[2 * i + 1] * g;
  }
  masterGain = master;
  limiter.Process(out, frames);
  return false;
}

// A voice's state moves only through a command or while it sounds; the others keep what they published.
void AudioMixer::Publish() {
  uint64_t due = mode == Mode::FullMix ? ALL_VOICES : unpublished;
  unpublished = 0;
  for (; due != 0; due &= due - 1) PublishVoice(std::countr_zero(due));
}

void AudioMixer::PublishVoice(int voice) {
  const Voice& v = voices[voice];
  uint32_t shots = 0;
  for (auto& s : v.shots) shots += s.active ? 1 : 0;
  double pos = v.state == PlayState::Playing ? v.main.pos : v.position;
  Status& out = status[voice];
  out.position.store(pos / SAMPLE_RATE, std::memory_order_relaxed);
  out.flags.store(static_cast<uint32_t>(v.state) | (shots << SHOTS_SHIFT), std::memory_order_relaxed);
  out.appliedSeq.store(v.appliedSeq, std::memory_order_release);
}

bool AudioMixer::Render(float* out, int frames) {
  Command c;
  while (queue.Pop(c)) Apply(c);
  bool silence = true;
  while (frames > 0) {
    int n = std::min(frames, BLOCK_FRAMES);
    silence = RenderBlock(out, n) && silence;
    out += 2 * n;
    frames -= n;
  }
  Publish();
  return silence;
}
