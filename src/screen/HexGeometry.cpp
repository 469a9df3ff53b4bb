// HexGeometry: cell centres and the point-to-cell mapping.
#include "screen/HexGeometry.h"

#include <algorithm>

namespace {
constexpr float ROW_CENTRE = 0.6666667f;   // row 0's centre lies HEXAGON_R above the bottom edge
constexpr float ROW_BAND_START = 0.16666667f;  // a row's band starts 1/6 of a row above its bottom
constexpr float INV_CELL_WIDTH = 0.0078125f;

bool IsOddRow(int y) { return (y & 1) == 1; }  // also for negative rows
}  // namespace

Vector3 HexGeometry::CellCentre(Int2 cell) {
  const float shift = IsOddRow(cell.Y) ? 0.5f : 0.0f;
  return {(static_cast<float>(cell.X) + 0.5f + shift) * CELL_WIDTH, (static_cast<float>(cell.Y) + ROW_CENTRE) * CELL_HEIGHT,
          0};
}

Int2 HexGeometry::CellAt(Vector2 q, float margin) {
  const float rowF = (q.y - margin) / CELL_HEIGHT - ROW_BAND_START;
  // Truncation toward zero: every rowF in (-1, 1) is row 0, so a point a little below the token area
  // still counts as row 0.
  const int y = static_cast<int>(rowF);
  float colF = (q.x - margin) * INV_CELL_WIDTH;
  if (IsOddRow(y)) colF -= 0.5f;
  const int x = colF < 0 ? -1 : static_cast<int>(colF);
  return {x, y};
}

Vector2 HexGeometry::BoardSize(int cells, float margin) {
  return {2 * margin + (static_cast<float>(cells) + 0.5f) * CELL_WIDTH,
          2 * margin + static_cast<float>(cells) * CELL_HEIGHT + TOP_ROW_POINT};
}

Rect HexGeometry::GridUVRect(int cells) {
  return {0, 0, static_cast<float>(cells) + 0.5f, static_cast<float>(cells) * 0.5f + ROW_BAND_START};
}

Rect HexGeometry::BackgroundUVRect(int cells, std::optional<int> textureWidthPixels) {
  float w = 1;
  if (textureWidthPixels)
    w = std::max(1.0f, static_cast<float>(cells) / (static_cast<float>(*textureWidthPixels) * INV_CELL_WIDTH));
  return {0, 0, w, w};
}
