// FPSController: the one component that decides how often the screen is drawn. Moving things cast
// time-limited votes (Half: every second frame, Max: every frame); in AutoVSyncFromVotes mode it drops
// expired votes each frame and sets the platform's render interval from what remains (every third frame
// without votes). It also shows the effective drawing rate in a label.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/common/CommonBehaviour.h"
#include "toolkit/fps/FPSVote.h"
#include "toolkit/fps/FPSVoteMap.h"

class FPSController : public CommonBehaviour {
 public:
  enum class ControlFPSMode : int32_t { None = 0, AutoVSyncFromVotes = 1, UseScreenRefreshRate = 2 };

  static constexpr float LONG_TIME_SEC = 100000.0f;  // a vote meant to last until it is withdrawn

  ControlFPSMode Mode = ControlFPSMode::None;
  int32_t MaxFPSUnderRefreshRate = 40;  // displays below this rate are always drawn every frame
  Ref<Image> BackgroundImage;
  Ref<Text> TextFPS;

  // Half or Max: the voter's vote of that kind now lasts durationSec from now. Third: nothing.
  void AddFPSVote(const Component* voter, FPSVote vote, float durationSec);
  void RemoveVotesOf(const Component* voter);
  // Drops every vote that expired before now (game time).
  static void RemoveOutdatedVotes(FPSVoteMap& map);
  void ControlFPSFunction();
  void MeasureFPS();
  void RefreshUI();
  static Color GetPFSColor(float fps);
  float CurrentFPS() const { return currentFPS; }

  const FPSVoteMap& VotesForMaxFPS() const { return votesForMaxFPS; }
  const FPSVoteMap& VotesForHalfFPS() const { return votesForHalfFPS; }
  // Controllers created so far in this process (a destroyed one still counts).
  static int32_t ControllerCount() { return fpsControllerObjectCount; }
  // For tests, which build one scene after another in one process.
  static void ResetControllerCount() { fpsControllerObjectCount = 0; }

  void Awake() override;
  void Update() override;
  void VisitReferences(ReferenceVisitor& v) override {
    CommonBehaviour::VisitReferences(v);
    v(BackgroundImage);
    v(TextFPS);
  }

 private:
  static inline int32_t fpsControllerObjectCount = 0;
  float currentFPS = 0;
  FPSVoteMap votesForMaxFPS;
  FPSVoteMap votesForHalfFPS;
  long shownFPS = -1;   // the number in the readout
  std::string readout;  // its text, kept so that refreshing allocates nothing
};
