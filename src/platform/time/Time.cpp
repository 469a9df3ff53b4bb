// Time: advancing the clocks.
#include "platform/time/Time.h"

#include <algorithm>
#include <chrono>

namespace {
// Advance accumulates scaled and unscaled time per frame; real time counts separately from this
// start point, which Reset leaves alone.
const auto startClock = std::chrono::steady_clock::now();
}

float Time::realtimeSinceStartup() {
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - startClock).count();
}

void Time::Advance(float unscaledSeconds) {
  unscaledDelta = std::max(0.0f, unscaledSeconds);
  unscaledNow += unscaledDelta;
  // Capped before scaling: 0.5 s at scale 2 gives 0.667, not 1.
  delta = std::min(unscaledDelta, maxDelta) * scale;
  timeNow += delta;
  ++frames;
}

void Time::Reset() {
  timeNow = delta = unscaledNow = unscaledDelta = 0;
  scale = 1;
  frames = 0;
}
