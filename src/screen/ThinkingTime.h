// ThinkingTime: how long the computer's move waits at least before it is shown, so that a quick search
// still reads as a turn: 1.5 s; with under 30 s on the computer's clock 1.0 s, or 0.75 s when it opens
// the game on an empty board. GameController's turn state machine sets it when the computer's turn
// begins.
#pragma once

class ThinkingTime {
 public:
  static float MinimumWait(bool clockOn, float player2TimeLeft, bool hasMoves);
};
