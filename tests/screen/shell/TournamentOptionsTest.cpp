// The tournament the command-line options start (their parsing is tested with the program's option
// table, tests/apps).
#include <gtest/gtest.h>

#include "ai/VornAI.h"
#include "screen/GameController.h"
#include "screen/ScreenTestSupport.h"
#include "shell/TournamentOptions.h"

namespace {

TEST(TournamentOptions, StartsAFreshTournamentOnTheGame) {
  ScreenStaticsGuard statics;
  const StartPlayerModes mode = VornGameState::StartPlayerMode;
  VornGameState::StartPlayerMode = StartPlayerModes::Player1;
  VornGameState::Player1WinCount = 3;
  VornGameState::Player2WinCount = 4;
  GameController game;
  HexRules rules;
  ASSERT_TRUE(rules.DoMoveWithChecks(game.gameState, {7, 7, 2}));
  TournamentOptions options;
  options.mode = 1;
  options.size = 9;
  options.clockSeconds = 60;
  options.safeMove = true;
  options.StartTournament(game);
  EXPECT_EQ(game.gameState.GameModeIndex, 1);
  EXPECT_EQ(game.gameState.Player2Type, PlayerType::Human);
  EXPECT_TRUE(game.gameState.Player2UpsideDownIfHuman);
  EXPECT_EQ(game.gameState.TableArraySize, 9);
  EXPECT_TRUE(game.gameState.MoveList.empty());
  EXPECT_EQ(VornGameState::GameTimeLimit, 60);
  EXPECT_NEAR(game.gameState.Player1TimeLeft, 60, 0.01f);
  EXPECT_TRUE(VornGameState::SafeMove);
  EXPECT_EQ(game.gameState.ActPlayer, 1);
  EXPECT_EQ(VornGameState::Player1WinCount, 0);
  EXPECT_EQ(VornGameState::Player2WinCount, 0);
  VornGameState::StartPlayerMode = mode;
}

}  // namespace
