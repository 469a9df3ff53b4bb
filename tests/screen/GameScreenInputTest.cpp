// Taps, safe move and zoom on the real game screen: which presses count as taps, one tap a frame, the
// two taps of safe move, the debug removal, the zoom buttons, the wheel and the pinch.
#include <gtest/gtest.h>

#include "platform/controls/ScrollRect.h"
#include "screen/Autozoomer.h"
#include "screen/GameScreenFixture.h"

namespace {

class GameScreenInputTest : public GameScreenFixture {
 protected:
  // Player 1 to move on an empty board, taps accepted.
  void StartOnPlayer1sTurn() {
    StartUp();
    Frames(2);
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
  }
  Vector2 Button(const char* name) const {
    GameObject* b = built.canvas->Find(std::string("GameScreen/Buttons/") + name);
    const Vector3 p = b->transform()->TransformPoint({0, 0, 0});
    return {p.x, p.y};
  }
  bool SelectionShown() const { return game->SelectedCellRectangle->gameObject()->activeSelf(); }
  Int2 SelectedCell() {
    const Vector3 p = game->SelectedCellRectangle->position();
    return game->GetTableCellXYAtMouseClickPos({p.x, p.y});
  }
};

TEST_F(GameScreenInputTest, OnlyTapsAwayFromTheSideStripsAndShortOfADragCount) {
  // The screen is 540 pixels wide and 960 high: the drag threshold is 960 / 50 = 19 pixels.
  struct Case {
    const char* name;
    float downX, moveX;
    bool places;
  };
  const Case cases[] = {
      {"middle", 270, 0, true},
      {"at 95.1 % of the width", 0.951f * 540, 0, true},
      {"at 95.2 %", 0.952f * 540, 0, false},
      {"at 4.8 %", 0.048f * 540, 0, false},
      {"moved 18 pixels", 270, 18, true},
      {"moved 19 pixels: a drag", 270, 19, false},
  };
  StartOnPlayer1sTurn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->gameState.Reset(15);
    game->ResetTableUIAndShowGameState();
    GameController::SetZoom(*game->TableUI, 1.5f);
    Frames(2);
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
    const Vector2 down{c.downX, 500};
    const Int2 cell = game->GetTableCellXYAtMouseClickPos(down);
    ASSERT_TRUE(game->gameState.IsInside(cell.X, cell.Y));
    Tap(down, down + Vector2{c.moveX, 0});
    EXPECT_EQ(game->gameState.MoveList.size(), c.places ? 1u : 0u);
    if (c.places && !game->gameState.MoveList.empty()) {
      EXPECT_EQ(game->gameState.MoveList[0], (FMove{cell, 1}));
    }
  }
}

TEST_F(GameScreenInputTest, TapsWaitInTheQueueAndCountOnlyOnTheBoard) {
  VornGameState::SafeMove = true;
  StartOnPlayer1sTurn();
  // Two taps released in the same frame: the first selects in this frame, the second confirms in the next.
  const Vector2 p = CellOnScreen({7, 7});
  Queue({Event(InputEventType::MouseMove, p), Event(InputEventType::MouseDown, p)});
  Queue({Event(InputEventType::MouseUp, p), Event(InputEventType::MouseDown, p), Event(InputEventType::MouseUp, p)});
  Frames(2);
  EXPECT_TRUE(SelectionShown());
  EXPECT_TRUE(game->gameState.MoveList.empty());
  EXPECT_EQ(game->mouseClickInfoQueue.size(), 1u);
  Frames(1);
  EXPECT_EQ(game->gameState.MoveList.size(), 1u);
  EXPECT_FALSE(SelectionShown());
  // A tap on a button over the board is the button's, not the board's.
  game->AI->Cancel();
  game->uiState = UIState::Player1Turn;
  game->gameState.ActPlayer = 1;
  game->ClickEnabled = true;
  const float zoom = Zoom();
  Tap(Button("ButtonZoomIn"));
  EXPECT_GT(Zoom(), zoom);
  EXPECT_TRUE(game->mouseClickInfoQueue.empty());
  EXPECT_FALSE(SelectionShown());
  EXPECT_EQ(game->gameState.MoveList.size(), 1u);
}

TEST_F(GameScreenInputTest, SafeMoveSelectsMovesAndConfirmsWithASecondTap) {
  VornGameState::SafeMove = true;
  StartOnPlayer1sTurn();
  TapCell({7, 7});
  EXPECT_TRUE(SelectionShown());
  EXPECT_EQ(SelectedCell(), (Int2{7, 7}));
  TapCell({8, 6});
  EXPECT_EQ(SelectedCell(), (Int2{8, 6}));
  EXPECT_TRUE(game->gameState.MoveList.empty());
  TapCell({7, 7});
  EXPECT_EQ(SelectedCell(), (Int2{7, 7}));
  TapCell({7, 7});
  ASSERT_EQ(game->gameState.MoveList.size(), 1u);
  EXPECT_EQ(game->gameState.MoveList[0], (FMove{7, 7, 1}));
  EXPECT_FALSE(SelectionShown());
  // The computer's turn: taps neither select nor place.
  EXPECT_FALSE(game->ClickEnabled);
  TapCell({5, 5});
  TapCell({5, 5});
  EXPECT_FALSE(SelectionShown());
  EXPECT_EQ(game->gameState.MoveList.size(), 1u);
}

TEST_F(GameScreenInputTest, TheSecondaryButtonRemovesATokenInDebugModeOnly) {
  StartOnPlayer1sTurn();
  TapCell({7, 7});
  game->AI->Cancel();
  game->uiState = UIState::Player1Turn;
  game->ClickEnabled = true;
  TapCell({7, 7}, 1);
  EXPECT_EQ(game->gameState.MoveList.size(), 1u) << "outside debug mode";
  built.program->SetIsDebug(true);
  TapCell({7, 7}, 1);
  Frames(1);
  EXPECT_TRUE(game->gameState.MoveList.empty());
  EXPECT_EQ(game->gameState.Cell(7, 7), 0);
  EXPECT_EQ(TokenCount(), 0);
  EXPECT_EQ(game->gameState.ActPlayer, VornGameState::StartPlayer);
  Frames(1);
  EXPECT_EQ(game->uiState, UIState::Player1Turn) << "the removal restarts player 1's turn";
}

TEST_F(GameScreenInputTest, ZoomButtonsWheelAndPinchStayOnTheSteps) {
  StartOnPlayer1sTurn();
  ASSERT_FLOAT_EQ(Zoom(), 1.11f);
  Tap(Button("ButtonZoomIn"));
  EXPECT_FLOAT_EQ(Zoom(), 1.25f);
  EXPECT_FALSE(game->TableAutoZoomer->enabled()) << "zooming in by hand stops the automatic zoom-out";
  Tap(Button("ButtonZoomOut"));
  Tap(Button("ButtonZoomOut"));
  EXPECT_FLOAT_EQ(Zoom(), 1.0f);
  EXPECT_TRUE(game->TableAutoZoomer->enabled());

  Wheel({0, 0.001f});
  EXPECT_FLOAT_EQ(Zoom(), 1.0f);
  Wheel({0, -0.5f});
  EXPECT_FLOAT_EQ(Zoom(), 0.88f);
  Wheel({0, 0.5f});
  EXPECT_FLOAT_EQ(Zoom(), 1.0f);
  EXPECT_FLOAT_EQ(game->TableScrollRect->normalizedPosition().y, 0.5f) << "the wheel does not scroll the board";

  // Fingers far apart and far together: the zoom stays within the outer steps.
  Pinch({270, 480}, 100, 400, 10);
  EXPECT_FLOAT_EQ(Zoom(), 1.5f);
  Frames(1);
  EXPECT_FALSE(game->TableAutoZoomer->enabled()) << "the board got bigger: no automatic zoom-out";
  EXPECT_TRUE(game->TableScrollRect->enabled());
  Pinch({270, 480}, 400, 100, 10);
  EXPECT_FLOAT_EQ(Zoom(), 0.585f);
  Frames(1);
  EXPECT_TRUE(game->TableAutoZoomer->enabled());
  EXPECT_TRUE(game->gameState.MoveList.empty()) << "a pinch is no tap";
}

TEST_F(GameScreenInputTest, APinchIsNeverATapHoweverLittleTheFingersMove) {
  // 540 x 960 pixels: the drag threshold is 19 pixels, and in these pinches the first finger, which is
  // also the primary button, moves 15 pixels or less, so the threshold alone would let its release count.
  struct Case {
    const char* name;
    float from, to;
    bool safeMove;
  };
  const Case cases[] = {
      {"apart a little", 300, 330, false},
      {"together a little", 300, 270, false},
      {"two fingers resting", 300, 300, false},
      {"apart a little with safe move", 300, 330, true},
  };
  StartOnPlayer1sTurn();
  const Vector2 centre = CellOnScreen({7, 7});
  auto freshBoard = [&] {
    game->gameState.Reset(15);
    game->ResetTableUIAndShowGameState();
    Frames(2);
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VornGameState::SafeMove = c.safeMove;
    freshBoard();
    Pinch(centre, c.from, c.to, 4);
    Frames(1);
    EXPECT_TRUE(game->gameState.MoveList.empty());
    EXPECT_FALSE(SelectionShown());
    EXPECT_TRUE(game->mouseClickInfoQueue.empty());
  }
  VornGameState::SafeMove = false;
  freshBoard();

  // A second finger that comes after the first and lifts before it makes a pinch too.
  auto finger = [](InputEventType type, int id, Vector2 p) {
    InputEvent e = Event(type, p);
    e.fingerId = id;
    return e;
  };
  const Vector2 second = centre + Vector2{160, 0};
  Queue({finger(InputEventType::TouchBegin, 1, centre)});
  Queue({finger(InputEventType::TouchBegin, 2, second)});
  Queue({finger(InputEventType::TouchMove, 2, second + Vector2{6, 0})});
  Queue({finger(InputEventType::TouchEnd, 2, second + Vector2{6, 0})});
  Queue({});
  Queue({finger(InputEventType::TouchEnd, 1, centre + Vector2{2, 0})});
  Frames(7);
  EXPECT_TRUE(game->gameState.MoveList.empty()) << "the second finger came and went during the press";

  // The next press of one finger is a tap again.
  Queue({finger(InputEventType::TouchBegin, 1, centre)});
  Queue({finger(InputEventType::TouchEnd, 1, centre)});
  Frames(3);
  ASSERT_EQ(game->gameState.MoveList.size(), 1u);
  EXPECT_EQ(game->gameState.MoveList[0], (FMove{7, 7, 1}));
}

}  // namespace
