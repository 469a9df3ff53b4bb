// SoundEffects: the synthesised effects of the game: button click and close, token placed and refused,
// the game's start and its three endings, and the fireworks (launch whistles, bursts, and the
// background loop). Each returns a finished, normalised stereo clip.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

class SoundEffects {
 public:
  static AudioClipPtr ButtonClick(const std::string& name);
  static AudioClipPtr ButtonClose(const std::string& name);
  static AudioClipPtr TokenPlaced(const std::string& name);
  static AudioClipPtr TokenError(const std::string& name);
  static AudioClipPtr GameStarted(const std::string& name);
  static AudioClipPtr GameWon(const std::string& name);
  static AudioClipPtr GameLost(const std::string& name);
  static AudioClipPtr GameTie(const std::string& name);
  // variant 0, 1, 2...: different pitch sweeps and lengths.
  static AudioClipPtr FireworksLaunch(const std::string& name, int variant);
  static AudioClipPtr FireworksBurst(const std::string& name, int variant);
  // A seamless loop of distant crackle and rumble.
  static AudioClipPtr FireworksLoop(const std::string& name, float seconds);

  static constexpr float UI_PEAK = 0.4f;
  static constexpr float JINGLE_PEAK = 0.5f;
  static constexpr float FIREWORKS_PEAK = 0.5f;
};
