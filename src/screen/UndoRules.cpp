// UndoRules: the clock floor after an undo.
#include "screen/UndoRules.h"

#include <algorithm>

#include "model/VornGameState.h"

void UndoRules::RaiseClocksAfterUndo(VornGameState& g) {
  if (VornGameState::GameTimeLimit == 0) return;
  g.Player1TimeLeft = std::max(g.Player1TimeLeft, CLOCK_FLOOR_AFTER_UNDO);
  g.Player2TimeLeft = std::max(g.Player2TimeLeft, CLOCK_FLOOR_AFTER_UNDO);
}
