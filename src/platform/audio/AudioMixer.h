// AudioMixer: mixes up to MAX_VOICES voices of 16-bit clips into 48 kHz stereo float output. A voice is what an audio
// source plays through: one clip with volume, loop, equal-power stereo pan, pitch (by linear-interpolated
// resampling) and a playback position, plus one-shots mixed on top with their own volume. The master
// volume and a soft limiter finish the mix.
//
// Threads: every operation except Render belongs to the main thread. The main thread sends commands
// through a lock-free ring; Render (the audio thread, or the null device on the main thread) applies
// them, mixes and publishes each voice's state through atomics. Until a command has been applied, the
// main thread answers state queries from its own record of what it asked for, so that a source reads as
// playing the moment Play returns. Render allocates nothing and takes no lock. A clip whose samples are
// not made yet (a deferred clip) is asked for by Play and PlayOneShot, and that request stays silent.
//
// Clicks: starting from inside a clip (or from the start of a clip that does not begin in silence, such
// as a seamless loop), unpausing and seeking fade in over FADE_IN_FRAMES; stopping,
// pausing and seeking fade the old sound out over FADE_OUT_FRAMES, and so does the last frame of a clip
// that ends above silence; volume and pan changes are ramped across a block.
//
// Silence: while nothing sounds (the game at rest) a block is written as zeros without walking the
// voices, and only voices whose state moved are published, so that a mixer at rest costs next to nothing
// on either thread. The output is bit for bit what the full mix gives (Mode::FullMix, the reference).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoftLimiter.h"
#include "platform/audio/SpscQueue.h"

class AudioMixer {
 public:
  static constexpr int SAMPLE_RATE = AudioClip::FREQUENCY;
  static constexpr int MAX_VOICES = 64;
  static constexpr int MAX_ONE_SHOTS = 8;
  static constexpr int MAX_TAILS = MAX_ONE_SHOTS + 2;
  static constexpr int BLOCK_FRAMES = 256;
  static constexpr int FADE_IN_FRAMES = 144;   // 3 ms
  static constexpr int FADE_OUT_FRAMES = 240;  // 5 ms
  // A clip whose first frame is louder than this fades in even from its start.
  static constexpr float START_SILENCE = 0.001f;
  static constexpr float MIN_PITCH = 0.01f;
  static constexpr float MAX_PITCH = 4.0f;

  enum class PlayState : uint8_t { Stopped, Playing, Paused };
  // FullMix mixes every block and publishes every voice after every render, silent or not: the
  // reference that the shortcuts for silence are checked against (tests).
  enum class Mode : uint8_t { Shortcuts, FullMix };

  explicit AudioMixer(Mode mode = Mode::Shortcuts);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // ---- main thread ----
  // A free voice with default settings (volume 1, pan 0, pitch 1, no loop, no clip), or -1 (logged).
  int AcquireVoice();
  // Silences the voice and returns it to the free list.
  void ReleaseVoice(int voice);

  // Setting the clip stops the voice and moves its position to 0.
  void SetClip(int voice, AudioClipPtr clip);
  const AudioClipPtr& GetClip(int voice) const { return control[voice].clip; }
  void SetVolume(int voice, float volume);
  float GetVolume(int voice) const { return control[voice].volume; }
  void SetPan(int voice, float pan);
  float GetPan(int voice) const { return control[voice].pan; }
  void SetPitch(int voice, float pitch);
  float GetPitch(int voice) const { return control[voice].pitch; }
  void SetLoop(int voice, bool loop);
  bool GetLoop(int voice) const { return control[voice].loop; }

  // Starts the clip from the current position; a playing voice restarts from 0. No clip: nothing.
  void Play(int voice);
  // Keeps the position; ends the voice's one-shots.
  void Pause(int voice);
  // Continues a paused voice; any other state: nothing.
  void UnPause(int voice);
  // Ends the clip and the one-shots; position back to 0.
  void Stop(int voice);
  // Seconds into the clip, clamped to the clip.
  void SetTime(int voice, float seconds);
  float GetTime(int voice) const;
  // True while the clip or any one-shot sounds. A paused voice is not playing, unless a one-shot mixed
  // onto it after the pause still sounds (so that nothing takes the voice over and cuts it).
  bool IsPlaying(int voice) const;
  bool IsPaused(int voice) const;
  PlayState GetState(int voice) const;
  // Mixes the clip once on top of whatever the voice plays, at volumeScale times the voice's volume,
  // with the voice's pan and pitch. With MAX_ONE_SHOTS already sounding, the oldest one gives way.
  void PlayOneShot(int voice, AudioClipPtr clip, float volumeScale);

  void SetMasterVolume(float volume);
  float GetMasterVolume() const { return masterVolume; }

  // Lets go of clips the audio thread no longer reads. Called once a frame; cheap.
  void CollectClips();
  int RetainedClipCount() const { return static_cast<int>(retained.size()); }
  int VoicesInUse() const;

  // ---- audio thread ----
  // Writes `frames` interleaved stereo frames. True when they are known to be all zeros because nothing
  // sounded (false says nothing: the full mix may come out silent too).
  bool Render(float* out, int frames);

  // Gains of the equal-power pan law for pan in -1..1, scaled so that pan 0 gives 1 on both sides:
  // left² + right² is 2 for every pan.
  static void PanGains(float pan, float& left, float& right);

 private:
  enum class CommandType : uint8_t {
    Acquire, Release, SetClip, SetVolume, SetPan, SetPitch, SetLoop,
    Play, Pause, UnPause, Stop, SetTime, OneShot, Master
  };
  struct Command {
    CommandType type;
    int16_t voice;
    float value;
    const AudioClip* clip;
    uint64_t seq;
  };
  struct Playhead {
    const AudioClip* clip = nullptr;
    double pos = 0;  // frames
    float scale = 1;
    float fade = 1;
    float fadeStep = 0;
    bool loop = false;
    bool active = false;
    bool fresh = false;  // not mixed yet: ending it needs no fade
    bool holding = false;  // past the end of a clip that ends above silence: its last frame fades out
  };
  // Audio-thread state of a voice.
  struct Voice {
    const AudioClip* clip = nullptr;
    float volume = 1, pan = 0, pitch = 1;
    bool loop = false;
    PlayState state = PlayState::Stopped;
    double position = 0;  // frames, while not playing
    float gainL = 1, gainR = 1;  // gains at the end of the last block
    bool sounded = false;        // something was mixed in the last block (else new gains need no ramp)
    Playhead main;
    std::array<Playhead, MAX_ONE_SHOTS> shots;
    std::array<Playhead, MAX_TAILS> tails;
    uint64_t appliedSeq = 0;
  };
  // Published by the audio thread after each render.
  struct Status {
    std::atomic<uint64_t> appliedSeq{0};
    std::atomic<double> position{0};  // seconds
    std::atomic<uint32_t> flags{0};   // state in bits 0-1, one-shots sounding above
  };
  // Main-thread record of a voice.
  struct Control {
    bool inUse = false;
    AudioClipPtr clip;
    float volume = 1, pan = 0, pitch = 1;
    bool loop = false;
    PlayState state = PlayState::Stopped;
    float time = 0;
    bool shots = false;
    uint64_t lastSent = 0;
  };
  struct Snapshot {
    PlayState state;
    float time;
    bool shots;
  };

  // main thread
  Snapshot Current(int voice) const;
  void SyncShadow(int voice);
  void Send(CommandType type, int voice, float value = 0, const AudioClip* clip = nullptr);
  void Retain(const AudioClipPtr& clip);
  static bool ChangesPlayback(CommandType type);

  // audio thread
  void Apply(const Command& c);
  static bool Ready(const AudioClipPtr& clip);
  static bool SilentAt(const AudioClip* clip, int frame);
  static bool StartsInSilence(const AudioClip* clip);
  static bool EndsInSilence(const AudioClip* clip);
  static Playhead Start(const AudioClip* clip, double posFrames, float scale, bool loop, bool fadeIn);
  void StartMain(Voice& v, double posFrames, bool fadeIn);
  void ToTail(Voice& v, Playhead& p, bool transfer);
  void EndOneShots(Voice& v);
  void ClearVoice(Voice& v);
  static uint64_t Bit(int voice) { return uint64_t{1} << voice; }
  bool Silent() const;
  // True when the block was written as silence without mixing.
  bool RenderBlock(float* out, int frames);
  bool MixPlayhead(Playhead& p, float pitch, int frames, float gL, float gR, float dL, float dR);
  template <int CH>
  bool MixFrames(Playhead& p, float pitch, int frames, float gL, float gR, float dL, float dR);
  static void Drop(const AudioClip* clip);
  void Publish();
  void PublishVoice(int voice);

  SpscQueue<Command> queue;
  std::array<Control, MAX_VOICES> control;
  std::vector<int> freeVoices;
  std::vector<AudioClipPtr> retained;
  uint64_t nextSeq = 0;
  float masterVolume = 1;
  bool queueFullLogged = false;
  uint64_t collectedAtRelease = 0;  // AudioClip::MixerReleases() when CollectClips last looked

  const Mode mode;
  std::array<Voice, MAX_VOICES> voices;
  static_assert(MAX_VOICES <= 64, "voice sets are bit masks");
  uint64_t allocated = 0;    // voices between Acquire and Release
  uint64_t unpublished = 0;  // voices whose state may have moved since the last Publish
  bool silent = false;       // no playhead is active and no voice sounded in the last block
  std::array<Status, MAX_VOICES> status;
  std::array<float, 2 * BLOCK_FRAMES> bus{};
  float master = 1, masterGain = 1;
  SoftLimiter limiter{SAMPLE_RATE};
};
