// The board of the real game screen: its size, grid and background repeats for a table and a skin,
// the centre sign, the cell under a tap at every zoom, the tokens rebuilt from the game, and the
// token looks with swapped sides.
#include <gtest/gtest.h>

#include "log/LogCapture.h"
#include "platform/controls/ScrollRect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "screen/GameScreenFixture.h"
#include "screen/TableSkin.h"

namespace {

// Drives the real game screen and reads the board back from its scene. The tests change the game
// state or the static skin and side settings, call ResetTableUIAndShowGameState to rebuild the
// board from them, and compare sizes, texture repeats, tokens and sprites. Play puts moves
// straight into the game state, so the tests rebuild before they look the tokens up with Token.
// The tap test instead goes from a cell to its screen position and back to a cell.
class GameScreenBoardTest : public GameScreenFixture {
 protected:
  // A refused move ends Play at once, but the assertion returns only from this method: the calling
  // test goes on.
  void Play(std::initializer_list<FMove> moves) {
    for (const FMove& m : moves) ASSERT_TRUE(game->AI->DoMoveWithChecks(game->gameState, m));
  }
  TokenController* Token(Int2 cell) { return game->GetTokenAtCell(cell); }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_NEAR(r.width, w, 1e-4f);
  EXPECT_NEAR(r.height, h, 1e-4f);
}

TEST_F(GameScreenBoardTest, BoardGridBackgroundAndCentreSignFitTheTable) {
  struct Case {
    int cells;
    Int2 centre;
    // Width is (cells + 1/2) * 128, so 15.5 * 128 = 1984; height is (cells + 1/3) * 110.85125, so
    // 15.3333 * 110.85125 = 1699.72. One grid repeat spans two rows: 15.3333 / 2 = 7.6667. The
    // background repeats cells / 6.25 times: 15 / 6.25 = 2.4.
    float width, height, gridRows, background;
  };
  // The wood background is 800 pixels wide: one copy covers 6.25 cells.
  const Case cases[] = {{15, {7, 7}, 1984, 1699.7192f, 7.6666667f, 2.4f},
                        {10, {5, 5}, 1344, 1145.4629f, 5.1666667f, 1.6f}};
  StartUp();
  const float m = GameScreenScene::BOARD_MARGIN;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    game->gameState.Reset(c.cells);
    game->ResetTableUIAndShowGameState();
    // The margin lies on both sides of the board, so it counts twice in each direction.
    EXPECT_NEAR(game->TableUI->sizeDelta().x, c.width + 2 * m, 1e-3f);
    EXPECT_NEAR(game->TableUI->sizeDelta().y, c.height + 2 * m, 1e-3f);
    EXPECT_FLOAT_EQ(Zoom(), 1.11f);
    ExpectRect(game->Grid->uvRect(), 0, 0, c.cells + 0.5f, c.gridRows);
    ExpectRect(game->TableBackground->uvRect(), 0, 0, c.background, c.background);
    const Vector3 sign = game->CenterSign->rectTransform()->localPosition();
    const Vector3 expected = GameController::GetCellLocalPositionOnTable(c.centre);
    EXPECT_FLOAT_EQ(sign.x, expected.x);
    EXPECT_FLOAT_EQ(sign.y, expected.y);
    EXPECT_EQ(game->tableSkin->GridTexture, game->Grid->texture());
  }
}

TEST_F(GameScreenBoardTest, ATapFindsTheCellUnderItAtEveryZoomAndScroll) {
  StartUp();
  const Int2 cells[] = {{7, 7}, {6, 8}, {8, 5}, {5, 6}, {9, 9}};
  for (float zoom : {0.585f, 1.11f, 1.5f}) {
    for (Vector2 scroll : {Vector2{0.5f, 0.5f}, Vector2{0.3f, 0.6f}}) {
      GameController::SetZoom(*game->TableUI, zoom);
      game->TableScrollRect->SetNormalizedPosition(scroll);
      Frames(1);
      for (Int2 cell : cells) {
        SCOPED_TRACE(::testing::Message() << "zoom " << zoom << " cell " << cell.X << "," << cell.Y);
        const Vector2 p = CellOnScreen(cell);
        EXPECT_EQ(game->GetTableCellXYAtMouseClickPos(p), cell);
        // Within the cell's band: 60 of its 128 units left and right, 50 of 110.85 up and down (board
        // units to screen pixels: the zoom times the canvas scale).
        const float k = game->TableTokensFolder->transform()->lossyScale().x;
        EXPECT_EQ(game->GetTableCellXYAtMouseClickPos(p + Vector2{60 * k, 50 * k}), cell);
        EXPECT_EQ(game->GetTableCellXYAtMouseClickPos(p - Vector2{60 * k, 50 * k}), cell);
        // Half a cell is 64 units, so 60 stays inside and 70 lands 6 units into the next column.
        // Half a row step is about 55.4, so 50 up or down stays in the row.
        EXPECT_EQ(game->GetTableCellXYAtMouseClickPos(p + Vector2{70 * k, 0}), (Int2{cell.X + 1, cell.Y}));
      }
    }
  }
}

TEST_F(GameScreenBoardTest, AResetRebuildsOneTokenPerMoveOnlyTheLastHighlighted) {
  StartUp();
  // Kept to compare by identity later: the HUD tokens must be the same objects after both
  // rebuilds, not new ones that look alike.
  TokenController* hud1 = game->HUD1Token;
  TokenController* hud2 = game->HUD2Token;
  Play({{7, 7, 1}, {8, 7, 2}, {7, 8, 1}, {6, 6, 2}});
  game->ResetTableUIAndShowGameState();
  Frames(1);
  EXPECT_EQ(TokenCount(), 4);
  for (const FMove& m : game->gameState.MoveList) {
    TokenController* t = Token(m.Cell);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Value, m.Value);
    EXPECT_EQ(t->gameObject()->GetName(), m.ToString());
    EXPECT_TRUE(t->AnimateHighlighted);
    EXPECT_EQ(t->Highlighted(), m.Cell == Int2(6, 6));
  }
  // A shorter game: the old tokens go, the HUD tokens stay.
  game->gameState.Reset(15);
  Play({{3, 3, 1}});
  game->ResetTableUIAndShowGameState();
  Frames(1);
  EXPECT_EQ(TokenCount(), 1);
  EXPECT_EQ(Token({7, 7}), nullptr);
  ASSERT_NE(Token({3, 3}), nullptr);
  EXPECT_TRUE(Token({3, 3})->Highlighted());
  EXPECT_EQ(game->HUD1Token.Get(), hud1);
  EXPECT_EQ(game->HUD2Token.Get(), hud2);
  EXPECT_FALSE(hud1->AnimateHighlighted);
}

TEST_F(GameScreenBoardTest, TokenLooksFollowTheSidesAndTheSkin) {
  for (bool swapped : {false, true}) {
    for (int skin = 0; skin < 3; ++skin) {
      SCOPED_TRACE(::testing::Message() << "swapped " << swapped << " skin " << skin);
      VornGameState::SwapSides = swapped;
      VornGameState::SkinIndex = skin;
      // The settings are in place before the first start; later passes find the screen active and
      // just rebuild the running game.
      if (!game->isActiveAndEnabled()) StartUp();
      game->gameState.Reset(15);
      Play({{7, 7, 1}, {8, 7, 2}});
      game->ResetTableUIAndShowGameState();
      const TableSkin& s = *game->tableSkin;
      EXPECT_EQ(game->tableSkin.Get(), game->TableSkinFolder->GetChild(skin)->GetComponent<TableSkin>());
      TokenController* one = Token({7, 7});
      TokenController* two = Token({8, 7});
      // Swapping exchanges the looks, not the owners: 7,7 still holds player 1's token, drawn with
      // sprite and colour 2.
      EXPECT_EQ(one->GetSprite(), swapped ? s.Token2Sprite : s.Token1Sprite);
      EXPECT_EQ(one->GetColor(), swapped ? s.Token2Color : s.Token1Color);
      EXPECT_EQ(two->GetSprite(), swapped ? s.Token1Sprite : s.Token2Sprite);
      EXPECT_EQ(two->HighlightColor(), swapped ? s.Token1HighlightColor : s.Token2HighlightColor);
      // With equal sprites the swapped and unswapped sprite checks could not be told apart.
      EXPECT_NE(s.Token1Sprite, s.Token2Sprite);
    }
  }
}

TEST_F(GameScreenBoardTest, AMissingSkinKeepsThePreviousOneAndSaysSo) {
  StartUp();
  TableSkin* before = game->tableSkin;
  // Capturing starts after the start-up, so the message found below comes from the rebuild with
  // the missing skin.
  ScopedLogCapture log;
  VornGameState::SkinIndex = 7;
  game->ResetTableUIAndShowGameState();
  EXPECT_EQ(game->tableSkin.Get(), before);
  EXPECT_TRUE(log.Contains("Cannot find TableSkin #7"));
}

}  // namespace
