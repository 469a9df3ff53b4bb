// FPSController: votes, the render interval and the rate display.
#include "toolkit/fps/FPSController.h"

#include <charconv>
#include <cmath>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/time/Time.h"

// Voters add or renew time-limited votes at any moment; each Update then turns them into a render
// interval, derives the effective rate from it and refreshes the label. That order matters,
// because the rate is computed from the interval just set. The number shown is the display's
// refresh rate divided by that interval, not a count of drawn frames.
void FPSController::Awake() {
  EnsureNotNull(BackgroundImage, TextFPS);
  ++fpsControllerObjectCount;
  if (fpsControllerObjectCount > 1)
    Mydebug::LogError(LogContext(*this), "More than one FPSController exists! One is on: " + std::string(gameObject()->GetName()));
}

// A voter can hold one vote of each kind at once; a new expiry replaces the old one even when it
// is earlier.
void FPSController::AddFPSVote(const Component* voter, FPSVote vote, float durationSec) {
  const float expiry = Time::time() + durationSec;
  if (vote == FPSVote::Half)
    votesForHalfFPS.Set(voter, expiry);
  else if (vote == FPSVote::Max)
    votesForMaxFPS.Set(voter, expiry);
}

void FPSController::RemoveVotesOf(const Component* voter) {
  votesForMaxFPS.Remove(voter);
  votesForHalfFPS.Remove(voter);
}

void FPSController::RemoveOutdatedVotes(FPSVoteMap& map) { map.RemoveOutdated(Time::time()); }

void FPSController::ControlFPSFunction() {
  // Mode None applies these two as they stand, which undoes an interval left over from the votes
  // mode.
  int targetFrameRate = -1;
  int renderInterval = 1;
  const int refreshRate = Screen::currentResolution().refreshRate;
  if (Mode == ControlFPSMode::AutoVSyncFromVotes) {
    RemoveOutdatedVotes(votesForMaxFPS);
    RemoveOutdatedVotes(votesForHalfFPS);
    targetFrameRate = 60;
    // A Max vote beats any Half votes. Slow displays are drawn every frame too: at 30 Hz, interval
    // 3 would leave 10 frames a second.
    if (!votesForMaxFPS.Empty() || refreshRate < MaxFPSUnderRefreshRate)
      renderInterval = 1;
    else if (!votesForHalfFPS.Empty())
      renderInterval = 2;
    else
      renderInterval = 3;
  } else if (Mode == ControlFPSMode::UseScreenRefreshRate) {
    targetFrameRate = refreshRate > 25 ? refreshRate : 25;
  }
  Application::SetVSyncCount(1);
  if (Application::renderFrameInterval() != renderInterval) Application::SetRenderFrameInterval(renderInterval);
  if (Application::targetFrameRate() != targetFrameRate) Application::SetTargetFrameRate(targetFrameRate);
}

void FPSController::MeasureFPS() {
  currentFPS = static_cast<float>(Screen::currentResolution().refreshRate / Application::renderFrameInterval());
}

// On a 60 Hz display the intervals 3, 2 and 1 give 20, 30 and 60: red, yellow and green.
Color FPSController::GetPFSColor(float fps) {
  if (fps < 23) return Color::red();
  if (fps < 43) return Color::yellow();
  return Color::green();
}

// Runs every frame: the readout is written again only when the whole number it shows changes (or the
// label was given other text), into kept storage, so a frame allocates nothing.
void FPSController::RefreshUI() {
  if (!TextFPS || !TextFPS->isActiveAndEnabled()) return;
  const long shown = std::lround(currentFPS);
  if (shown != shownFPS || TextFPS->text() != readout) {
    shownFPS = shown;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, shown).ptr;
    readout.assign("FPS: ");
    readout.append(digits, end);
    TextFPS->SetText(readout);
  }
  TextFPS->SetColor(GetPFSColor(currentFPS));
}

void FPSController::Update() {
  ControlFPSFunction();
  MeasureFPS();
  RefreshUI();
}
