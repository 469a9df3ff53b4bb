// ClipLibrary: the list of clips with their makers, the music styles, and the parallel build.
#include "audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "audio/synth/MusicTrack.h"
#include "audio/synth/SoundEffects.h"
#include "log/Mydebug.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/WavFile.h"

namespace {

using M = MusicStyle;

// Calm, C major: piano over pad and plucked arpeggios.
MusicStyle MorningGarden() {
  M s;
  // The name has to equal the one in this track's entry in Makers(), because Get finds a clip by
  // the name the clip itself carries. The same holds for the other styles.
  s.Name = ClipLibrary::MenuMusicName(0);
  s.Bpm = 76;
  s.Bars = 12;
  s.Progression = {M::Major(60), M::Minor(57), M::Major(53), M::Major(55)};
  s.KeyRoot = 60;
  s.Lead = M::LeadVoice::EPiano;
  s.Reverb = 0.35f;
  s.Seed = 3;
  return s;
}

// Lighter, G major: marimba lead, soft drums, bell sparkles.
MusicStyle HarbourLights() {
  M s;
  s.Name = ClipLibrary::MenuMusicName(1);
  s.Bpm = 92;
  s.Bars = 16;
  s.Progression = {M::Major(55), M::Major(62), M::Minor(64), M::Major(60)};
  s.KeyRoot = 55;
  s.Lead = M::LeadVoice::Marimba;
  s.Drums = true;
  s.BellSparkle = true;
  s.Reverb = 0.3f;
  s.Seed = 11;
  return s;
}

// Slow and warm, F major with sevenths, two bars per chord.
MusicStyle EveningTea() {
  M s;
  s.Name = ClipLibrary::MenuMusicName(2);
  s.Bpm = 70;
  s.Bars = 12;
  // Each chord lasts one bar, so the four chords go round three times in the 12 bars.
  s.BarsPerChord = 1;
  s.Progression = {M::Major7(53), M::Minor7(62), M::Minor7(55), M::Dominant7(60)};
  s.KeyRoot = 53;
  s.Lead = M::LeadVoice::EPiano;
  s.Arpeggio = true;
  s.Reverb = 0.4f;
  s.Seed = 29;
  return s;
}

// Festive, D major: brass over a march.
MusicStyle FireworksTune() {
  M s;
  s.Name = ClipLibrary::FIREWORKS_MUSIC;
  s.Bpm = 120;
  s.Bars = 16;
  s.Progression = {M::Major(62), M::Major(55), M::Major(57), M::Major(62)};
  s.KeyRoot = 62;
  s.Lead = M::LeadVoice::Brass;
  s.Drums = true;
  s.BellSparkle = true;
  s.Reverb = 0.3f;
  s.Seed = 7;
  return s;
}

// Pairs a clip's name with the function that renders it. Nothing is rendered until Make is called,
// which lets Build spread the work over threads and Deferred put it off.
struct Maker {
  std::string Name;
  std::function<AudioClipPtr()> Make;
};

std::vector<Maker> Makers() {
  using E = SoundEffects;
  using L = ClipLibrary;
  // The order matters twice: Build hands out entries from the front, and LoadEffects walks the
  // finished list from the back. A new clip's place here therefore also sets how early it is asked
  // for.
  std::vector<Maker> m;
  // Longest first, so that Build's threads finish together.
  m.push_back({L::FIREWORKS_MUSIC, [] { return MusicTrack::Render(FireworksTune()); }});
  m.push_back({L::MenuMusicName(1), [] { return MusicTrack::Render(HarbourLights()); }});
  m.push_back({L::MenuMusicName(0), [] { return MusicTrack::Render(MorningGarden()); }});
  m.push_back({L::MenuMusicName(2), [] { return MusicTrack::Render(EveningTea()); }});
  m.push_back({L::FIREWORKS_LOOP, [] { return E::FireworksLoop(L::FIREWORKS_LOOP, 12.0f); }});
  // The lambda captures i by value, since it runs long after the loop has ended. Indices count
  // from 0 but names from 1, so i = 0 makes "fireworks_burst_1".
  for (int i = 0; i < L::FIREWORKS_BURST_COUNT; ++i)
    m.push_back({L::FireworksBurstName(i), [i] { return E::FireworksBurst(L::FireworksBurstName(i), i); }});
  for (int i = 0; i < L::FIREWORKS_LAUNCH_COUNT; ++i)
    m.push_back({L::FireworksLaunchName(i), [i] { return E::FireworksLaunch(L::FireworksLaunchName(i), i); }});
  m.push_back({L::GAME_WON, [] { return E::GameWon(L::GAME_WON); }});
  m.push_back({L::GAME_LOST, [] { return E::GameLost(L::GAME_LOST); }});
  m.push_back({L::GAME_TIE, [] { return E::GameTie(L::GAME_TIE); }});
  m.push_back({L::GAME_STARTED, [] { return E::GameStarted(L::GAME_STARTED); }});
  m.push_back({L::BUTTON_CLICK, [] { return E::ButtonClick(L::BUTTON_CLICK); }});
  m.push_back({L::BUTTON_CLOSE, [] { return E::ButtonClose(L::BUTTON_CLOSE); }});
  m.push_back({L::TOKEN_PLACED, [] { return E::TokenPlaced(L::TOKEN_PLACED); }});
  m.push_back({L::TOKEN_ERROR, [] { return E::TokenError(L::TOKEN_ERROR); }});
  return m;
}

// Prefers a file from the override folder, for example "button_click.wav" for button_click. A
// missing file, or one that WavFile::Load gives no clip for, falls through to synthesis, so a bad
// override does not silence the sound.
AudioClipPtr MakeOne(const Maker& m, const std::string& overrideDir) {
  if (!overrideDir.empty()) {
    std::filesystem::path p = std::filesystem::path(overrideDir) / (m.Name + ".wav");
    // With the error code, a failed file check counts as "no file" instead of throwing; an
    // exception leaving a pool thread would end the program.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec))
      if (auto clip = WavFile::Load(p.string(), m.Name)) return clip;
  }
  return m.Make();
}

}  // namespace

std::string ClipLibrary::OverrideFolder() { return (std::filesystem::path(Application::dataPath()) / "sounds").string(); }

std::string ClipLibrary::FireworksLaunchName(int i) { return "fireworks_launch_" + std::to_string(i + 1); }
std::string ClipLibrary::FireworksBurstName(int i) { return "fireworks_burst_" + std::to_string(i + 1); }
std::string ClipLibrary::MenuMusicName(int i) { return "menu_music_" + std::to_string(i + 1); }

// Renders all clips before it returns. The threads draw indices from one atomic counter and each
// index goes to a single thread, so the slots of made, sized beforehand, need no lock.
ClipLibrary ClipLibrary::Build(const std::string& overrideDir, int threads) {
  auto start = std::chrono::steady_clock::now();
  const std::vector<Maker> makers = Makers();
  std::vector<AudioClipPtr> made(makers.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // fetch_add returns the value before the increment, so with 20 makers the indices 0 to 19 are
    // handed out once and each thread stops at its first index of 20 or more.
    for (size_t i; (i = next.fetch_add(1)) < makers.size();) made[i] = MakeOne(makers[i], overrideDir);
  };
  // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
  if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread does a share of the work itself; with threads = 1 no
  // thread is created.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  // All threads must be joined before made is moved, as they write into it and use locals of this
  // function.
  for (auto& t : pool) t.join();

  ClipLibrary lib;
  lib.clips = std::move(made);
  lib.generationSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Mydebug::LogFormat("Sound library: {0} clips in {1:0.000} s", static_cast<int>(lib.clips.size()), lib.generationSeconds);
  return lib;
}

ClipLibrary ClipLibrary::Deferred(const std::string& overrideDir) {
  ClipLibrary lib;
  for (Maker& m : Makers()) {
    // Each closure owns a copy of its maker and of the folder, because the list from Makers() is
    // gone after the loop. The override file is looked for when the samples are made, not here.
    auto make = [maker = m, overrideDir] { return MakeOne(maker, overrideDir); };
    lib.clips.push_back(AudioClip::Deferred(m.Name, std::move(make)));
  }
  // Has to follow the loop above, since MenuMusic and Get search lib.clips by name.
  for (const AudioClipPtr& c : lib.MenuMusic()) AudioClipLoader::Shared().UnloadWhenUnused(c);
  AudioClipLoader::Shared().UnloadWhenUnused(lib.Get(FIREWORKS_MUSIC));
  return lib;
}

bool ClipLibrary::IsMusic(const AudioClip& clip) {
  // rfind with position 0 tests only for a prefix, so "menu_music_2" matches. The prefix must stay
  // in step with MenuMusicName.
  return clip.GetName() == FIREWORKS_MUSIC || clip.GetName().rfind("menu_music_", 0) == 0;
}

// Going backwards asks for token_error first, then token_placed, button_close and button_click,
// and comes to the fireworks loop last. Music is left out so that its samples are not made before
// they are needed.
void ClipLibrary::LoadEffects() const {
  // Makers() lists the longest first.
  for (auto c = clips.rbegin(); c != clips.rend(); ++c)
    if (!IsMusic(**c)) (*c)->LoadAudioData();
}

void ClipLibrary::LoadFireworksMusic() const {
  if (AudioClipPtr c = Get(FIREWORKS_MUSIC)) c->LoadAudioData();
}

// Searches linearly and returns the first match, so names must be unique for every clip to be
// reachable.
AudioClipPtr ClipLibrary::Get(const std::string& name) const {
  for (auto& c : clips)
    if (c->GetName() == name) return c;
  Mydebug::LogWarning("No sound named " + name);
  return nullptr;
}

// The position in the result is the track index. A name that is not found leaves a null entry
// instead of shortening the list, so the later tracks keep their indices; the two lists below work
// the same way.
std::vector<AudioClipPtr> ClipLibrary::MenuMusic() const {
  std::vector<AudioClipPtr> out;
  for (int i = 0; i < MENU_MUSIC_COUNT; ++i) out.push_back(Get(MenuMusicName(i)));
  return out;
}

std::vector<AudioClipPtr> ClipLibrary::FireworksLaunches() const {
  std::vector<AudioClipPtr> out;
  for (int i = 0; i < FIREWORKS_LAUNCH_COUNT; ++i) out.push_back(Get(FireworksLaunchName(i)));
  return out;
}

std::vector<AudioClipPtr> ClipLibrary::FireworksBursts() const {
  std::vector<AudioClipPtr> out;
  for (int i = 0; i < FIREWORKS_BURST_COUNT; ++i) out.push_back(Get(FireworksBurstName(i)));
  return out;
}
