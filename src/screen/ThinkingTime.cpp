// ThinkingTime: the computer's minimum thinking time.
#include "screen/ThinkingTime.h"

#include <algorithm>

#include "ai/VornAI.h"

float ThinkingTime::MinimumWait(bool clockOn, float player2TimeLeft, bool hasMoves) {
  const bool hurry = clockOn && player2TimeLeft < VornAI::HURRY_REMAINING_TIME_SEC;
  const float t = hurry ? VornAI::MIN_THINKING_TIME_WHEN_HURRY : VornAI::MIN_THINKING_TIME;
  // The undo floor matters only with moves on the board: hurried, it lifts 0.75 to 1.0; unhurried,
  // 1.5 is already larger.
  return std::max(t, hasMoves ? VornAI::LITTLE_THINKING_TIME_AFTER_UNDO_TIME : 0.0f);
}
