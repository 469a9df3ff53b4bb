// The command-line options that start a tournament: what is taken out of the arguments, what is left
// for the engine, the refusals, and the tournament they start.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ai/VornAI.h"
#include "screen/GameController.h"
#include "screen/GameScreenFixture.h"
#include "shell/MainMenuController.h"
#include "shell/SettingsMenuController.h"
#include "screen/ScreenTestSupport.h"
#include "shell/TournamentOptions.h"

namespace {

std::vector<std::string> Args(std::initializer_list<const char*> a) {
  std::vector<std::string> v{"vorn"};
  v.insert(v.end(), a.begin(), a.end());
  return v;
}

TEST(TournamentOptions, TakesItsOwnOptionsAndLeavesTheEnginesOnes) {
  auto args = Args({"--headless", "--mode", "4", "--size", "11", "--clock", "300", "--safe-move", "0", "--debug",
                    "--size", "1080x1920", "--script", "x.vscript"});
  const TournamentOptions o = TournamentOptions::Extract(args);
  EXPECT_EQ(o.mode, 4);
  EXPECT_EQ(o.size, 11);
  EXPECT_EQ(o.clockSeconds, 300);
  EXPECT_EQ(o.safeMove, false);
  EXPECT_TRUE(o.debug);
  EXPECT_TRUE(o.StartsTournament());
  EXPECT_EQ(args, Args({"--headless", "--size", "1080x1920", "--script", "x.vscript"}));

  auto plain = Args({"--debug"});
  const TournamentOptions d = TournamentOptions::Extract(plain);
  EXPECT_FALSE(d.StartsTournament()) << "debug mode alone keeps the saved game";
  EXPECT_EQ(plain, Args({}));
}

TEST(TournamentOptions, RefusesMissingAndMalformedValues) {
  const std::vector<std::vector<std::string>> bad = {
      Args({"--mode"}),         Args({"--mode", "7"}),    Args({"--mode", "-1"}),  Args({"--size", "4"}),
      Args({"--size", "100"}),  Args({"--clock", "ten"}), Args({"--clock", "-5"}), Args({"--safe-move", "2"}),
      Args({"--size", "15.5"}), Args({"--mode", "2x"}),
  };
  for (auto args : bad) {
    SCOPED_TRACE(args[1] + (args.size() > 2 ? " " + args[2] : std::string()));
    EXPECT_THROW(TournamentOptions::Extract(args), std::runtime_error);
  }
}

class TournamentOptionsScene : public GameScreenFixture {};

TEST_F(TournamentOptionsScene, StartAsTheStartButtonDoesAndOpenTheGameOverTheSettingsScreen) {
  VornGameState::StartPlayerMode = StartPlayerModes::Player1;
  VornGameState::Player1WinCount = 3;
  VornGameState::Player2WinCount = 4;
  VornGameState::SkinIndex = 2;
  StartUpOnTheMainMenu();
  HexRules rules;
  ASSERT_TRUE(rules.DoMoveWithChecks(game->gameState, {7, 7, 2}));
  auto args = Args({"--mode", "1", "--size", "9", "--clock", "60", "--safe-move", "1"});
  TournamentOptions::Extract(args).StartTournament(*built.mainMenu, *built.settings);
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
  auto args = Args({"--size", "8"});
  TournamentOptions::Extract(args).StartTournament(*built.mainMenu, *built.settings);
  EXPECT_EQ(game->gameState.TableArraySize, 8);
}

}  // namespace
