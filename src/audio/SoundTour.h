// SoundTour: a small scene that plays the game's sounds the way the game does, through the audio
// listener, SoundManager, MusicManager and FireworksSoundManager on scene objects, on a fixed timeline of
// game time: menu music, button clicks, the game-started, token (both players) and refused-move sounds,
// three clicks in one frame, won, fireworks with their loop and tune, lost, tie, the menu music resumed
// where it was paused, the music volume at zero and back, and the music stopped. It then quits.
//   vorn --play-sounds --scene [--headless] [--fixed-dt S] [--size WxH] [--sounds-dir DIR]
// In a window the listener opens the sound card (SDL's disk driver writes the mix to a file, which is how
// the window session is measured); headless runs use the null device. Each step is logged and shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio/ClipLibrary.h"
#include "platform/app/EngineOptions.h"
#include "toolkit/common/CommonBehaviour.h"

class Scene;
class Text;

class SoundTour : public CommonBehaviour {
 public:
  struct Step {
    float Time;  // game time, seconds
    std::string Name;
    std::function<void()> Run;
  };

  // Music volume used by the tour (the game's default setting, 40 %).
  static constexpr float MUSIC_VOLUME = 0.4f;

  std::vector<Step> Steps;
  Ref<Text> Caption;
  bool QuitAtEnd = true;

  void Update() override;
  void VisitReferences(ReferenceVisitor& v) override;
  // The steps that have run.
  int StepsDone() const { return next; }

 private:
  int next = 0;
};

// Builds the tour's objects (canvas with caption, listener when `withListener`, sound pool, music player,
// fireworks) into the current scene, using the library's clips. Returns the tour component.
SoundTour* BuildSoundTour(const ClipLibrary& library, bool withListener = true);
// The length of the tour's timeline in seconds.
float SoundTourLength(const SoundTour& tour);
// Runs the tour in a window or headless; the process exit code.
int RunSoundTour(const EngineOptions& options, const std::string& soundsDir);
