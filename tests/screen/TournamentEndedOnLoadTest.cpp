// A saved game whose tournament has ended (a win count of 5) while its last game is still open: the
// game can be finished, but it is not counted (a sixth win does not exist), its banner leads out of the
// tournament to the new-tournament screen (the rate popup over it when the user won), and no further
// game of the ended tournament starts: only the start button begins a new one, with both counts at 0.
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
      // The first case ended on the game screen of a new tournament: back to the main menu, whose
      // continue button opens the saved game as start-up would.
      game->ButtonMainMenu_Clicked();
      game->LoadGameState();
      built.mainMenu->RefreshUI();
      built.mainMenu->ButtonContinue_Clicked();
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

    // The banner leaves the ended tournament for the new-tournament screen; the counts stay until a
    // new tournament starts.
    game->ButtonBanner_Clicked();
    Frames(2);
    EXPECT_FALSE(game->IsShown());
    ASSERT_TRUE(built.settings->IsShown());
    EXPECT_FALSE(built.settings->showAsSettings);
    EXPECT_EQ(built.program->RateAppPopup->IsShown(), winner == 1);
    EXPECT_EQ(winner == 1 ? VornGameState::Player1WinCount : VornGameState::Player2WinCount, 5);
    if (winner == 1) built.program->RateAppPopup->Close();

    built.settings->ButtonStart_Clicked();
    Frames(2);
    EXPECT_TRUE(game->IsShown());
    EXPECT_EQ(VornGameState::Player1WinCount, 0);
    EXPECT_EQ(VornGameState::Player2WinCount, 0);
    EXPECT_TRUE(game->gameState.MoveList.empty());
  }
}

}  // namespace
