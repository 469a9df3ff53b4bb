// AsciiBoard: each cell is a three-character slot (marker, token, marker) followed by a space, so half
// a cell is two characters.
#include "model/AsciiBoard.h"

#include <algorithm>

namespace {

constexpr int LABEL_WIDTH = 3;  // "14 "
constexpr int SLOT_WIDTH = 4;

char TokenChar(uint8_t v) {
  switch (v) {
    case 0: return '.';
    case 1: return 'X';
    case 2: return 'O';
    default: return '?';
  }
}

void RightTrim(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

}  // namespace

std::string AsciiBoard(const VornGameState& gameState, const AsciiBoardOptions& options) {
  const int n = gameState.TableArraySize;
  std::vector<Int2> highlight = options.Highlight;
  if (options.HighlightWinnerCells && gameState.IsWinnerCellsAvailable())
    highlight.insert(highlight.end(), gameState.WinnerCells.begin(), gameState.WinnerCells.end());
  const bool hasLast = options.MarkLastMove && !gameState.MoveList.empty();
  const Int2 last = hasLast ? gameState.MoveList.back().Cell : Int2(-1, -1);

  std::string out;
  for (int y = n - 1; y >= 0; --y) {
    std::string line = std::to_string(y);
    // Right-aligns the row number in two columns: "7" gets one space in front, "14" none. The max
    // keeps a longer number from giving a negative count.
    line.insert(0, static_cast<size_t>(std::max(0, LABEL_WIDTH - 1 - static_cast<int>(line.size()))), ' ');
    line += ' ';
    // Half a slot is two characters, which puts an odd row's tokens midway between those of its
    // even neighbours.
    if (y % 2 == 1) line += std::string(SLOT_WIDTH / 2, ' ');
    for (int x = 0; x < n; ++x) {
      const Int2 c(x, y);
      const bool lit = std::find(highlight.begin(), highlight.end(), c) != highlight.end();
      const bool isLast = hasLast && c == last;
      // Two characters, the opening and the closing marker; two spaces keep an unmarked token in
      // the same column.
      const char* marks = lit && isLast ? "{}" : lit ? "[]" : isLast ? "()" : "  ";
      line += marks[0];
      line += TokenChar(gameState.Cell(x, y));
      line += marks[1];
      line += ' ';
    }
    RightTrim(line);
    out += line;
    out += '\n';
  }

  // Column numbers end under the token of the even rows.
  std::string labels(static_cast<size_t>(LABEL_WIDTH + SLOT_WIDTH * std::max(n, 0)), ' ');
  for (int x = 0; x < n; ++x) {
    const std::string s = std::to_string(x);
    // The token's column in an even row: the label, x whole slots, then one marker. For x = 10
    // this is 3 + 40 + 1 = 44, so "10" fills columns 43 and 44.
    const size_t end = static_cast<size_t>(LABEL_WIDTH + SLOT_WIDTH * x + 1);
    // Replaces as many characters as it inserts, so later columns do not shift.
    labels.replace(end + 1 - s.size(), s.size(), s);
  }
  RightTrim(labels);
  out += labels;
  out += '\n';
  return out;
}
