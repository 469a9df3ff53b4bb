// The ways out of the game screen and back: every way of leaving a finished tournament lands on the
// new-tournament screen (the main-menu button on the main menu), whose start button begins a new
// tournament with the same options; leaving a running tournament lands on the settings screen, whose
// back button brings the game back as it was.
#include <gtest/gtest.h>

#include "screen/hud/GameOverPopupController.h"
#include "screen/shell/MenusFixture.h"

namespace {

class MenuNavigationTest : public MenusFixture {
 protected:
  // The computer's moves land when its thinking time ends, however long its search takes here.
  MenuNavigationTest() { GameController::WaitForTheSearchOnAFixedStep = true; }
  ~MenuNavigationTest() override { GameController::WaitForTheSearchOnAFixedStep = false; }

  // Player 2 wins the deciding game of a tournament on a 2-minute clock: a few tokens on the board, the
  // trophies up, the banner out.
  void LoseTheTournament() {
    game->gameState.Reset(11);
    game->StartNewGame();
    Frames(2);
    TapCell({3, 3});
    Seconds(2);
    VornGameState::Player2WinCount = 4;
    game->gameState.Player1TimeLeft = 0.01f;
    Frames(3);
    ASSERT_EQ(game->uiState, UIState::GameOver);
    ASSERT_TRUE(VornGameState::IsTournamentEnded());
  }
  // Where leaving landed: the settings screen, or for the main-menu button the main menu, from which
  // the new-tournament button leads on to it.
  void OnToTheSettingsScreen(LeaveWay way) {
    Frames(2);
    if (way == LeaveWay::MainMenuButton) {
      ASSERT_TRUE(Menu()->IsShown());
      OpenNewTournament();
    }
    ASSERT_TRUE(Settings()->IsShown());
    EXPECT_FALSE(game->IsShown());
  }
};

TEST_F(MenuNavigationTest, LeavingAFinishedTournamentOffersANewOneWithTheSameOptions) {
  VornGameState::GameTimeLimit = 120;
  VornGameState::SafeMove = true;
  VornGameState::SkinIndex = 1;
  // The loser of the deciding game starts the next one.
  VornGameState::StartPlayerMode = StartPlayerModes::Loser;
  StartUp();
  game->gameState.SetAndApplyGameModeIndex(3);
  for (const auto& [way, name] : LEAVE_WAYS) {
    SCOPED_TRACE(name);
    VornGameState::StartPlayer = 1;
    if (!game->IsShown()) Menu()->ButtonContinue_Clicked();
    LoseTheTournament();
    Leave(way);
    OnToTheSettingsScreen(way);
    EXPECT_FALSE(Settings()->showAsSettings);
    EXPECT_TRUE(InSettings("ButtonStart")->activeInHierarchy());
    EXPECT_EQ(Settings()->tempGameModeIndex, 3);
    const VornAI* before = game->AI.get();
    TapObject(InSettings("ButtonStart"));
    Frames(2);
    EXPECT_TRUE(game->IsShown());
    EXPECT_EQ(VornGameState::Player1WinCount, 0);
    EXPECT_EQ(VornGameState::Player2WinCount, 0);
    EXPECT_FALSE(VornGameState::IsTournamentEnded());
    EXPECT_EQ(game->gameState.GameModeIndex, 3);
    EXPECT_EQ(game->gameState.TableArraySize, 11);
    EXPECT_TRUE(game->gameState.MoveList.empty());
    EXPECT_EQ(game->gameState.Winner, 0);
    EXPECT_NEAR(game->gameState.Player1TimeLeft, 120, 5 * DT) << "a full clock, run down for the frames since";
    EXPECT_EQ(VornGameState::GameTimeLimit, 120);
    EXPECT_TRUE(VornGameState::SafeMove);
    EXPECT_EQ(VornGameState::SkinIndex, 1);
    EXPECT_EQ(VornGameState::StartPlayer, 1) << "player 1 lost the deciding game";
    EXPECT_EQ(TokenCount(), 0);
    EXPECT_NE(game->AI.get(), before) << "the screen was shown again";
    // A game of the new tournament is under way: the banner gone, the clocks in place of the trophies,
    // the first tap taken.
    EXPECT_FALSE(game->GameOverPopup->gameObject()->activeSelf());
    EXPECT_EQ(game->uiState, UIState::Player1Turn);
    EXPECT_FALSE(game->HUD1TrophyParts->activeSelf());
    EXPECT_TRUE(game->HUD1TimeText->gameObject()->activeInHierarchy());
    EXPECT_TRUE(game->ClickEnabled);
  }
}

TEST_F(MenuNavigationTest, LeavingARunningTournamentAndComingBackKeepsItAsItWas) {
  StartUp();
  for (const auto& [way, name] : LEAVE_WAYS) {
    if (way == LeaveWay::BannerTap) continue;  // between the games of a tournament it starts the next game
    SCOPED_TRACE(name);
    game->gameState.Reset(15);
    game->StartNewGame();
    Frames(2);
    TapCell({7, 7});
    Seconds(2);
    VornGameState::Player1WinCount = 4;
    VornGameState::Player2WinCount = 4;
    const auto moves = game->gameState.MoveList.size();
    ASSERT_EQ(moves, 2u);
    Leave(way);
    Frames(2);
    if (way == LeaveWay::MainMenuButton) {
      EXPECT_TRUE(Menu()->IsShown());
      EXPECT_TRUE(InMenu("ButtonContinue")->activeSelf());
    } else {
      EXPECT_TRUE(Settings()->IsShown());
      EXPECT_TRUE(Settings()->showAsSettings);
      EXPECT_FALSE(InSettings("GameModeControls")->activeInHierarchy());
      EXPECT_TRUE(InSettings("ButtonBack")->activeInHierarchy());
    }
    ComeBack();
    Frames(1);
    EXPECT_TRUE(game->IsShown());
    EXPECT_EQ(VornGameState::Player1WinCount, 4);
    EXPECT_EQ(VornGameState::Player2WinCount, 4);
    EXPECT_EQ(game->gameState.MoveList.size(), moves);
    EXPECT_EQ(TokenCount(), 2);
  }
}

}  // namespace
