// ClipLibrary: every sound of the game: the button, token and end-of-game effects, the fireworks
// (launches, bursts, background loop, tune) and the menu music. A WAV file named after a clip
// ("<name>.wav") in the override folder replaces the synthesised clip. Build makes everything at once
// (tools, tests); Deferred gives the clips at once and makes their samples later, in the background
// (AudioClipLoader): the game asks for the effects at start (LoadEffects); the music (a menu track, the
// fireworks tune) is made when it is played and dropped again once nothing holds it.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

class ClipLibrary {
 public:
  static constexpr const char* BUTTON_CLICK = "button_click";
  static constexpr const char* BUTTON_CLOSE = "button_close";
  static constexpr const char* TOKEN_PLACED = "token_placed";
  static constexpr const char* TOKEN_ERROR = "token_error";
  static constexpr const char* GAME_STARTED = "game_started";
  static constexpr const char* GAME_WON = "game_won";
  static constexpr const char* GAME_LOST = "game_lost";
  static constexpr const char* GAME_TIE = "game_tie";
  static constexpr const char* FIREWORKS_LOOP = "fireworks_loop";
  static constexpr const char* FIREWORKS_MUSIC = "fireworks_music";
  static constexpr int FIREWORKS_LAUNCH_COUNT = 3;
  static constexpr int FIREWORKS_BURST_COUNT = 4;
  static constexpr int MENU_MUSIC_COUNT = 3;

  // Synthesises everything (threads: 0 = as many as the machine has, at most 8). overrideDir may be empty
  // (no overrides); the game passes OverrideFolder().
  static ClipLibrary Build(const std::string& overrideDir = "", int threads = 0);
  // Every clip deferred; the music drops its samples once nothing holds it.
  static ClipLibrary Deferred(const std::string& overrideDir = "");
  // Asks for every clip but the music, those heard first (clicks, tokens) first.
  void LoadEffects() const;
  // Asks for the fireworks tune ahead of its use (the sound tour).
  void LoadFireworksMusic() const;
  // The game's override folder: "sounds" in the assets folder.
  static std::string OverrideFolder();

  // nullptr (logged as a warning) for an unknown name.
  AudioClipPtr Get(const std::string& name) const;
  const std::vector<AudioClipPtr>& All() const { return clips; }
  std::vector<AudioClipPtr> MenuMusic() const;
  std::vector<AudioClipPtr> FireworksLaunches() const;
  std::vector<AudioClipPtr> FireworksBursts() const;
  // Wall-clock time Build took.
  double GenerationSeconds() const { return generationSeconds; }

  static std::string FireworksLaunchName(int i);
  static std::string FireworksBurstName(int i);
  static std::string MenuMusicName(int i);
  // A menu track or the fireworks tune.
  static bool IsMusic(const AudioClip& clip);

 private:
  std::vector<AudioClipPtr> clips;
  double generationSeconds = 0;
};
