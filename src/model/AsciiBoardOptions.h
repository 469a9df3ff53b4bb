// AsciiBoardOptions: what AsciiBoard marks besides the tokens.
#pragma once

#include <vector>

#include "model/Int2.h"

struct AsciiBoardOptions {
  // Cells shown in square brackets, e.g. a line under discussion.
  std::vector<Int2> Highlight;
  // Also bracket the winning line when the state has one (IsWinnerCellsAvailable).
  bool HighlightWinnerCells = true;
  // The last move in parentheses (curly braces when it is highlighted too).
  bool MarkLastMove = true;
};
