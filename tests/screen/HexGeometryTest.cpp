// Board geometry: cell centres, the point-to-cell table, board sizing and the UV rectangles.
#include <gtest/gtest.h>

#include "screen/HexGeometry.h"

namespace {

TEST(HexGeometry, CellCentres) {
  struct Case { Int2 cell; float x, y; };
  for (const Case& c : {Case{{0, 0}, 64, 73.90083f}, Case{{0, 1}, 128, 184.75209f}, Case{{3, 2}, 448, 295.60333f},
                        Case{{7, 7}, 1024, 849.85956f}}) {
    const Vector3 p = HexGeometry::CellCentre(c.cell);
    EXPECT_NEAR(p.x, c.x, 1e-3) << c.cell.ToString();
    EXPECT_NEAR(p.y, c.y, 1e-3) << c.cell.ToString();
    EXPECT_EQ(p.z, 0);
  }
  // The lowest hexagon point touches the token area's bottom edge.
  EXPECT_NEAR(HexGeometry::CellCentre({0, 0}).y - HexGeometry::HEXAGON_R, 0, 1e-3);
}

struct PointCase {
  Vector2 q;
  float margin;
  Int2 cell;
};

class PointToCell : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointToCell, MapsToTheCellOfItsBand) {
  const PointCase& c = GetParam();
  EXPECT_EQ(HexGeometry::CellAt(c.q, c.margin), c.cell) << c.q.x << ", " << c.q.y << " m=" << c.margin;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointToCell,
    ::testing::Values(PointCase{{64, 73.90083f}, 0, {0, 0}}, PointCase{{10, 120}, 0, {0, 0}},
                      // Row 1 is shifted right, so its left end is outside the board.
                      PointCase{{10, 130}, 0, {-1, 1}}, PointCase{{70, 130}, 0, {0, 1}},
                      // Column edges are closed on the left.
                      PointCase{{127.9f, 18.5f}, 0, {0, 0}}, PointCase{{128, 18.5f}, 0, {1, 0}},
                      // Less than 5/6 of a row below the token area still counts as row 0.
                      PointCase{{10, -50}, 0, {0, 0}}, PointCase{{10, -100}, 0, {-1, -1}},
                      // The margin shifts both axes.
                      PointCase{{64 + 40, 73.90083f + 40}, 40, {0, 0}}, PointCase{{1024 + 40, 849.86f + 40}, 40, {7, 7}},
                      PointCase{{30, 100}, 40, {-1, 0}}));

TEST(HexGeometry, LeftOfTheTokenAreaIsColumnMinusOneInEveryRow) {
  for (int row = 0; row < 15; ++row) {
    const float y = HexGeometry::CellCentre({0, row}).y;
    EXPECT_EQ(HexGeometry::CellAt({-1, y}, 0).X, -1) << row;
    EXPECT_EQ(HexGeometry::CellAt({-1, y}, 0).Y, row) << row;
  }
}

TEST(HexGeometry, EveryCellCentreAndItsBandCornersMapBack) {
  const float hw = HexGeometry::CELL_WIDTH / 2 - 0.01f;
  const float hh = HexGeometry::CELL_HEIGHT / 2 - 0.01f;
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 19; ++x) {
      const Vector3 c = HexGeometry::CellCentre({x, y});
      for (Vector2 d : {Vector2{0, 0}, Vector2{-hw, -hh}, Vector2{hw, hh}, Vector2{-hw, hh}, Vector2{hw, -hh}})
        ASSERT_EQ(HexGeometry::CellAt(Vector2{c.x + 12, c.y + 12} + d, 12), (Int2{x, y}))
            << "cell " << x << "," << y << " offset " << d.x << "," << d.y;
    }
}

TEST(HexGeometry, WithMarginCentresMapBack) {
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) {
      const Vector3 c = HexGeometry::CellCentre({x, y});
      ASSERT_EQ(HexGeometry::CellAt({c.x + 25, c.y + 25}, 25), (Int2{x, y}));
    }
}

TEST(HexGeometry, HexagonPointsCountToTheNeighbouringRows) {
  // Just above a hexagon's lower band edge is still its own row; the lower point itself belongs below.
  const Vector3 c = HexGeometry::CellCentre({4, 4});
  EXPECT_EQ(HexGeometry::CellAt({c.x, c.y - HexGeometry::CELL_HEIGHT / 2 + 0.5f}, 0), (Int2{4, 4}));
  EXPECT_EQ(HexGeometry::CellAt({c.x, c.y - HexGeometry::HEXAGON_R + 1}, 0).Y, 3);
  EXPECT_EQ(HexGeometry::CellAt({c.x, c.y + HexGeometry::HEXAGON_R - 1}, 0).Y, 5);
}

TEST(HexGeometry, BoardSizeGridAndCentreSign) {
  const Vector2 size0 = HexGeometry::BoardSize(15, 0);
  EXPECT_NEAR(size0.x, 1984, 1e-3);
  EXPECT_NEAR(size0.y, 1699.7192f, 1e-3);
  const Vector2 size30 = HexGeometry::BoardSize(15, 30);
  EXPECT_NEAR(size30.x, 1984 + 60, 1e-3);
  EXPECT_NEAR(size30.y, 1699.7192f + 60, 1e-3);

  const Rect grid = HexGeometry::GridUVRect(15);
  EXPECT_EQ(grid.x, 0);
  EXPECT_EQ(grid.y, 0);
  EXPECT_NEAR(grid.width, 15.5f, 1e-6);
  EXPECT_NEAR(grid.height, 7.6666667f, 1e-5);
  // One tile is one cell across and two rows up: the UV rectangle spans the token area exactly.
  EXPECT_NEAR(grid.width * HexGeometry::CELL_WIDTH, size0.x, 1e-2);
  EXPECT_NEAR(grid.height * 2 * HexGeometry::CELL_HEIGHT, size0.y, 1e-2);

  EXPECT_EQ(HexGeometry::CentreCell(15), (Int2{7, 7}));
  EXPECT_EQ(HexGeometry::CentreCell(14), (Int2{7, 7}));
  EXPECT_NEAR(HexGeometry::SelectionFrameSize().y, 147.80167f, 1e-3);
}

TEST(HexGeometry, BackgroundUVRectangles) {
  struct Case { int cells; std::optional<int> width; float w; };
  for (const Case& c : {Case{15, std::nullopt, 1}, Case{15, 256, 7.5f}, Case{15, 4096, 1}, Case{19, 128, 19},
                        Case{15, 1920, 1}}) {
    const Rect r = HexGeometry::BackgroundUVRect(c.cells, c.width);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_NEAR(r.width, c.w, 1e-5) << c.cells << " " << c.width.value_or(0);
    EXPECT_NEAR(r.height, c.w, 1e-5);
  }
}

}  // namespace
