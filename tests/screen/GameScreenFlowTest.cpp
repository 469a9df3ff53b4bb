// The turns on the real game screen: the computer's minimum thinking time, its clock running out while
// it thinks, leaving the screen during its turn, the placing sounds, refused taps, and where the view
// goes after a move.
#include <gtest/gtest.h>

#include <utility>

#include "model/HexRules.h"
#include "platform/app/Screen.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollRect.h"
#include "screen/Autoscroller.h"
#include "screen/Autozoomer.h"
#include "screen/GameScreenFixture.h"
#include "windows/EscHandlerWindow.h"

namespace {

class GameScreenFlowTest : public GameScreenFixture {
 protected:
  // Runs frames until the computer's turn has begun (its search started); the game time then.
  float UntilTheComputersTurn() {
    for (int i = 0; i < 600 && game->uiState != UIState::Player2Turn; ++i) Frames(1);
    EXPECT_EQ(game->uiState, UIState::Player2Turn);
    return Time::time();
  }
  int ComputerTokens() const {
    int n = 0;
    for (const FMove& m : game->gameState.MoveList) n += m.Value == 2;
    return n;
  }
};

TEST_F(GameScreenFlowTest, TheComputerWaitsItsMinimumThinkingTime) {
  struct Case {
    const char* name;
    int clock;
    float player2Left;
    bool humanFirst;
    float wait;
  };
  const Case cases[] = {
      {"no clock", 0, 0, true, 1.5f},
      {"30 s and more on its clock", 300, 40, true, 1.5f},
      {"under 30 s", 300, 20, true, 1.0f},
      {"under 30 s on an empty board", 300, 20, false, 0.75f},
      {"no clock on an empty board", 0, 0, false, 1.5f},
  };
  bool started = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VornGameState::GameTimeLimit = c.clock;
    VornGameState::StartPlayer = c.humanFirst ? 1 : 2;
    game->gameState.Reset(15);
    if (!started) StartUp();
    started = true;
    game->StartNewGame();
    if (c.clock) game->gameState.Player2TimeLeft = c.player2Left;
    if (c.humanFirst) {
      Frames(1);
      TapCell({7, 7});
    }
    const float begun = UntilTheComputersTurn();
    EXPECT_NEAR(game->triggerNextStateAbsoluteTime - begun, c.wait, 1e-4f);
    // However quick the search, its move shows only once the wait is over, in the first frame after.
    WaitForTheSearch();
    while (Time::time() < game->triggerNextStateAbsoluteTime) {
      EXPECT_EQ(ComputerTokens(), 0) << "at " << Time::time() - begun;
      Frames(1);
    }
    EXPECT_EQ(ComputerTokens(), 1);
    EXPECT_EQ(game->uiState, UIState::EnteringPlayer1Turn);
  }
}

TEST_F(GameScreenFlowTest, Player2sClockRunsOutWhileTheComputerThinks) {
  VornGameState::GameTimeLimit = 60;
  VornGameState::StartPlayer = 2;
  StartUp();
  game->gameState.Player2TimeLeft = 0.5f;
  Seconds(1.0f);
  EXPECT_EQ(game->gameState.Winner, 1);
  EXPECT_EQ(game->uiState, UIState::GameOver);
  EXPECT_EQ(ComputerTokens(), 0);
  Seconds(2.5f);
  EXPECT_EQ(ComputerTokens(), 0) << "the search result of a lost game is never placed";
  EXPECT_FALSE(game->ClickEnabled);
}

TEST_F(GameScreenFlowTest, OnAFixedStepTheMoveLandsWhenTheThinkingTimeEndsHoweverLongTheSearch) {
  struct Restore {
    ~Restore() { GameController::WaitForTheSearchOnAFixedStep = false; }
  } restore;
  GameController::WaitForTheSearchOnAFixedStep = true;
  VornGameState::GameTimeLimit = 300;
  StartUp();
  // The deepest level on a crowded board: its search takes far longer than the frames of its
  // thinking time take to run.
  game->gameState.SetAndApplyGameModeIndex(6);
  game->StartNewGame();
  Frames(2);
  for (const Int2 cell : {Int2{7, 7}, Int2{5, 9}, Int2{9, 4}}) {
    TapCell(cell);
    const float begun = UntilTheComputersTurn();
    const size_t moves = game->gameState.MoveList.size();
    const float left = game->gameState.Player2TimeLeft;
    while (Time::time() < game->triggerNextStateAbsoluteTime) {
      EXPECT_EQ(game->gameState.MoveList.size(), moves);
      Frames(1);
    }
    EXPECT_EQ(game->gameState.MoveList.size(), moves + 1) << "placed in the first frame after the wait";
    // The clock ran for the game time of the wait only, not for the search's time on the wall.
    EXPECT_NEAR(left - game->gameState.Player2TimeLeft, Time::time() - begun, 2 * DT);
    Frames(2);
  }
}

TEST_F(GameScreenFlowTest, TheTieOfferShowsAfterTheComputersFiftiethTokenUntilItsNextTurn) {
  StartUp();
  Frames(2);
  // 49 tokens of alternating players from player 1 and no five: the computer's next token is the 50th.
  HexRules rules;
  VornGameState& g = game->gameState;
  g.Reset(15);
  uint8_t v = 1;
  for (int y = 1; y < 14; ++y)
    for (int x = 1; x < 14 && g.MoveList.size() < 49; ++x) {
      const FMove m{x, y, v};
      if (!rules.DoMoveWithChecks(g, m)) continue;
      VornGameState probe = g;
      if (rules.IsEndOfGame(probe)) {
        rules.UndoMove(g, m);
        continue;
      }
      v = static_cast<uint8_t>(3 - v);
    }
  ASSERT_EQ(g.MoveList.size(), 49u);
  g.ActPlayer = 2;
  game->ResetTableUIAndShowGameState();
  UntilTheComputersTurn();
  EXPECT_FALSE(game->HUD2ButtonTie->gameObject()->activeSelf());
  WaitForTheSearch();
  Seconds(1.6f);
  ASSERT_EQ(g.MoveList.size(), 50u);
  ASSERT_EQ(g.Winner, 0);
  EXPECT_TRUE(game->HUD2ButtonTie->gameObject()->activeInHierarchy()) << "offered with the 50th token";
  EXPECT_EQ(game->uiState, UIState::Player1Turn);
  // Player 1 plays on: the offer stays through their turn and goes when the computer's turn begins.
  TapCell({7, 12});
  ASSERT_EQ(g.MoveList.size(), 51u);
  EXPECT_TRUE(game->HUD2ButtonTie->gameObject()->activeSelf());
  UntilTheComputersTurn();
  EXPECT_FALSE(game->HUD2ButtonTie->gameObject()->activeSelf());
  WaitForTheSearch();
  Seconds(1.6f);
  ASSERT_EQ(g.MoveList.size(), 52u);
  EXPECT_FALSE(game->HUD2ButtonTie->gameObject()->activeSelf()) << "52 tokens are no count of the offer";
}

TEST_F(GameScreenFlowTest, LeavingDuringTheComputersTurnCancelsItsSearch) {
  VornGameState::StartPlayer = 2;
  StartUp();
  for (const auto& [way, name] : LEAVE_WAYS) {
    if (way == LeaveWay::BannerTap) continue;  // no banner during a game
    SCOPED_TRACE(name);
    game->StartNewGame();
    UntilTheComputersTurn();
    Seconds(0.5f);
    const VornAI* before = game->AI.get();
    const float left = Time::time();
    Leave(way);
    EXPECT_FALSE(game->IsShown());
    // Back at once: a new opponent, a fresh search and a fresh wait from now.
    ComeBack();
    EXPECT_TRUE(game->IsShown());
    EXPECT_NE(game->AI.get(), before);
    UntilTheComputersTurn();
    // The keys take effect in the frame after their press, and the way back follows their release.
    EXPECT_GE(game->triggerNextStateAbsoluteTime - left, 1.5f - 1e-4f);
    EXPECT_LE(game->triggerNextStateAbsoluteTime - left, 1.5f + 4 * DT);
    EXPECT_EQ(ComputerTokens(), 0);
    WaitForTheSearch();
    Seconds(1.6f);
    EXPECT_EQ(ComputerTokens(), 1);
  }
}

TEST_F(GameScreenFlowTest, OneBackKeyClosesOnlyTheGiveUpQuestionAndTheScreenWaitsBeforeItsOwn) {
  StartUp();
  game->gameState.SetAndApplyGameModeIndex(0);
  game->StartNewGame();
  Frames(2);
  TapCell({7, 7});
  Frames(2);
  game->ButtonShowGiveUpPopup_Clicked();
  Frames(1);
  ASSERT_TRUE(game->GiveUpPopup->IsShown());
  const VornAI* before = game->AI.get();
  auto press = [&](bool down) {
    InputEvent e = Event(down ? InputEventType::KeyDown : InputEventType::KeyUp, {});
    e.keyCode = KeyCode::Escape;
    Queue({e});
    Frames(1);
  };
  // The press closes the question; the board stays as it was (no reset, the same opponent).
  press(true);
  press(false);
  EXPECT_FALSE(game->GiveUpPopup->IsShown());
  EXPECT_TRUE(game->IsShown());
  EXPECT_EQ(game->AI.get(), before);
  // A second press at once is still part of the first one for the screen below: it stays.
  press(true);
  press(false);
  EXPECT_TRUE(game->IsShown());
  EXPECT_EQ(game->AI.get(), before);
  EXPECT_EQ(game->uiState, UIState::Player2Turn);
  // Once the wait is over the back key leaves the screen for the settings screen; coming back resets
  // the board.
  Frames(3);
  press(true);
  press(false);
  EXPECT_FALSE(game->IsShown());
  EXPECT_TRUE(built.settings->IsShown());
  ComeBack();
  EXPECT_TRUE(game->IsShown());
  EXPECT_NE(game->AI.get(), before);
  EXPECT_EQ(TokenCount(), 1);
}

TEST_F(GameScreenFlowTest, TokensSoundByPlayerAndARefusedTapKeepsTheTurn) {
  StartUp();
  Frames(2);
  EXPECT_FALSE(SomeSourceHasPitch(GameController::PLAYER2_TOKEN_PITCH));
  TapCell({7, 7});
  EXPECT_EQ(game->gameState.MoveList.size(), 1u);
  EXPECT_TRUE(SomeSourceHasPitch(1.0f));
  UntilTheComputersTurn();
  WaitForTheSearch();
  Seconds(1.6f);
  ASSERT_EQ(ComputerTokens(), 1);
  EXPECT_TRUE(SomeSourceHasPitch(GameController::PLAYER2_TOKEN_PITCH));
  Frames(1);
  ASSERT_EQ(game->uiState, UIState::Player1Turn);
  // An occupied cell and a cell off the board: refused, the turn stays.
  const Int2 occupied = game->gameState.MoveList.back().Cell;
  TapCell(occupied);
  EXPECT_EQ(game->uiState, UIState::Player1Turn);
  EXPECT_EQ(game->gameState.MoveList.size(), 2u);
  EXPECT_FALSE(game->PlaceToken({-1, 3, 1}, false));
  EXPECT_FALSE(game->PlaceToken({15, 3, 1}, false));
  EXPECT_EQ(TokenCount(), 2);
  EXPECT_TRUE(game->ClickEnabled);
}

TEST_F(GameScreenFlowTest, TheViewFollowsTheComputerAndZoomsOutForAHuman) {
  StartUp();
  Frames(2);
  // A human's move that still fits: no glide at all.
  TapCell({7, 7});
  EXPECT_FALSE(game->TableAutoScroller->IsScrolling());
  EXPECT_FALSE(game->TableAutoZoomer->IsZooming());
  // Tokens spread over the whole width need the smallest zoom step: a human's move zooms out.
  game->AI->Cancel();
  for (int x : {1, 13}) ASSERT_TRUE(game->AI->DoMoveWithChecks(game->gameState, {x, 3, 2}));
  game->uiState = UIState::Player1Turn;
  game->gameState.ActPlayer = 1;
  game->ClickEnabled = true;
  TapCell({8, 7});
  EXPECT_TRUE(game->TableAutoZoomer->IsZooming());
  EXPECT_FLOAT_EQ(game->TableAutoZoomer->TargetZoom(), 0.585f);
  // ... but never in: from below the fitted zoom nothing starts.
  game->TableAutoZoomer->Stop();
  GameController::SetZoom(*game->TableUI, 0.585f);
  game->uiState = UIState::Player1Turn;
  game->gameState.ActPlayer = 1;
  game->ClickEnabled = true;
  Frames(1);
  TapCell({6, 7});
  EXPECT_FALSE(game->TableAutoZoomer->IsZooming());

  // A computer's (or a redone) move out of sight glides the view there and stops a zoom glide.
  GameController::SetZoom(*game->TableUI, 1.5f);
  game->TableScrollRect->SetNormalizedPosition({0, 0});
  Frames(1);
  game->TableAutoZoomer->StartZoomingTo(1.2f);
  ASSERT_FALSE(game->IsCellVisibleOnScreen({13, 13}, false, 0.85f));
  ASSERT_TRUE(game->PlaceToken({13, 13, 2}, true));
  EXPECT_FALSE(game->TableAutoZoomer->IsZooming());
  EXPECT_TRUE(game->TableAutoScroller->IsScrolling());
  EXPECT_GT(game->TableAutoScroller->TargetNormalizedPosition().x, 0.5f);
  EXPECT_GT(game->TableAutoScroller->TargetNormalizedPosition().y, 0.5f);
  // One in view does not move it.
  game->TableAutoScroller->Stop();
  Int2 near = game->GetTableCellXYAtMouseClickPos({270, 480});
  while (game->gameState.Cell(near.X, near.Y) != 0) ++near.X;
  ASSERT_TRUE(game->IsCellVisibleOnScreen(near, false, 0.85f));
  ASSERT_TRUE(game->PlaceToken({near, 2}, true));
  EXPECT_FALSE(game->TableAutoScroller->IsScrolling());
}

TEST_F(GameScreenFlowTest, ARefusedTapSoundsTheErrorClipAndAPlacedOneDoesNot) {
  StartUp();
  Frames(2);
  TapCell({7, 7});
  EXPECT_LT(AudioTestScene::Level(), ERROR_LEVEL - 0.05f) << "a placed token";
  UntilTheComputersTurn();
  WaitForTheSearch();
  Seconds(1.6f);
  Frames(1);
  ASSERT_EQ(game->uiState, UIState::Player1Turn);
  AudioTestScene::Run(0.5);  // the placing sounds are over
  ASSERT_NEAR(AudioTestScene::Level(), 0, 1e-4f);
  TapCell(game->gameState.MoveList.back().Cell);
  EXPECT_NEAR(AudioTestScene::Level(), ERROR_LEVEL, 1e-3f) << "the occupied cell's error sound";
}

TEST_F(GameScreenFlowTest, TheScreenStaysAwakeWhileItIsUp) {
  StartUp();
  Frames(1);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  GameObject* below = GameObject::Create("Below", built.canvas);
  auto* parent = below->AddComponent<EscHandlerWindow>();
  below->SetActive(false);
  game->Show(parent, nullptr);
  Frames(1);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  Key(KeyCode::Escape);
  ASSERT_FALSE(game->IsShown());
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting) << "given back when the screen is left";
}

TEST_F(GameScreenFlowTest, APressOnTheBoardStopsBothGlides) {
  StartUp();
  Frames(2);
  game->TableAutoScroller->StartAutoScrollingTo(game->TableTokensFolder, ScrollingStopCondition::ViewPortCenter);
  game->TableAutoZoomer->StartZoomingTo(0.585f);
  ASSERT_TRUE(game->TableAutoScroller->IsScrolling());
  const Vector2 p = CellOnScreen({7, 7});
  Queue({Event(InputEventType::MouseMove, p), Event(InputEventType::MouseDown, p)});
  Frames(1);
  EXPECT_FALSE(game->TableAutoScroller->IsScrolling());
  EXPECT_FALSE(game->TableAutoZoomer->IsZooming());
  const float zoom = Zoom();
  Frames(5);
  EXPECT_FLOAT_EQ(Zoom(), zoom) << "the board holds still under the finger";
  Queue({Event(InputEventType::MouseUp, p)});
  Frames(1);
}

TEST_F(GameScreenFlowTest, InTwoHumanPlayEachFlagGivesUpOnlyForItsOwnPlayer) {
  // Both HUDs carry a flag; a player's tap on their own flag during the other's turn must not give up
  // for the other player, and so hand the tapping player the win.
  const std::string flag1 = "GameScreen/HUD1/ButtonGiveUp", flag2 = "GameScreen/HUD2/Background/ButtonGiveUp";
  StartUp();
  VornGameState::Player1WinCount = VornGameState::Player2WinCount = 0;
  game->gameState.SetAndApplyGameModeIndex(1);  // two humans, player 2 opposite
  game->StartNewGame();
  Frames(2);
  auto interactable = [&](const std::string& path) {
    return built.canvas->Find(path)->GetComponent<Button>()->interactable();
  };
  EXPECT_TRUE(interactable(flag1));
  EXPECT_FALSE(interactable(flag2)) << "dimmed while player 1 is to move";
  TapCell({7, 7});
  Frames(1);
  ASSERT_EQ(game->uiState, UIState::Player2Turn);
  EXPECT_FALSE(interactable(flag1));
  EXPECT_TRUE(interactable(flag2));

  Tap(CentreOnScreen(flag1));
  Frames(1);
  EXPECT_FALSE(game->GiveUpPopup->IsShown()) << "player 1's flag during player 2's turn";
  EXPECT_EQ(game->gameState.Winner, 0);

  Tap(CentreOnScreen(flag2));
  Frames(1);
  ASSERT_TRUE(game->GiveUpPopup->IsShown());
  EXPECT_FLOAT_EQ(game->GiveUpPopupWindowFrame->localRotation(), 180) << "turned for player 2";
  Tap(CentreOnScreen("GameScreen/GiveUpPopup/Frame/ButtonGiveUp"));
  Frames(1);
  EXPECT_EQ(game->gameState.Winner, 1) << "player 2 gave up";
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
  EXPECT_FALSE(interactable(flag1)) << "nobody gives up a decided game";
  EXPECT_FALSE(interactable(flag2));
}

TEST_F(GameScreenFlowTest, AfterEveryBoardResetAHumansSpreadOutMoveReallyZoomsTheBoardOut) {
  // The reset's zoom (1.11) differs from the zoom steps around it: a quiet frame after a reset must
  // not take it for the player's own zooming in, which would switch the automatic zoom-out off.
  struct Case {
    const char* name;
    float zoomBeforeReset;  // 0: start-up
  };
  const Case cases[] = {{"after start-up", 0}, {"after a reset from the smallest step", 0.585f}};
  StartUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.zoomBeforeReset > 0) {
      GameController::SetZoom(*game->TableUI, c.zoomBeforeReset);
      Frames(2);
      game->gameState.Reset(15);
      game->ResetTableUIAndShowGameState();
    }
    Frames(3);
    ASSERT_FLOAT_EQ(Zoom(), GameController::RESET_ZOOM);
    // Tokens over the whole width need the smallest step.
    game->AI->Cancel();
    for (int x : {1, 13}) ASSERT_TRUE(game->AI->DoMoveWithChecks(game->gameState, {x, 3, 2}));
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
    TapCell({8, 7});
    ASSERT_EQ(game->gameState.Cell(8, 7), 1);
    // Before the computer's reply (which stops the glide) the board's scale itself has come down most
    // of the way, not only the glide's flag been set.
    Seconds(1.2f);
    EXPECT_LT(Zoom(), 0.8f);
  }
}

TEST_F(GameScreenFlowTest, ClosedByItsBackOrMenuKeyTheScreenRunsNoTurnStepAndNoClockInThatFrame) {
  // With a window below (the settings screen, later) the closed game screen stays hidden.
  VornGameState::GameTimeLimit = 60;
  StartUp();
  GameObject* below = GameObject::Create("Below", built.canvas);
  auto* parent = below->AddComponent<EscHandlerWindow>();
  below->SetActive(false);
  for (const int key : {KeyCode::Escape, KeyCode::Menu}) {
    SCOPED_TRACE(key == KeyCode::Escape ? "back key" : "menu key");
    game->Show(parent, nullptr);
    Frames(4);
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
    const float left = game->gameState.Player1TimeLeft;
    Key(key);
    EXPECT_FALSE(game->IsShown());
    EXPECT_TRUE(parent->IsShown());
    EXPECT_FLOAT_EQ(game->gameState.Player1TimeLeft, left) << "the clock of a hidden screen stands still";
    EXPECT_EQ(game->uiState, UIState::EnteringPlayer1Turn) << "the turn starts over when the screen comes back";
    parent->gameObject()->SetActive(false);
  }
}

}  // namespace
