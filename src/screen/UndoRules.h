// UndoRules: the debug undo's clock floor. After an undo each clock under 10 s is raised to 10 s, so
// the replayed turn is not lost on time at once. GameController's ButtonUndo_Clicked uses it.
#pragma once

class VornGameState;

class UndoRules {
 public:
  static constexpr float CLOCK_FLOOR_AFTER_UNDO = 10;
  // Only with a clock on.
  static void RaiseClocksAfterUndo(VornGameState& gameState);
};
