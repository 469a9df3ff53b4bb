// The glide to a won game's five when the five lies on the board's edge rows: the board travels past
// its usual end so the five comes clear of the banners, in portrait and landscape, with one banner or
// two; the next game gives the extra travel back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>
#include <vector>

#include "model/HexRules.h"
#include "platform/controls/ScrollRect.h"
#include "screen/Autoscroller.h"
#include "screen/GameScreenFixture.h"
#include "screen/hud/BannerController.h"
#include "screen/WinningLine.h"
#include "screen/hud/GameOverPopupController.h"

namespace {

constexpr int BOARD = 25;
constexpr int TWO_HUMANS_OPPOSITE = 1, AGAINST_THE_COMPUTER = 2;

class WinningLineGlideTest : public GameScreenFixture {
 protected:
  void Resize(int w, int h) {
    InputEvent e;
    e.type = InputEventType::Resize;
    e.width = w;
    e.height = h;
    Queue({e});
    Frames(2);
  }
  // Four of player 1 in row (columns 5 to 8), four of player 2 two rows inwards, player 1 to move: a tap
  // on (9, row) wins. The view is centred on the four as far as the board's end lets it.
  void StartOnFourInRow(int w, int h, int mode, int row, int board = BOARD) {
    VornGameState g(board);
    g.SetAndApplyGameModeIndex(mode);
    g.ActPlayer = 1;
    HexRules rules;
    const int other = row < board / 2 ? row + 2 : row - 2;
    for (int x = 5; x <= 8; ++x) {
      ASSERT_TRUE(rules.DoMoveWithChecks(g, FMove{x, row, 1}));
      ASSERT_TRUE(rules.DoMoveWithChecks(g, FMove{x, other, 2}));
    }
    g.Save(SavePath());
    StartUp();
    Frames(2);
    Resize(w, h);
    ASSERT_EQ(game->uiState, UIState::Player1Turn);
    game->TableAutoScroller->CenterOffset = {0, 0};
    game->TableAutoScroller->StopCondition = ScrollingStopCondition::ViewPortCenter;
    game->TableAutoScroller->JumpTo(game->GetTokenAtCell({8, row})->gameObject());
    Frames(2);
  }
  // The world heights a shown banner covers: its ribbon, its shown parts and its hint.
  static std::vector<std::pair<float, float>> CoveredSpans(GameOverPopupController& popup) {
    std::vector<std::pair<float, float>> spans;
    for (BannerController* b : {popup.BannerBottom.Get(), popup.BannerTop.Get()}) {
      if (!b->gameObject()->activeInHierarchy()) continue;
      float lo = 1e9f, hi = -1e9f;
      auto take = [&](GameObject* go) {
        std::array<Vector3, 4> c{};
        go->transform()->GetWorldCorners(c.data());
        for (const Vector3& v : c) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
      };
      GameObject* root = b->gameObject();
      take(root);
      for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->activeSelf() || root->GetChild(i)->GetName() == "Hint") take(root->GetChild(i));
      spans.emplace_back(lo, hi);
    }
    return spans;
  }
  void ExpectFiveClearOfTheBanners(const char* what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(game->TableAutoScroller->IsScrolling());
    const auto spans = CoveredSpans(*game->GameOverPopup);
    ASSERT_FALSE(spans.empty());
    for (const Int2& cell : game->gameState.WinnerCells) {
      const float y = game->GetTokenAtCell(cell)->transform()->position().y;
      for (const auto& [lo, hi] : spans)
        EXPECT_FALSE(y >= lo && y <= hi) << "(" << cell.X << ", " << cell.Y << ") at " << y << " under " << lo
                                         << ".." << hi;
    }
  }
};

struct GlideCase {
  int w, h, mode, row;
  const char* what;
};
const GlideCase CASES[] = {
    {1536, 2048, TWO_HUMANS_OPPOSITE, 0, "tablet, two humans, bottom row"},
    {1080, 1920, TWO_HUMANS_OPPOSITE, 0, "phone, two humans, bottom row"},
    {1080, 1920, TWO_HUMANS_OPPOSITE, BOARD - 1, "phone, two humans, top row"},
    {1080, 1920, AGAINST_THE_COMPUTER, 0, "phone, computer, bottom row"},
    {540, 960, AGAINST_THE_COMPUTER, BOARD - 1, "small phone, computer, top row"},
    {1600, 900, TWO_HUMANS_OPPOSITE, 0, "landscape, two humans, bottom row"},
    {1920, 1080, TWO_HUMANS_OPPOSITE, BOARD - 1, "landscape, two humans, top row"},
    {1920, 1080, AGAINST_THE_COMPUTER, 0, "landscape, computer, bottom row"},
};
void PrintTo(const GlideCase& c, std::ostream* os) { *os << c.w << " x " << c.h << ", " << c.what; }

class WinningLineGlideCaseTest : public WinningLineGlideTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(WinningLineGlideCaseTest, AFiveOnAnEdgeRowGlidesClearOfEveryBanner) {
  const GlideCase& c = GetParam();
  StartOnFourInRow(c.w, c.h, c.mode, c.row);
  TapCell({9, c.row});
  Frames(2);
  ASSERT_EQ(game->uiState, UIState::GameOver);
  Seconds(8);
  ExpectFiveClearOfTheBanners(c.what);
  // Nothing pulls the board back from where the glide left it.
  const float rest = game->TableUI->position().y;
  Frames(30);
  EXPECT_NEAR(game->TableUI->position().y, rest, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(EdgeRows, WinningLineGlideCaseTest, ::testing::ValuesIn(CASES));

// A turn of the window while the banners show brings the five clear of the banners in the new shape.
TEST_F(WinningLineGlideTest, AResizeWhileTheBannersShowGlidesAgain) {
  StartOnFourInRow(1080, 1920, TWO_HUMANS_OPPOSITE, 0);
  TapCell({9, 0});
  Frames(2);
  Seconds(8);
  ExpectFiveClearOfTheBanners("portrait");
  Resize(1920, 1080);
  Seconds(8);
  ExpectFiveClearOfTheBanners("landscape");
  Resize(1080, 1920);
  Seconds(8);
  ExpectFiveClearOfTheBanners("portrait again");
}

// The next game gives the extra travel back: the board's edge stops at the view's edge again.
TEST_F(WinningLineGlideTest, TheNextGameGivesTheTravelBack) {
  StartOnFourInRow(1080, 1920, TWO_HUMANS_OPPOSITE, 0);
  TapCell({9, 0});
  Frames(2);
  Seconds(8);
  game->ButtonBanner_Clicked();
  Frames(2);
  ASSERT_NE(game->uiState, UIState::GameOver);
  game->TableScrollRect->SetNormalizedPosition({0.5f, 0});
  Frames(2);
  std::array<Vector3, 4> board{}, view{};
  game->TableUI->GetWorldCorners(board.data());
  built.canvas->Find("GameScreen/Table/ScrollBounds")->transform()->GetWorldCorners(view.data());
  EXPECT_NEAR(board[0].y, view[0].y, 0.5f);
}

// A board no taller than the view stays where it is: the line is drawn over the fader, and the
// viewport keeps the bounds.
TEST_F(WinningLineGlideTest, AWholeBoardInViewStaysPut) {
  StartOnFourInRow(1080, 2400, TWO_HUMANS_OPPOSITE, 0, 15);
  for (int i = 0; i < 3; ++i) {
    game->ButtonZoomOut_Clicked();
    Seconds(1);
  }
  std::array<Vector3, 4> board{}, view{};
  game->TableUI->GetWorldCorners(board.data());
  game->TableScrollRect->rectTransform()->GetWorldCorners(view.data());
  ASSERT_LE(board[1].y - board[0].y, view[1].y - view[0].y);
  const float before = board[0].y;
  TapCell({9, 0});
  Frames(2);
  ASSERT_EQ(game->uiState, UIState::GameOver);
  Seconds(8);
  EXPECT_TRUE(game->WinLine->gameObject()->activeInHierarchy());
  game->TableUI->GetWorldCorners(board.data());
  EXPECT_NEAR(board[0].y, before, 0.5f);
  EXPECT_EQ(game->TableScrollReach->offsetMin(), (Vector2{0, 0}));
  EXPECT_EQ(game->TableScrollReach->offsetMax(), (Vector2{0, 0}));
}

}  // namespace
