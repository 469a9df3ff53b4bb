// PlaySounds: the listening loop and the WAV export.
#include "audio/PlaySounds.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "audio/ClipLevels.h"
#include "audio/ClipLibrary.h"
#include "audio/SoundTour.h"
#include "platform/app/EngineOptions.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"

namespace {

// Carries out the sound commands: the scene tour, the WAV export with its table of levels, or a
// listening pass over the library. RunPlaySounds chooses the path. The export works on the clips
// alone and runs before an output device is opened, while the listening pass borrows one mixer
// voice and hands it to PlayOne for clip after clip. A dry run takes the same path but advances
// the null device instead of sleeping.
bool IsLoop(const AudioClip& c) {
  return ClipLibrary::IsMusic(c) || c.GetName() == ClipLibrary::FIREWORKS_LOOP;
}

// An amplitude of 0.5 gives about -6.02 dB. Zero has no logarithm, so silence is reported as -200.
double Decibels(float level) { return level > 0 ? 20 * std::log10(level) : -200.0; }

int WriteWavs(const ClipLibrary& lib, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int failures = 0;
  std::printf("%-20s %9s %10s %10s %16s %17s\n", "clip", "length", "peak", "RMS", "momentary max", "integrated");
  for (auto& c : lib.All()) {
    std::string path = (std::filesystem::path(dir) / (c->GetName() + ".wav")).string();
    bool ok = WavFile::Write(path, *c);
    // A failed file is counted and the loop goes on, so the other clips are still written; one
    // failure is enough for exit code 1.
    failures += ok ? 0 : 1;
    const ClipLevels l = ClipLevels::Measure(*c);
    std::printf("%-20s %7.3f s %5.1f dBFS %5.1f dBFS %11.1f LUFS %12.1f LUFS  %s\n", c->GetName().c_str(),
                c->GetLength(), l.PeakDb, l.RmsDb, l.MomentaryMaxLufs, l.IntegratedLufs, ok ? path.c_str() : "NOT WRITTEN");
  }
  return failures ? 1 : 0;
}

// Plays one clip on the mixer's voice and waits until it has been heard.
void PlayOne(AudioSystem& audio, int voice, const AudioClipPtr& clip, float musicSeconds, bool dryRun) {
  AudioMixer& m = audio.Mixer();
  const bool loop = IsLoop(*clip);
  m.SetClip(voice, clip);
  m.SetLoop(voice, loop);
  float listen = clip->GetLength() + 0.2f;
  if (loop) {  // start before the end, to hear the seam
    // With 12 seconds asked for and a 60 s loop, lead is 6: playback starts at 54 s and is heard
    // for 6 s on each side of the seam. A 4 s loop gets a lead of 2.
    float lead = std::min(musicSeconds / 2, clip->GetLength() / 2);
    m.SetTime(voice, clip->GetLength() - lead);
    listen = musicSeconds;
  }
  m.Play(voice);
  std::printf("%-20s %7.3f s%s\n", clip->GetName().c_str(), clip->GetLength(), loop ? "  (loop: across the seam)" : "");
  std::fflush(stdout);
  const float step = 0.05f;
  // A loop has no end of its own and runs for the listening time. Another clip ends early once its
  // voice falls silent, but the passes at t = 0 and 0.05 do not ask the voice.
  for (float t = 0; t < listen && (loop || t < 0.1f || m.IsPlaying(voice)); t += step) {
    if (dryRun) audio.Null()->Advance(step);
    else std::this_thread::sleep_for(std::chrono::duration<float>(step));
    m.CollectClips();
  }
  m.Stop(voice);
  if (dryRun) audio.Null()->Advance(0.3);
  else std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

}  // namespace

int RunPlaySounds(const PlaySoundsOptions& o, EngineOptions engine) {
  const std::string soundsDir = o.SoundsDir.empty() ? ClipLibrary::OverrideFolder() : o.SoundsDir;
  if (o.Scene) {
    engine.title = "Vorn sound tour";
    return RunSoundTour(engine, soundsDir);
  }
  ClipLibrary lib = ClipLibrary::Build(soundsDir);
  std::printf("%zu clips synthesised in %.3f s\n", lib.All().size(), lib.GenerationSeconds());
  if (!o.WavDir.empty()) {
    int rc = WriteWavs(lib, o.WavDir);
    // A failed export ends the command even when playing was also requested.
    if (rc || !o.Play) return rc;
  }
  AudioSystem& audio = AudioSystem::Get();
  if (!o.DryRun && !audio.OpenSdlDevice()) {
    std::fprintf(stderr, "vorn: no audio output; use --dry-run to render without a sound card\n");
    return 1;
  }
  std::printf("output: %s\n", audio.DeviceName());
  int voice = audio.Mixer().AcquireVoice();
  for (auto& clip : lib.All()) PlayOne(audio, voice, clip, o.MusicSeconds, o.DryRun);
  audio.Mixer().ReleaseVoice(voice);
  // The peak and frame count belong to the null device's run, so they are read before
  // UseNullDevice is called below.
  if (o.DryRun) std::printf("mix peak %.2f dBFS over %lld frames\n", Decibels(audio.Null()->PeakLevel()), audio.Null()->FramesRendered());
  audio.UseNullDevice();
  return 0;
}
