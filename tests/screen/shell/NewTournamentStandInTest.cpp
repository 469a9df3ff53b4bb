// The way back from the game screen while there is no settings screen: every way of leaving a finished
// tournament starts a new one with the same options and shows the game screen again; leaving a running
// tournament brings it back as it was.
#include <gtest/gtest.h>

#include "screen/GameScreenFixture.h"
#include "screen/hud/GameOverPopupController.h"
#include "shell/NewTournamentStandIn.h"

namespace {

class NewTournamentStandInTest : public GameScreenFixture {
 protected:
  // The computer's moves land when its thinking time ends, however long its search takes here.
  NewTournamentStandInTest() { GameController::WaitForTheSearchOnAFixedStep = true; }
  ~NewTournamentStandInTest() override { GameController::WaitForTheSearchOnAFixedStep = false; }

  void LeaveAndSettle(LeaveWay way) {
    Leave(way);
    Frames(2);
  }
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
    ASSERT_TRUE(game->GameOverPopup->gameObject()->activeSelf());
  }
};

TEST_F(NewTournamentStandInTest, LeavingAFinishedTournamentStartsANewOneWithTheSameOptions) {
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
    LoseTheTournament();
    const VornAI* before = game->AI.get();
    LeaveAndSettle(way);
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

TEST_F(NewTournamentStandInTest, LeavingARunningTournamentBringsItBackAsItWas) {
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
    LeaveAndSettle(way);
    EXPECT_TRUE(game->IsShown());
    EXPECT_EQ(VornGameState::Player1WinCount, 4);
    EXPECT_EQ(VornGameState::Player2WinCount, 4);
    EXPECT_EQ(game->gameState.MoveList.size(), moves);
    EXPECT_EQ(TokenCount(), 2);
  }
  // Asked directly on a running tournament, the stand-in starts nothing.
  EXPECT_FALSE(NewTournamentStandIn::StartNewTournamentIfEnded(*game));
  EXPECT_EQ(game->gameState.MoveList.size(), 2u);
}

}  // namespace
