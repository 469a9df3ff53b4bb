// Who may give up, the give-up popup's turn, and the clock floor after an undo.
#include <gtest/gtest.h>

#include "model/VornGameState.h"
#include "screen/GiveUpRules.h"
#include "screen/ScreenTestSupport.h"
#include "screen/UndoRules.h"

namespace {

// Runs a table of positions through the two give-up predicates, then checks how clocks change
// after an undo. Giving up is refused when a computer is to move or when Winner is non-zero,
// whoever is to move. The popup is turned only in the row where a human player 2 is to move with
// the opposite-seating flag set.
TEST(GiveUpRules, OnlyAHumanToMoveInAnOpenGame) {
  struct Case { PlayerType p2; uint8_t act; uint8_t winner; bool opposite; bool canGiveUp; bool turned; };
  const PlayerType C = PlayerType::Computer, H = PlayerType::Human;
  for (const Case& c : {Case{C, 1, 0, true, true, false}, Case{C, 2, 0, true, false, false},
                        Case{H, 2, 0, true, true, true}, Case{H, 2, 0, false, true, false},
                        Case{H, 1, 0, true, true, false}, Case{H, 1, 2, true, false, false},
                        Case{C, 1, 3, false, false, false}}) {
    VornGameState g(15);
    g.Player2Type = c.p2;
    g.ActPlayer = c.act;
    g.Winner = c.winner;
    g.Player2UpsideDownIfHuman = c.opposite;
    EXPECT_EQ(GiveUpRules::CanGiveUp(g), c.canGiveUp) << int(c.act) << " " << int(c.winner);
    EXPECT_EQ(GiveUpRules::IsPopupUpsideDown(g), c.turned) << int(c.act) << " " << int(c.winner);
  }
}

TEST(UndoRules, ClocksBelowTenSecondsAreRaised) {
  // GameTimeLimit is static, so the guard puts its earlier value back when the test ends.
  ScreenStaticsGuard guard;
  VornGameState::GameTimeLimit = 300;
  VornGameState g(15);
  g.Player1TimeLeft = 6;
  g.Player2TimeLeft = 42;
  UndoRules::RaiseClocksAfterUndo(g);
  EXPECT_FLOAT_EQ(g.Player1TimeLeft, 10);
  EXPECT_FLOAT_EQ(g.Player2TimeLeft, 42);

  // With a limit of 0 the floor does not apply: a clock at 0 stays there instead of rising to 10.
  VornGameState::GameTimeLimit = 0;
  g.Player1TimeLeft = 0;
  UndoRules::RaiseClocksAfterUndo(g);
  EXPECT_FLOAT_EQ(g.Player1TimeLeft, 0);
}

}  // namespace
