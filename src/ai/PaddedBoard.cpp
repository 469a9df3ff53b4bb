// PaddedBoard: border, step table and copying a position.
#include "ai/PaddedBoard.h"

#include <algorithm>

#include "model/HexRules.h"

// Lays the n × n cells inside a one-cell OFF_BOARD frame and precomputes index offsets per
// direction and row parity; Load redoes this only when the size changes.
void PaddedBoard::Resize(int tableArraySize) {
  n = tableArraySize;
  width = n + 2;
  cells.assign(static_cast<size_t>(width) * static_cast<size_t>(width), OFF_BOARD);
  for (int y = 0; y < n; ++y) std::fill_n(cells.begin() + Index(0, y), n, uint8_t{0});
  const HexRules rules;
  for (int d = 0; d < 6; ++d)
    for (int parity = 0; parity < 2; ++parity)
      step[static_cast<size_t>(d)][static_cast<size_t>(parity)] =
          rules.dir6[static_cast<size_t>(d)].DY * width + rules.dir6[static_cast<size_t>(d)].DX[static_cast<size_t>(parity)];
}

void PaddedBoard::Load(const VornGameState& gameState) {
  if (gameState.TableArraySize != n) Resize(gameState.TableArraySize);
  // Only inner cells are overwritten, so the border survives. With n = 15, row 1 starts at 15 in
  // the source and 35 here.
  for (int y = 0; y < n; ++y)
    std::copy_n(gameState.TableArray.begin() + static_cast<std::ptrdiff_t>(y) * n, n, cells.begin() + Index(0, y));
}
