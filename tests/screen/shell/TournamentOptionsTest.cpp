// The command-line options that start a tournament: the tournament they start through the
// new-tournament screen (their parsing is tested with the program's other options, tests/apps).
#include <gtest/gtest.h>

#include "ai/VornAI.h"
#include "screen/GameController.h"
#include "screen/GameScreenFixture.h"
#include "shell/MainMenuController.h"
#include "shell/SettingsMenuController.h"
#include "screen/ScreenTestSupport.h"
#include "shell/TournamentOptions.h"

namespace {

class TournamentOptionsScene : public GameScreenFixture {};

TEST_F(TournamentOptionsScene, StartAsTheStartButtonDoesAndOpenTheGameOverTheSettingsScreen) {
  VornGameState::StartPlayerMode = StartPlayerModes::Player1;
  VornGameState::Player1WinCount = 3;
  VornGameState::Player2WinCount = 4;
  VornGameState::SkinIndex = 2;
  StartUpOnTheMainMenu();
  HexRules rules;
  ASSERT_TRUE(rules.DoMoveWithChecks(game->gameState, {7, 7, 2}));
  // As the command line's option table fills them (its parsing is tested with the other options).
  TournamentOptions options;
  options.mode = 1;
  options.size = 9;
  options.clockSeconds = 60;
  options.safeMove = true;
  options.StartTournament(*built.mainMenu, *built.settings);
  Frames(1);
  EXPECT_EQ(game->gameState.GameModeIndex, 1);
  EXPECT_EQ(game->gameState.Player2Type, PlayerType::Human);
  EXPECT_TRUE(game->gameState.Player2UpsideDownIfHuman);
  EXPECT_EQ(game->gameState.TableArraySize, 9);
  EXPECT_TRUE(game->gameState.MoveList.empty());
  EXPECT_EQ(VornGameState::GameTimeLimit, 60);
  EXPECT_NEAR(game->gameState.Player1TimeLeft, 60, 0.1f);
  EXPECT_TRUE(VornGameState::SafeMove);
  EXPECT_EQ(game->gameState.ActPlayer, 1);
  EXPECT_EQ(VornGameState::Player1WinCount, 0);
  EXPECT_EQ(VornGameState::Player2WinCount, 0);
  EXPECT_EQ(VornGameState::SkinIndex, 2) << "an option not given keeps its value";
  EXPECT_TRUE(game->IsShown());
  EXPECT_FALSE(built.mainMenu->IsShown());
  EXPECT_FALSE(built.settings->IsShown());
  EXPECT_EQ(game->Parent(), built.settings) << "leaving the game lands on the settings screen";
  EXPECT_EQ(built.settings->Parent(), built.mainMenu);
}

TEST_F(TournamentOptionsScene, ABoardSizeOffTheSlidersListIsKept) {
  StartUpOnTheMainMenu();
  TournamentOptions options;
  options.size = 8;
  options.StartTournament(*built.mainMenu, *built.settings);
  EXPECT_EQ(game->gameState.TableArraySize, 8);
}

}  // namespace
