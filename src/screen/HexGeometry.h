// HexGeometry: the board's hexagon layout in canvas units (a cell is 128 wide, points at top and bottom,
// odd rows half a cell to the right, row 0 at the bottom): cell centres, the cell under a board point,
// the board's size and the UV rectangles of the grid and the skin background. GameController uses it
// for the board view, the taps, the camera follow and the debug markers.
#pragma once

#include <optional>

#include "model/Int2.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class HexGeometry {
 public:
  static constexpr float CELL_WIDTH = 128.0f;
  static constexpr float cos30 = 0.8660253882408142f;
  static constexpr float HEXAGON_WIDTH = 128.0f;
  static constexpr float HEXAGON_HEIGHT = HEXAGON_WIDTH / cos30;
  static constexpr float HEXAGON_R = HEXAGON_HEIGHT / 2;
  static constexpr float CELL_HEIGHT = 1.5f * HEXAGON_R;
  // Height of the top row's upper point above its band: the board's extra height.
  static constexpr float TOP_ROW_POINT = CELL_HEIGHT / 3;

  // Board-local centre of a cell (origin at the token area's lower-left corner), z = 0.
  static Vector3 CellCentre(Int2 cell);
  // The cell whose 128 x CELL_HEIGHT band rectangle holds q, a point measured from the board rectangle's
  // lower-left corner; margin is the token area's inset on every side. May lie outside the board:
  // column -1 left of it, row -1 well below it.
  static Int2 CellAt(Vector2 q, float margin);

  // Size of the board rectangle for cells x cells, margins included.
  static Vector2 BoardSize(int cells, float margin);
  // One hexagon's bounding box: the safe-move selection frame.
  static constexpr Vector2 SelectionFrameSize() { return {HEXAGON_WIDTH, HEXAGON_HEIGHT}; }
  // Every board token and debug marker.
  static constexpr Vector2 TokenSize() { return {CELL_WIDTH, CELL_WIDTH}; }
  // A grid texture tile covers one cell across and two rows up.
  static Rect GridUVRect(int cells);
  // The background repeats its texture once per (width / 128) cells, never less than once over the
  // board; without a texture it is drawn once.
  static Rect BackgroundUVRect(int cells, std::optional<int> textureWidthPixels);
  // The cell of the centre sign: on an even board the one just up and right of the middle.
  static constexpr Int2 CentreCell(int tableArraySize) { return {tableArraySize / 2, tableArraySize / 2}; }
};
