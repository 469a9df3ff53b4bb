// A saved game whose tournament has ended (a win count of 5) while its last game is still open: the
// game can be finished, but it is not counted (a sixth win does not exist), its banner leads out of the
// tournament, and no further game of the ended tournament starts.
#include <gtest/gtest.h>

#include "screen/GameScreenFixture.h"
#include "screen/hud/GameOverPopupController.h"

namespace {

using TournamentEndedOnLoadTest = GameScreenFixture;

TEST_F(TournamentEndedOnLoadTest, TheOpenGameOfAnEndedTournamentEndsWithoutCountingAndLeadsOut) {
  for (int winner : {1, 2}) {
    SCOPED_TRACE(winner);
    VornGameState g(15);
    g.SetAndApplyGameModeIndex(0);  // two humans
    g.ActPlayer = static_cast<uint8_t>(winner);
    HexRules rules;
    // The winner has four in row 7, the other player four in row 9; the winner is to move.
    for (int x = 3; x <= 6; ++x) {
      ASSERT_TRUE(rules.DoMoveWithChecks(g, FMove{x, 7, static_cast<uint8_t>(winner)}));
      ASSERT_TRUE(rules.DoMoveWithChecks(g, FMove{x, 9, static_cast<uint8_t>(3 - winner)}));
    }
    VornGameState::Player1WinCount = winner == 1 ? 5 : 2;
    VornGameState::Player2WinCount = winner == 2 ? 5 : 2;
    g.Save(SavePath());
    VornGameState::Player1WinCount = VornGameState::Player2WinCount = 0;

    if (winner == 1) {
      StartUp();
    } else {
      game->LoadGameState();
      game->Show(nullptr, nullptr);
    }
    Frames(2);
    ASSERT_EQ(game->gameState.MoveList.size(), 8u);
    ASSERT_TRUE(VornGameState::IsTournamentEnded());
    TapCell({7, 7});
    Frames(2);
    EXPECT_EQ(game->gameState.Winner, winner);
    EXPECT_EQ(game->uiState, UIState::GameOver);
    EXPECT_EQ(winner == 1 ? VornGameState::Player1WinCount : VornGameState::Player2WinCount, 5);
    EXPECT_TRUE(game->GameOverPopup->gameObject()->activeSelf());

    // The banner leaves the ended tournament: a new one begins with both counts at 0.
    game->ButtonBanner_Clicked();
    Frames(2);
    EXPECT_EQ(VornGameState::Player1WinCount, 0);
    EXPECT_EQ(VornGameState::Player2WinCount, 0);
    EXPECT_TRUE(game->gameState.MoveList.empty());
  }
}

}  // namespace
