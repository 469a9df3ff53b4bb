// The debug overlay on the real game screen: the markers of the candidate moves and of where each
// level would play, the computer playing a human's turn, the winner buttons, and nothing of it
// outside debug mode but the winner buttons.
#include <gtest/gtest.h>

#include <functional>

#include "log/LogCapture.h"
#include "model/HexRules.h"
#include "platform/app/Screen.h"
#include "platform/controls/ScrollRect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screen/Autoscroller.h"
#include "screen/AvatarDebugTokenController.h"
#include "screen/DebugTokenController.h"
#include "screen/GameScreenFixture.h"
#include "toolkit/common/CommonBehaviour.h"

namespace {

// Plays games on the real screen, calls the debug button handlers in between, and checks markers,
// turns, win counts and sound. Most tests begin with StartOnPlayer1sTurn, which leaves a token of
// each side on the board and player 1 to move; debug mode is switched on after that. The computer
// searches beside the frames, so a test first waits for the search and then steps frames to let
// its move appear. Markers reads the debug tokens from their folder in the scene.
class GameScreenDebugTest : public GameScreenFixture {
 protected:
  // The start must give player 1 the turn, or the tap would not be player 1's. The computer then
  // answers as player 2, and the method ends when the turn is back.
  void StartOnPlayer1sTurn() {
    StartUp();
    Frames(2);
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
    TapCell({7, 7});
    UntilPlayer1sTurn();
  }
  // Steps at most 400 frames, so a turn that does not come back ends in a failed assertion and not
  // in an endless loop. If it is player 1's turn already, no frame runs.
  void UntilPlayer1sTurn() {
    for (int i = 0; i < 400 && game->uiState != UIState::Player1Turn; ++i) {
      WaitForTheSearch();
      Frames(1);
    }
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
  }
  // The first free cell from a cell rightwards along its row.
  Int2 FreeCellFrom(Int2 cell) const {
    while (game->gameState.Cell(cell.X, cell.Y) != 0) ++cell.X;
    // The row needs a free cell at or right of the start. From 6,6 with just 7,7 and the
    // computer's answer on the board, the result is 6,6, or 7,6 if the computer took 6,6.
    return cell;
  }
  // A marker whose destruction was requested can still be a child of the folder, so such markers
  // are left out of the list.
  std::vector<GameObject*> Markers() const {
    std::vector<GameObject*> out;
    GameObject* folder = game->DebugTokensFolder;
    for (int i = 0; i < folder->childCount(); ++i)
      if (!folder->GetChild(i)->IsDestroyRequested()) out.push_back(folder->GetChild(i));
    return out;
  }
};

TEST_F(GameScreenDebugTest, OutsideDebugModeOnlyTheWinnerButtonsAct) {
  StartOnPlayer1sTurn();
  const size_t moves = game->gameState.MoveList.size();
  // Debug mode is still off here, so these four calls must leave no marker, no replaced player and
  // no extra move.
  game->ButtonDEBUGGetStateValue_Clicked();
  game->ButtonDEBUGGetPossibleMoves_Clicked();
  game->ButtonDEBUGKiHovaRakna_Clicked();
  game->ButtonDEBUGReplaceHumanByComputerInThisTurn_Clicked(3);
  Frames(1);
  EXPECT_TRUE(Markers().empty());
  EXPECT_FALSE(game->thisHumanPlayerIsReplacedByComputerInThisTurn);
  EXPECT_EQ(game->gameState.ActPlayer, 1);
  EXPECT_EQ(game->gameState.MoveList.size(), moves);
  game->ButtonDEBUGPlayerXWins_Clicked(1);
  Frames(1);
  EXPECT_EQ(game->uiState, UIState::GameOver);
  EXPECT_EQ(game->gameState.Winner, 1);
  EXPECT_EQ(VornGameState::Player1WinCount, 1) << "a declared win counts for the tournament";
}

TEST_F(GameScreenDebugTest, MarkersShowTheCandidatesAndEachLevelsChoiceUntilATap) {
  StartOnPlayer1sTurn();
  built.program->SetIsDebug(true);
  game->ButtonDEBUGKiHovaRakna_Clicked();
  // Read without a frame in between: the handler must have made its markers by the time it
  // returns.
  const std::vector<GameObject*> levels = Markers();
  ASSERT_EQ(levels.size(), 5u);
  for (size_t i = 0; i < levels.size(); ++i) {
    auto* marker = levels[i]->GetComponent<AvatarDebugTokenController>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(levels[i]->GetName().rfind("AvatarDebugToken ", 0), 0u);
    EXPECT_EQ(game->gameState.Cell(marker->X, marker->Y), 0) << "a level plays on a free cell";
    // Marker i shows picture i + 1 and hides the others: the first of the five shows picture 1,
    // the last picture 5, and picture 0 stays hidden on each.
    for (int k = 0; k < AvatarDebugTokenController::LEVEL_COUNT; ++k)
      EXPECT_EQ(marker->Images[k]->gameObject()->activeSelf(), k == static_cast<int>(i) + 1);
  }

  game->ButtonDEBUGGetPossibleMoves_Clicked();
  Frames(1);
  const std::vector<GameObject*> candidates = Markers();
  ASSERT_FALSE(candidates.empty());
  int best = 0;
  for (GameObject* go : candidates) {
    auto* marker = go->GetComponent<DebugTokenController>();
    ASSERT_NE(marker, nullptr);
    // A candidate belongs to neither player, so its value is 0, the same as a free cell's.
    EXPECT_EQ(marker->Value, 0);
    EXPECT_EQ(game->gameState.Cell(marker->X, marker->Y), 0);
    const std::string text = go->GetComponentInChildren<Text>(true)->text();
    EXPECT_EQ(text.rfind("<color=cyan>#", 0), 0u) << text;
    // The comparison adds 1 for a marker with orange text and 0 for another, so the sum counts the
    // best moves.
    best += text.find("<color=orange>") != std::string::npos;
  }
  EXPECT_EQ(best, 1) << "one best move";

  // An accepted tap on the board clears the markers.
  const Int2 free = FreeCellFrom({6, 6});
  TapCell(free);
  EXPECT_EQ(game->gameState.Cell(free.X, free.Y), 1);
  Frames(1);
  EXPECT_TRUE(Markers().empty());
}

TEST_F(GameScreenDebugTest, TheComputerPlaysAHumansTurnAndHandsItBack) {
  StartOnPlayer1sTurn();
  built.program->SetIsDebug(true);
  const size_t moves = game->gameState.MoveList.size();
  game->ButtonDEBUGReplaceHumanByComputerInThisTurn_Clicked(3);
  EXPECT_TRUE(game->thisHumanPlayerIsReplacedByComputerInThisTurn);
  // Taps are off as soon as the handler returns, before any frame, so the human cannot place a
  // token in the turn the computer is searching for.
  EXPECT_FALSE(game->ClickEnabled);
  EXPECT_NE(game->HUD1PlayerTypeImage->sprite(), game->GetAvatarSpriteFor(PlayerType::Human, 0, 0));
  WaitForTheSearch();
  Frames(1);
  ASSERT_EQ(game->gameState.MoveList.size(), moves + 1);
  EXPECT_EQ(game->gameState.MoveList.back().Value, 1) << "the computer played player 1's token";
  EXPECT_FALSE(game->thisHumanPlayerIsReplacedByComputerInThisTurn);
  EXPECT_EQ(game->HUD1PlayerTypeImage->sprite(), game->GetAvatarSpriteFor(PlayerType::Human, 0, 0));
}

TEST_F(GameScreenDebugTest, AGameIsCountedOnceWhateverTheDebugToolsDoAfterwards) {
  ScopedLogCapture log;
  // Set before the game starts, so that its clocks run and player 1 can lose on time.
  VornGameState::GameTimeLimit = 60;
  StartOnPlayer1sTurn();
  built.program->SetIsDebug(true);
  auto noEscapedError = [&] {
    // Leaving out the first letter finds the word with a capital or a small one.
    for (const std::string& m : log.Messages()) EXPECT_EQ(m.find("xception"), std::string::npos) << m;
  };

  // Lost on time, undone and resumed, lost on time again: still one win for the computer.
  VornGameState::Player1WinCount = VornGameState::Player2WinCount = 0;
  // With 0.2 seconds left, the half second stepped next runs the clock out, and player 2 wins.
  game->gameState.Player1TimeLeft = 0.2f;
  Seconds(0.5f);
  ASSERT_EQ(game->gameState.Winner, 2);
  ASSERT_EQ(VornGameState::Player2WinCount, 1);
  // Undo pauses the decided game and OK resumes it. The count stays at 1 through both, so the
  // second loss on time must not make it 2.
  game->ButtonUndo_Clicked();
  game->ButtonOK_Clicked();
  UntilPlayer1sTurn();
  EXPECT_EQ(game->gameState.Winner, 0) << "the undone game goes on";
  game->gameState.Player1TimeLeft = 0.2f;
  Seconds(0.5f);
  EXPECT_EQ(game->uiState, UIState::GameOver);
  EXPECT_EQ(VornGameState::Player2WinCount, 1) << "undo does not uncount a game, so it is not counted again";
  // The winner buttons on the decided game: it stays as it was decided and counted.
  for (int player : {1, 2}) {
    game->ButtonDEBUGPlayerXWins_Clicked(player);
    Frames(2);
  }
  EXPECT_EQ(game->gameState.Winner, 2);
  EXPECT_EQ(VornGameState::Player1WinCount, 0);
  EXPECT_EQ(VornGameState::Player2WinCount, 1);
  EXPECT_TRUE(log.Contains("ButtonDEBUGPlayerXWins_Clicked(1): the game is decided; no winner is declared."));

  // The fifth win in the next game, then the winner buttons on the decided tournament: nothing, and
  // the log says why.
  game->StartNewGame();
  Frames(2);
  // Four wins and the one declared next make five, which ends the tournament.
  VornGameState::Player1WinCount = 4;
  game->ButtonDEBUGPlayerXWins_Clicked(1);
  Frames(1);
  ASSERT_EQ(VornGameState::Player1WinCount, 5);
  ASSERT_TRUE(VornGameState::IsTournamentEnded());
  // The clicks on the decided game above were refused with a similar message; after clearing, the
  // log holds just what the next clicks write.
  log.Clear();
  for (int player : {1, 2}) {
    game->ButtonDEBUGPlayerXWins_Clicked(player);
    Frames(2);
  }
  EXPECT_EQ(VornGameState::Player1WinCount, 5);
  // This is the win on time from the first part: starting a new game keeps the tournament's
  // counts.
  EXPECT_EQ(VornGameState::Player2WinCount, 1);
  EXPECT_EQ(game->gameState.Winner, 1);
  EXPECT_TRUE(log.Contains("ButtonDEBUGPlayerXWins_Clicked(2): the tournament is decided; no winner is declared."));
  noEscapedError();

  // Undo, OK and the same winning move again on the decided tournament: counted once.
  VornGameState::Player1WinCount = 4;
  HexRules rules;
  game->StartNewGame();
  // A search begun by the new game could otherwise play into the position laid out below.
  game->AI->Cancel();
  // Player 1 gets columns 3 to 6 of row 7, four in a line, and player 2 the same columns of row 9.
  // The tap on 7,7 then makes player 1's five.
  for (const FMove m : {FMove{3, 7, 1}, FMove{3, 9, 2}, FMove{4, 7, 1}, FMove{4, 9, 2}, FMove{5, 7, 1},
                        FMove{5, 9, 2}, FMove{6, 7, 1}, FMove{6, 9, 2}})
    ASSERT_TRUE(rules.DoMoveWithChecks(game->gameState, m));
  // The turn is set outright, so the tap places player 1's token whoever began the new game.
  game->gameState.ActPlayer = 1;
  game->ResetTableUIAndShowGameState();
  Frames(2);
  TapCell({7, 7});
  Frames(1);
  ASSERT_EQ(VornGameState::Player1WinCount, 5);
  // Undo takes the winning token back, so the same tap can win again; the fifth win is already
  // counted and must stay at five.
  game->ButtonUndo_Clicked();
  game->ButtonOK_Clicked();
  Frames(2);
  ASSERT_EQ(game->uiState, UIState::Player1Turn);
  TapCell({7, 7});
  Frames(2);
  EXPECT_EQ(game->uiState, UIState::GameOver);
  EXPECT_EQ(game->gameState.Winner, 1);
  EXPECT_EQ(VornGameState::Player1WinCount, 5);
  noEscapedError();
}

TEST_F(GameScreenDebugTest, TheStateValueLeavesTheTurnWithThePlayerToMove) {
  StartOnPlayer1sTurn();
  built.program->SetIsDebug(true);
  // Starts after the set-up, so the handler's own line is the single message expected.
  ScopedLogCapture log;
  game->ButtonDEBUGGetStateValue_Clicked();
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Messages()[0].rfind("GetStateValue: ", 0), 0u);
  // If the evaluation left the other player in ActPlayer, the tap below would be taken for the
  // wrong side.
  EXPECT_EQ(game->gameState.ActPlayer, 1);
  const Int2 free = FreeCellFrom({6, 6});
  TapCell(free);
  EXPECT_EQ(game->gameState.Cell(free.X, free.Y), 1) << "player 1's tap places player 1's token";
}

TEST_F(GameScreenDebugTest, TheComputerTakesOverOnlyAHumansTurnInARunningGame) {
  StartOnPlayer1sTurn();
  built.program->SetIsDebug(true);
  // Chosen once, before any case changes the board; the first case's lambda taps it.
  const Int2 free = FreeCellFrom({6, 6});
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool columnShown;  // the column is down while the computer searches its own move
  };
  // The cases share one game and build on each other, so their order matters: the tap hands the
  // turn to the computer, the undo pauses the game, and the declared win ends it.
  const Case cases[] = {
      {"the computer's turn", [&] { TapCell(free); }, false},
      {"paused", [&] { game->ButtonUndo_Clicked(); }, true},
      {"game over", [&] { game->ButtonDEBUGPlayerXWins_Clicked(1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    Frames(2);
    game->ButtonDEBUGReplaceHumanByComputerInThisTurn_Clicked(3);
    Frames(1);
    EXPECT_FALSE(game->thisHumanPlayerIsReplacedByComputerInThisTurn);
    if (c.columnShown) {
      EXPECT_TRUE(game->DebugButtonsOnTheSide->activeSelf()) << "the debug column, OK included";
    }
    // The search started by the first case is waited out here, so it does not run on into the next
    // case.
    WaitForTheSearch();
  }
}

TEST_F(GameScreenDebugTest, RedoPlaysTheTokenWithItsSoundAndScrollsToIt) {
  StartOnPlayer1sTurn();
  built.program->SetIsDebug(true);
  // After the start the last move is the computer's, so Undo and Redo handle a token of player 2,
  // whose pitch is checked below.
  const FMove computers = game->gameState.MoveList.back();
  ASSERT_EQ(computers.Value, 2);
  game->ButtonUndo_Clicked();
  // The view far from the undone cell, the board at its largest.
  GameController::SetZoom(*game->TableUI, 1.5f);
  // Picks the end opposite the cell on each axis: a computer token on 6,8 gives 1 for x, as 6 < 7,
  // and 0 for y, as 8 is not.
  game->TableScrollRect->SetNormalizedPosition({computers.Cell.X < 7 ? 1.0f : 0.0f, computers.Cell.Y < 7 ? 1.0f : 0.0f});
  Frames(2);
  ASSERT_FALSE(game->IsCellVisibleOnScreen(computers.Cell, false, 0.85f));
  // Lets earlier sounds die away, so the level measured after Redo comes from that click.
  AudioTestScene::Run(0.5);
  ASSERT_NEAR(AudioTestScene::Level(), 0, 1e-4f);
  game->ButtonRedo_Clicked();
  EXPECT_EQ(game->gameState.MoveList.back(), computers);
  EXPECT_NEAR(AudioTestScene::Level(), 0.2f, 0.01f) << "the placing sound and the button sound, 0.1 each";
  EXPECT_TRUE(SomeSourceHasPitch(GameController::PLAYER2_TOKEN_PITCH));
  ASSERT_TRUE(game->TableAutoScroller->IsScrolling()) << "the view glides to the redone token";
  const Vector2 target = game->TableAutoScroller->TargetNormalizedPosition();
  const float before = (game->TableScrollRect->normalizedPosition() - target).magnitude();
  Seconds(2);
  // The glide need not have arrived after two seconds; the distance must have shrunk by more than
  // 0.1 of the normalised range.
  EXPECT_LT((game->TableScrollRect->normalizedPosition() - target).magnitude(), before - 0.1f);
}

TEST_F(GameScreenDebugTest, SwitchingPlayer2ToTheComputerThenOkStartsTheComputersTurn) {
  StartUp();
  Frames(1);
  built.program->SetIsDebug(true);
  game->gameState.SetAndApplyGameModeIndex(0);  // two humans
  game->StartNewGame();
  Frames(2);
  TapCell({7, 7});
  Frames(1);
  ASSERT_EQ(game->uiState, UIState::Player2Turn);
  while (game->gameState.Player2Type != PlayerType::Computer) game->ButtonPlayer2Type_Clicked();
  // Changing the player type pauses the game, so the computer's turn starts when OK resumes it,
  // not at the click on the type.
  EXPECT_EQ(game->uiState, UIState::Paused);
  game->ButtonOK_Clicked();
  Frames(1);
  EXPECT_EQ(game->uiState, UIState::Player2Turn);
  EXPECT_FALSE(game->ClickEnabled) << "no human taps for the computer's turn";
  EXPECT_TRUE(game->HUD2CogWheel->gameObject()->activeSelf()) << "the computer thinks";
  WaitForTheSearch();
  Seconds(1.6f);
  ASSERT_EQ(game->gameState.MoveList.size(), 2u);
  EXPECT_EQ(game->gameState.MoveList.back().Value, 2);
  EXPECT_EQ(game->uiState, UIState::Player1Turn);
}

TEST_F(GameScreenDebugTest, ATapOnAMarkedCellPlacesThereAndClearsTheMarkers) {
  // The marked cells are exactly the ones a player would choose, so the tap goes to the best one.
  StartOnPlayer1sTurn();
  built.program->SetIsDebug(true);
  game->ButtonDEBUGGetPossibleMoves_Clicked();
  Frames(1);
  // This cell lies outside the board, so if no marker has orange text, the IsInside check ends the
  // test before the tap.
  Int2 best{-1, -1};
  for (GameObject* go : Markers())
    if (go->GetComponentInChildren<Text>(true)->text().find("orange") != std::string::npos) {
      auto* marker = go->GetComponent<DebugTokenController>();
      best = {marker->X, marker->Y};
    }
  ASSERT_TRUE(game->gameState.IsInside(best.X, best.Y));
  TapCell(best);
  EXPECT_EQ(game->gameState.Cell(best.X, best.Y), 1);
  Frames(1);
  EXPECT_TRUE(Markers().empty());
}

TEST_F(GameScreenDebugTest, HitsGoThroughEveryLayerAboveTheBoardBackground) {
  StartOnPlayer1sTurn();
  built.program->SetIsDebug(true);
  // Brings up the selection frame, so that it is among the layers probed.
  game->ShowSelectedCellRectangleAtMousePosition(CellOnScreen({6, 6}));
  const Rect view = GameController::RectangleToScreenSpace(*game->TableScrollRect->transform());
  // The level markers, then the candidate markers (each replaces the other), over tokens, the centre
  // sign, the selection frame, the grid and the rails.
  for (const bool candidates : {false, true}) {
    SCOPED_TRACE(candidates ? "candidate markers" : "level markers");
    if (candidates)
      game->ButtonDEBUGGetPossibleMoves_Clicked();
    else
      game->ButtonDEBUGKiHovaRakna_Clicked();
    Frames(1);
    ASSERT_FALSE(Markers().empty());
    // Every drawn layer's centre that lies well inside the view (away from the buttons at its sides).
    int probed = 0;
    for (Graphic* g : game->TableUI->gameObject()->GetComponentsInChildren<Graphic>(false)) {
      // The background is the expected hit and is not probed against itself; a disabled graphic
      // draws nothing, so it is skipped too.
      if (g->gameObject() == game->TableBackground->gameObject() || !g->enabled()) continue;
      const Vector2 c = g->rectTransform()->rect().center();
      const Vector3 p = g->transform()->TransformPoint({c.x, c.y, 0});
      // World y grows upwards while the view and the hit test measure from the top: on a screen
      // 960 high, y = 200 becomes 760.
      const Vector2 topLeft{p.x, static_cast<float>(Screen::height()) - p.y};
      // Keeps centres in the middle 60 percent of the width and 80 percent of the height: a view
      // from 0 to 500 across accepts 100 to 400.
      if (topLeft.x < view.x + 0.2f * view.width || topLeft.x > view.x + 0.8f * view.width ||
          topLeft.y < view.y + 0.1f * view.height || topLeft.y > view.y + 0.9f * view.height)
        continue;
      ++probed;
      // A layer that caught the hit itself would come back here in place of the background, and
      // the message then names both.
      GameObject* hit = CommonBehaviour::GetTopMostSceneObjectAt({topLeft.x, topLeft.y, 0});
      EXPECT_EQ(hit, game->TableBackground->gameObject())
          << g->gameObject()->GetPath() << " hit " << (hit ? hit->GetPath() : std::string("nothing"));
    }
    // Without this check the loop would also pass if the filters above had skipped every layer.
    EXPECT_GT(probed, 6) << "markers, tokens, centre sign, selection frame, grid and rails were probed";
  }
}

}  // namespace
