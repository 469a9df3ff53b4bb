// The game screen's looks that follow the play: the placing drop of a new token, the safe-move hint
// and the frame it sits on, and the stroke through a won game's five.
#include <gtest/gtest.h>

#include "model/HexRules.h"
#include "platform/ui/Image.h"
#include "screen/GameScreenFixture.h"
#include "screen/TableSkin.h"
#include "screen/WinningLine.h"
#include "platform/controls/ScrollRect.h"
#include "screen/Autoscroller.h"
#include "screen/hud/BannerController.h"
#include "screen/hud/GameOverPopupController.h"
#include "toolkit/tooltip/ToolTipFader.h"

namespace {

class GameScreenLooksTest : public GameScreenFixture {
 protected:
  // Saves a game of two humans with four of player 1 in row 7 (columns 5 to 8) and four of player 2 in
  // row 9, player 1 to move, and starts on it: a tap on (9, 7) or (4, 7) wins. All in view at 540 x 960.
  void StartOnFourInARow(int size = 15, int row = 7) {
    VornGameState g(size);
    g.SetAndApplyGameModeIndex(0);
    g.ActPlayer = 1;
    HexRules rules;
    for (int x = 5; x <= 8; ++x) {
      ASSERT_TRUE(rules.DoMoveWithChecks(g, FMove{x, row, 1}));
      ASSERT_TRUE(rules.DoMoveWithChecks(g, FMove{x, row + 2, 2}));
    }
    g.Save(SavePath());
    StartUp();
    Frames(2);
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
  }
  static float PictureScale(Int2 cell, GameController& gc) {
    TokenController* t = gc.GetTokenAtCell(cell);
    return t ? t->ChildImage()->transform()->localScale().x : -1;
  }
  bool HintShown() const { return game->SafeMoveHint->gameObject()->activeInHierarchy(); }
  bool SelectionShown() const { return game->SelectedCellRectangle->gameObject()->activeSelf(); }
  Vector2 LineSpace(Int2 cell) const {
    const Vector3 w = game->GetTokenAtCell(cell)->transform()->position();
    const Vector3 own = game->WinLine->rectTransform()->InverseTransformPoint(w);
    return {own.x, own.y};
  }
};

// A placed token drops in from small, passes its size and settles at exactly its size; tokens rebuilt
// from a saved game stand at their size at once.
TEST_F(GameScreenLooksTest, APlacedTokenDropsInAndSettlesAtItsSize) {
  StartOnFourInARow();
  for (int x = 5; x <= 8; ++x) EXPECT_FLOAT_EQ(PictureScale({x, 7}, *game), 1) << x;
  Tap(CellOnScreen({7, 6}));
  // The tap's second frame placed it and ran one step of the drop.
  const float first = PictureScale({7, 6}, *game);
  EXPECT_GT(first, 0.2f);
  EXPECT_LT(first, 0.9f);
  float peak = first;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    peak = std::max(peak, PictureScale({7, 6}, *game));
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_FLOAT_EQ(PictureScale({7, 6}, *game), 1);
  // Player 2's token drops in the same way; the one before keeps its size.
  Tap(CellOnScreen({8, 8}));
  ASSERT_EQ(game->gameState.MoveList.size(), 10u);
  EXPECT_LT(PictureScale({8, 8}, *game), 0.9f);
  EXPECT_FLOAT_EQ(PictureScale({7, 6}, *game), 1);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(PictureScale({8, 8}, *game), 1);
}

// The hint comes with the frame the first three times only; a taken cell gets no frame at all, and
// takes away one that was up.
TEST_F(GameScreenLooksTest, SafeMoveHintThreeTimesAndNoFrameOnATakenCell) {
  VornGameState::SafeMove = true;
  StartOnFourInARow();
  EXPECT_EQ(game->SafeMoveHint->Text->text(), GameController::SAFE_MOVE_HINT);
  const Int2 free[] = {{7, 6}, {8, 8}, {6, 6}, {6, 8}};
  for (int i = 0; i < 4; ++i) {
    TapCell(free[i]);
    ASSERT_TRUE(SelectionShown()) << i;
    EXPECT_EQ(HintShown(), i < GameController::SAFE_MOVE_HINT_RUNS) << i;
  }
  TapCell({6, 7});  // player 1's own token
  EXPECT_FALSE(SelectionShown());
  TapCell({6, 9});  // the opponent's
  EXPECT_FALSE(SelectionShown());
  TapCell({6, 9});
  EXPECT_FALSE(SelectionShown());
  EXPECT_EQ(game->gameState.MoveList.size(), 8u);

  // The fourth frame brought no hint back, also once the frame comes up again.
  TapCell({7, 6});
  EXPECT_TRUE(SelectionShown());
  EXPECT_FALSE(HintShown());
  TapCell({7, 6});
  EXPECT_EQ(game->gameState.MoveList.size(), 9u);
}

// The hint fades out by itself and leaves the frame up.
TEST_F(GameScreenLooksTest, TheHintFadesOutAndTheFrameStays) {
  VornGameState::SafeMove = true;
  StartOnFourInARow();
  TapCell({7, 6});
  ASSERT_TRUE(HintShown());
  Seconds(6);
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(SelectionShown());
  TapCell({7, 6});
  EXPECT_EQ(game->gameState.MoveList.size(), 9u);
}

// A five gets a stroke from its first token's centre to its last in the winner's highlight colour; it
// grows once and rests, and it follows the board when it is panned.
TEST_F(GameScreenLooksTest, TheWinningLineRunsThroughTheFiveAndFollowsTheBoard) {
  StartOnFourInARow();
  // (4, 7) completes the five at its left end, so the line does not start at the tapped token.
  TapCell({4, 7});
  Frames(2);
  ASSERT_EQ(game->uiState, UIState::GameOver);
  ASSERT_TRUE(game->WinLine->gameObject()->activeInHierarchy());
  EXPECT_LT(game->WinLine->Progress(), 1);
  Seconds(WinningLine::GROW_SEC + 0.1f);
  EXPECT_FLOAT_EQ(game->WinLine->Progress(), 1);
  EXPECT_EQ(game->WinLine->color(), game->tableSkin->Token1HighlightColor);
  Seconds(3);  // the board's glide to the line is over
  const Int2 a = game->gameState.WinnerCells.front(), b = game->gameState.WinnerCells.back();
  EXPECT_EQ(std::min(a.X, b.X), 4);
  EXPECT_EQ(std::max(a.X, b.X), 8);
  auto near = [](Vector2 p, Vector2 q) { return std::abs(p.x - q.x) < 0.5f && std::abs(p.y - q.y) < 0.5f; };
  EXPECT_TRUE(near(game->WinLine->DrawnFrom(), LineSpace(a)));
  EXPECT_TRUE(near(game->WinLine->DrawnTo(), LineSpace(b)));

  const Vector3 p = game->TableUI->localPosition();
  game->TableUI->SetLocalPosition({p.x + 40, p.y - 25, p.z});
  Frames(1);
  EXPECT_TRUE(near(game->WinLine->DrawnFrom(), LineSpace(a)));
  EXPECT_TRUE(near(game->WinLine->DrawnTo(), LineSpace(b)));
}

// On a board taller than the view the line glides to rest between the two banners (two humans, both
// shown), clear of either banner and of the top banner's hint.
TEST_F(GameScreenLooksTest, TheBoardGlidesTheLineBetweenTheBanners) {
  StartOnFourInARow(25, 12);
  game->TableScrollRect->SetNormalizedPosition({0.5f, 0.5f});
  Frames(2);
  TapCell({9, 12});
  Frames(2);
  ASSERT_EQ(game->uiState, UIState::GameOver);
  Seconds(8);
  ASSERT_FALSE(game->TableAutoScroller->IsScrolling());
  const float lineY = game->GetTokenAtCell(game->gameState.WinnerCells[2])->transform()->position().y;
  auto span = [](GameObject* banner) {
    float lo = 1e9f, hi = -1e9f;
    auto take = [&](GameObject* go) {
      Vector3 c[4];
      go->transform()->GetWorldCorners(c);
      for (const Vector3& v : c) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
    };
    take(banner);
    take(banner->Find("Hint"));
    return std::make_pair(lo, hi);
  };
  const auto bottom = span(game->GameOverPopup->BannerBottom->gameObject());
  const auto top = span(game->GameOverPopup->BannerTop->gameObject());
  ASSERT_LT(bottom.second, top.first);
  EXPECT_GT(lineY, bottom.second);
  EXPECT_LT(lineY, top.first);
  // At rest within the glide's arrive distance of the band's middle (the view's centre lies 13 px off it).
  EXPECT_NEAR(lineY, (bottom.second + top.first) / 2, 8);
}

// With the board pulled as far right as it goes, the cells of its left column lie clear of the
// buttons' column, and a tap there places a token instead of pressing a button.
TEST_F(GameScreenLooksTest, EdgeCellsCanBePannedClearOfTheButtons) {
  StartOnFourInARow();
  auto rightEdge = [&](const char* name) {
    Vector3 c[4];
    built.canvas->Find(std::string("GameScreen/Buttons/") + name)->transform()->GetWorldCorners(c);
    return c[2].x;
  };
  const float column = std::max({rightEdge("ButtonMainMenu"), rightEdge("ButtonSettings"), rightEdge("ButtonZoomIn"),
                                 rightEdge("ButtonZoomOut")});
  for (const float y : {0.0f, 1.0f}) {
    game->TableScrollRect->SetNormalizedPosition({0, y});
    Frames(2);
    for (const Int2 cell : {Int2{0, y == 0 ? 0 : 14}, Int2{0, y == 0 ? 1 : 13}}) {
      Vector3 c[4];
      TokenController* probe = game->CloneTokenTemplateInto(game->TableTokensFolder);
      probe->X = cell.X;
      probe->Y = cell.Y;
      GameController::SetTokenSizeAndLocalPosition(*probe);
      probe->transform()->GetWorldCorners(c);
      EXPECT_GT(c[0].x, column) << cell.X << "," << cell.Y;
      probe->SetIsBeingDestroyed(true);
      GameObject::DestroyImmediate(probe->gameObject());
    }
  }
  const size_t before = game->gameState.MoveList.size();
  TapCell({0, 13});
  ASSERT_EQ(game->gameState.MoveList.size(), before + 1);
  EXPECT_EQ(game->gameState.MoveList.back().Cell, (Int2{0, 13}));
}

// Without five on the board (a game given up) there is no line, also after a won game before it.
TEST_F(GameScreenLooksTest, NoLineWithoutFive) {
  StartOnFourInARow();
  TapCell({9, 7});
  Frames(2);
  ASSERT_TRUE(game->WinLine->gameObject()->activeSelf());
  game->ButtonBanner_Clicked();
  Frames(2);
  ASSERT_TRUE(game->gameState.MoveList.empty());
  game->ButtonGiveUp_OnGiveUpPopup_Clicked();
  Frames(2);
  ASSERT_EQ(game->uiState, UIState::GameOver);
  EXPECT_FALSE(game->WinLine->gameObject()->activeSelf());
}

}  // namespace
