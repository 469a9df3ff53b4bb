// The game screen's layout per window shape on the real scene: portrait phones keep their places, a
// landscape window puts the HUDs beside the board and the buttons between them, a tablet puts the
// buttons beside the board; a resize switches the layout in the middle of a game.
#include <gtest/gtest.h>

#include <array>
#include <vector>
#include <string>

#include "platform/controls/ScrollRect.h"
#include "scene/GameScreenLayout.h"
#include "scene/hud/GameScreenHud.h"
#include "screen/CameraFollowMath.h"
#include "screen/GameScreenFixture.h"
#include "screen/BannerRules.h"
#include "screen/HexGeometry.h"
#include "screen/hud/BannerController.h"
#include "screen/hud/GameOverPopupController.h"

namespace {

// A rectangle on screen in pixels, x from the left and y from the top, as a script's dump shows it.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  bool Overlaps(const PixelRect& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom(); }
};

const char* const BUTTONS[] = {"GameScreen/Buttons/ButtonMainMenu", "GameScreen/Buttons/ButtonSettings",
                               "GameScreen/Buttons/ButtonZoomIn", "GameScreen/Buttons/ButtonZoomOut"};

class GameScreenLayoutTest : public GameScreenFixture {
 protected:
  static InputEvent ResizeEvent(int w, int h) {
    InputEvent e;
    e.type = InputEventType::Resize;
    e.width = w;
    e.height = h;
    return e;
  }
  void Resize(int w, int h) {
    Queue({ResizeEvent(w, h)});
    Frames(2);
  }
  PixelRect On(const std::string& path) const {
    GameObject* go = built.canvas->Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    std::array<Vector3, 4> c{};
    go->transform()->GetWorldCorners(c.data());
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& v : c) {
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return {x0, static_cast<float>(Screen::height()) - y1, x1 - x0, y1 - y0};
  }
  // A cell's centre in pixels from the top left.
  Vector2 CellFromTop(Int2 cell) const {
    const Vector2 p = CellOnScreen(cell);
    return {p.x, static_cast<float>(Screen::height()) - p.y};
  }
  GameScreenLayout* Layout() const { return game->gameObject()->GetComponent<GameScreenLayout>(); }
};

// Taken from the program's dump before the layout existed: portrait phones must show the same places.
struct PortraitCase {
  int w, h;
  struct Expected {
    const char* path;
    PixelRect rect;
  };
  std::array<Expected, 10> rects;
};
const PortraitCase PORTRAITS[] = {
    {540,
     960,
     {{{"GameScreen/Table", {0, 149, 540, 662}},
       {"GameScreen/Table/ScrollBounds", {84, 149, 372, 662}},
       {"GameScreen/Buttons/ButtonMainMenu", {12, 161, 60, 60}},
       {"GameScreen/Buttons/ButtonZoomOut", {12, 739, 60, 60}},
       {"GameScreen/HUD1", {0, 811, 540, 120}},
       {"GameScreen/HUD1/Triangle", {118, 845, 52, 52}},
       {"GameScreen/HUD1/TokenPlace", {441, 834, 75, 75}},
       {"GameScreen/HUD1/ButtonGiveUp", {359, 838, 66, 66}},
       {"GameScreen/HUD2", {0, 29, 540, 120}},
       {"GameScreen/HUD2/Avatar", {20, 43, 92, 92}}}}},
    {720,
     1280,
     {{{"GameScreen/Table", {0, 199, 720, 883}},
       {"GameScreen/Table/ScrollBounds", {112, 199, 496, 883}},
       {"GameScreen/Buttons/ButtonMainMenu", {16, 215, 80, 80}},
       {"GameScreen/Buttons/ButtonZoomOut", {16, 985, 80, 80}},
       {"GameScreen/HUD1", {0, 1081, 720, 160}},
       {"GameScreen/HUD1/Triangle", {157, 1127, 69, 69}},
       {"GameScreen/HUD1/TokenPlace", {588, 1111, 100, 100}},
       {"GameScreen/HUD1/ButtonGiveUp", {479, 1117, 88, 88}},
       {"GameScreen/HUD2", {0, 39, 720, 160}},
       {"GameScreen/HUD2/Avatar", {27, 57, 123, 123}}}}},
    {1080,
     1920,
     {{{"GameScreen/Table", {0, 298, 1080, 1324}},
       {"GameScreen/Table/ScrollBounds", {168, 298, 744, 1324}},
       {"GameScreen/Buttons/ButtonMainMenu", {24, 322, 120, 120}},
       {"GameScreen/Buttons/ButtonZoomOut", {24, 1478, 120, 120}},
       {"GameScreen/HUD1", {0, 1622, 1080, 240}},
       {"GameScreen/HUD1/Triangle", {236, 1690, 104, 104}},
       {"GameScreen/HUD1/TokenPlace", {882, 1667, 150, 150}},
       {"GameScreen/HUD1/ButtonGiveUp", {718, 1676, 132, 132}},
       {"GameScreen/HUD2", {0, 58, 1080, 240}},
       {"GameScreen/HUD2/Avatar", {40, 86, 184, 184}}}}},
    {1080,
     2400,
     {{{"GameScreen/Table", {0, 298, 1080, 1804}},
       {"GameScreen/Table/ScrollBounds", {168, 298, 744, 1804}},
       {"GameScreen/Buttons/ButtonMainMenu", {24, 322, 120, 120}},
       {"GameScreen/Buttons/ButtonZoomOut", {24, 1958, 120, 120}},
       {"GameScreen/HUD1", {0, 2102, 1080, 240}},
       {"GameScreen/HUD1/Triangle", {236, 2170, 104, 104}},
       {"GameScreen/HUD1/TokenPlace", {882, 2147, 150, 150}},
       {"GameScreen/HUD1/ButtonGiveUp", {718, 2156, 132, 132}},
       {"GameScreen/HUD2", {0, 58, 1080, 240}},
       {"GameScreen/HUD2/Avatar", {40, 86, 184, 184}}}}},
};

void ExpectSameRect(const PixelRect& got, const PixelRect& want, const char* path) {
  SCOPED_TRACE(path);
  // The dump rounds to whole pixels.
  EXPECT_NEAR(got.x, want.x, 1);
  EXPECT_NEAR(got.y, want.y, 1);
  EXPECT_NEAR(got.w, want.w, 1);
  EXPECT_NEAR(got.h, want.h, 1);
}

TEST_F(GameScreenLayoutTest, PortraitPhonesKeepTheirPlaces) {
  StartUp();
  for (const PortraitCase& c : PORTRAITS) {
    SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
    Resize(c.w, c.h);
    EXPECT_EQ(Layout()->shape(), GameScreenLayout::Shape::Portrait);
    for (const auto& e : c.rects) ExpectSameRect(On(e.path), e.rect, e.path);
  }
}

TEST_F(GameScreenLayoutTest, LandscapePutsTheHudsBesideTheBoardAndTheButtonsClearOfBoth) {
  StartUp();
  built.program->SetIsDebug(true);  // the debug column stands beside the board too
  for (auto [w, h] : {std::pair{1600, 900}, std::pair{1920, 1080}, std::pair{2048, 1536}}) {
    SCOPED_TRACE(::testing::Message() << w << " x " << h);
    Resize(w, h);
    ASSERT_EQ(Layout()->shape(), GameScreenLayout::Shape::Landscape);
    const PixelRect view = On("GameScreen/Table"), hud1 = On("GameScreen/HUD1"), hud2 = On("GameScreen/HUD2");
    EXPECT_LE(hud1.Right(), view.x) << "player 1 at the left";
    EXPECT_GE(hud2.x, view.Right()) << "player 2 at the right";
    EXPECT_GT(hud1.h, hud1.w) << "a column";
    // Both within the screen, with the edge margin above and below.
    const float margin = static_cast<float>(h) * GameScreenHud::EDGE_MARGIN / 1920;
    for (const PixelRect& hud : {hud1, hud2}) {
      EXPECT_GE(hud.x, 0);
      EXPECT_LE(hud.Right(), static_cast<float>(w) + 0.5f);
      EXPECT_GE(hud.y, margin - 0.5f);
      EXPECT_LE(hud.Bottom(), static_cast<float>(h) - margin + 0.5f);
    }
    // The HUDs' own parts stay on their plates.
    for (const char* part : {"GameScreen/HUD1/Avatar", "GameScreen/HUD1/TokenPlace", "GameScreen/HUD1/ButtonGiveUp",
                             "GameScreen/HUD1/Trophy"}) {
      const PixelRect r = On(part);
      EXPECT_TRUE(hud1.Contains({r.x, r.y}) && hud1.Contains({r.Right(), r.Bottom()})) << part;
    }
    std::vector<const char*> aside(std::begin(BUTTONS), std::end(BUTTONS));
    aside.push_back("GameScreen/DebugButtons/ButtonUndo");
    for (const char* b : aside) {
      const PixelRect r = On(b);
      EXPECT_FALSE(r.Overlaps(view)) << b << " beside the board";
      EXPECT_FALSE(r.Overlaps(hud1)) << b;
      EXPECT_FALSE(r.Overlaps(hud2)) << b;
      EXPECT_GE(r.y, 0) << b;
      EXPECT_LE(r.Bottom(), static_cast<float>(h)) << b;
    }
    // Nothing covers the board's sides, so its scroll bounds span the view's width; they keep the
    // portrait board's band in height, so the board travels as far as there.
    const float band = static_cast<float>(h) * GameScreenHud::HUD_BAND / 1920;
    ExpectSameRect(On("GameScreen/Table/ScrollBounds"), {view.x, band, view.w, static_cast<float>(h) - 2 * band},
                   "bounds");
    ExpectSameRect(On("GameScreen/GameOverPopup/WinningLineArea"), view, "winning line's clip");
  }
}

TEST_F(GameScreenLayoutTest, EveryCornerCellCanBePannedIntoTheViewInLandscape) {
  StartUp();
  Resize(1600, 900);
  const int n = game->gameState.TableArraySize;
  GameController::SetZoom(*game->TableUI, 1.5f);  // the largest zoom: the board far larger than the view
  const struct {
    Vector2 scroll;
    Int2 cell;
  } corners[] = {{{0, 0}, {0, 0}}, {{1, 0}, {n - 1, 0}}, {{0, 1}, {0, n - 1}}, {{1, 1}, {n - 1, n - 1}}};
  for (const auto& c : corners) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.cell.X << "," << c.cell.Y);
    game->TableScrollRect->SetNormalizedPosition(c.scroll);
    Frames(1);
    const Vector2 p = CellFromTop(c.cell);
    EXPECT_TRUE(On("GameScreen/Table").Contains(p));
    for (const char* b : BUTTONS) EXPECT_FALSE(On(b).Contains(p)) << b;
    EXPECT_EQ(game->GetTableCellXYAtMouseClickPos(CellOnScreen(c.cell)), c.cell);
  }
}

TEST_F(GameScreenLayoutTest, ATabletPutsTheButtonsBesideTheBoard) {
  StartUp();
  Resize(1536, 2048);
  ASSERT_EQ(Layout()->shape(), GameScreenLayout::Shape::WidePortrait);
  const PixelRect view = On("GameScreen/Table");
  EXPECT_LE(On("GameScreen/HUD2").Bottom(), view.y + 0.5f);
  EXPECT_GE(On("GameScreen/HUD1").y, view.Bottom() - 0.5f);
  for (const char* b : BUTTONS) EXPECT_FALSE(On(b).Overlaps(view)) << b;
  ExpectSameRect(On("GameScreen/Table/ScrollBounds"), view, "bounds");
}

TEST_F(GameScreenLayoutTest, TheFittedZoomUsesWhatTheHudsLeave) {
  StartUp();
  // Tokens spanning 10 columns and 8 rows, as the zoom fit's example.
  game->gameState.Reset(15);
  for (FMove m : {FMove{2, 3, 1}, FMove{11, 10, 2}}) ASSERT_TRUE(game->AI->DoMoveWithChecks(game->gameState, m));
  const Vector2 need{12 * HexGeometry::CELL_WIDTH, 10 * HexGeometry::CELL_HEIGHT};
  const Vector2 cell{HexGeometry::CELL_WIDTH, HexGeometry::CELL_HEIGHT};

  Resize(1080, 1920);  // portrait: the canvas less two HUD heights
  EXPECT_FLOAT_EQ(game->GetDesiredZoomForGameStateTokens(),
                  std::min((1080 - cell.x) / need.x, (1920 - 2 * GameScreenHud::HUD_HEIGHT - cell.y) / need.y));

  Resize(1600, 900);  // landscape: the board's view between the HUD columns, its full height
  const Vector2 view = game->TableScrollRect->rectTransform()->rect().size();
  EXPECT_FLOAT_EQ(view.y, 1920);
  EXPECT_FLOAT_EQ(game->GetDesiredZoomForGameStateTokens(),
                  std::min((view.x - cell.x) / need.x, (view.y - cell.y) / need.y));
}

TEST_F(GameScreenLayoutTest, AResizeInTheMiddleOfAGameKeepsTheGameAndSwitchesBack) {
  // The computer's answers land once its thinking time is over, however loaded the machine.
  struct Restore {
    Restore() { GameController::WaitForTheSearchOnAFixedStep = true; }
    ~Restore() { GameController::WaitForTheSearchOnAFixedStep = false; }
  } restore;
  StartUp();
  TapCell({7, 7});
  Frames(100);  // the computer answers
  const int tokens = TokenCount();
  ASSERT_EQ(tokens, 2);
  const auto moves = game->gameState.MoveList;
  const PixelRect portraitView = On("GameScreen/Table"), portraitHud1 = On("GameScreen/HUD1");

  Resize(1600, 900);
  EXPECT_EQ(Layout()->shape(), GameScreenLayout::Shape::Landscape);
  EXPECT_EQ(TokenCount(), tokens);
  EXPECT_EQ(game->gameState.MoveList.size(), moves.size());
  // A tap in the new layout lands on the cell under it.
  Int2 free{5, 9};
  TapCell(free);
  EXPECT_EQ(game->gameState.Cell(free.X, free.Y), 1);
  Frames(100);
  EXPECT_EQ(TokenCount(), tokens + 2);

  Resize(540, 960);
  EXPECT_EQ(Layout()->shape(), GameScreenLayout::Shape::Portrait);
  ExpectSameRect(On("GameScreen/Table"), portraitView, "view");
  ExpectSameRect(On("GameScreen/HUD1"), portraitHud1, "HUD1");
  EXPECT_EQ(TokenCount(), tokens + 2);
  EXPECT_FLOAT_EQ(On("GameScreen/HUD1/Triangle").w, 52);
}

TEST_F(GameScreenLayoutTest, AResizeWhileTheMenusAreShownOrABurstOfThemEndsInTheLastShape) {
  StartUp();
  TapCell({7, 7});
  game->ButtonMainMenu_Clicked();
  Frames(3);
  ASSERT_FALSE(game->gameObject()->activeInHierarchy());
  Resize(1920, 1080);
  ComeBack();
  Frames(1);
  EXPECT_EQ(Layout()->shape(), GameScreenLayout::Shape::Landscape);
  EXPECT_LE(On("GameScreen/HUD1").Right(), On("GameScreen/Table").x);
  EXPECT_EQ(game->gameState.Cell(7, 7), 1);

  // Several sizes within one frame, as a window dragged by its corner delivers them: the last counts.
  std::vector<InputEvent> burst;
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1600, 900}, std::pair{1536, 2048}, std::pair{720, 1280}})
    burst.push_back(ResizeEvent(w, h));
  Queue(burst);
  Frames(2);
  EXPECT_EQ(Layout()->shape(), GameScreenLayout::Shape::Portrait);
  ExpectSameRect(On("GameScreen/HUD1"), PORTRAITS[1].rects[4].rect, "HUD1 at 720 x 1280");
  EXPECT_EQ(game->gameState.Cell(7, 7), 1);
}

TEST_F(GameScreenLayoutTest, TheBannersFollowANewShapeWhileShown) {
  StartUp();
  GameOverPopupController* popup = game->GameOverPopup;
  popup->Show(3, 0, 0, PlayerType::Computer, false, false, false, false, false);  // a tie: both banners
  Frames(1);
  RectTransform* bottom = popup->BannerBottom->transform();
  RectTransform* top = popup->BannerTop->transform();
  const float portraitY = bottom->anchoredPosition().y;
  ASSERT_FLOAT_EQ(top->anchoredPosition().y, BannerRules::TopBannerY(portraitY, 3, false));

  Resize(1600, 900);
  // No HUD below the board: player 1's banner comes down to the edge margin, player 2's follows.
  EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, portraitY - GameScreenHud::HUD_HEIGHT);
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, BannerRules::TopBannerY(bottom->anchoredPosition().y, 3, false));
  Resize(540, 960);
  EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, portraitY);
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, BannerRules::TopBannerY(portraitY, 3, false));
}

TEST(GameScreenLayoutShape, TheShapeFollowsTheAspect) {
  using S = GameScreenLayout::Shape;
  const struct {
    Vector2 canvas;
    S shape;
  } cases[] = {{{1080, 1920}, S::Portrait},     {{1080, 2400}, S::Portrait},  {{1415, 1920}, S::Portrait},
               {{1440, 1920}, S::WidePortrait}, {{2559, 1920}, S::WidePortrait}, {{2560, 1920}, S::Landscape},
               {{3413, 1920}, S::Landscape},    {{100, 0}, S::Portrait}};
  for (const auto& c : cases)
    EXPECT_EQ(GameScreenLayout::ShapeOf(c.canvas), c.shape) << c.canvas.x << " x " << c.canvas.y;
}

}  // namespace
