// BitLineEvaluator: the tokens of a position as bit masks along every line of the three axes, the
// occupied region (the tokens' bounding box widened by 4), and the sum of all window scores over the
// region's lines (VornAI::GetAllLineScore) with the same lines, windows, skips and end-cell rules.
// Load() scores a position from scratch; Place() and Remove() keep the sum up to date while the search
// puts moves on its copy and takes them back (last in, first out): only the lines through the changed
// cell are scored again, unless the region changed; a line configuration scored before is looked up.
// Boards up to MAX_SIZE cells wide.
//
// Sums wrap around like 32-bit integers, so their order never changes a result.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/FMove.h"
#include "model/VornGameState.h"

class BitLineEvaluator {
 public:
  BitLineEvaluator() = default;
  // Holds pointers into itself.
  BitLineEvaluator(const BitLineEvaluator&) = delete;
  BitLineEvaluator& operator=(const BitLineEvaluator&) = delete;

  static constexpr int MAX_SIZE = 64;

  static bool Supports(int tableArraySize) { return tableArraySize >= 0 && tableArraySize <= MAX_SIZE; }

  // Scores the position from the point of view of its ActPlayer. Frees nothing, so a reused
  // evaluator allocates only when it meets a larger board or a deeper search than before.
  void Load(const VornGameState& gameState);
  // After the token was placed on the position.
  void Place(const FMove& move);
  // Takes back the last placed token; false when move is not that token (the sum is then unusable).
  bool Remove(const FMove& move);

  // The sum of all window scores (0 with no tokens).
  int AllLineScore() const { return static_cast<int>(total); }
  // The own tokens' distances from the nearest edge.
  int TokenPositionScore() const { return static_cast<int>(positionScore); }
  uint8_t OwnPlayer() const { return own; }
  // Tokens of player 1 or 2 on the position.
  int TokenCountOf(uint8_t player) const { return tokensOf[static_cast<size_t>(player - 1)]; }
  // Whether some line of any axis still has five cells in a row, all on the board, without a token of
  // the other player (the rule book's can-still-win scan, for player 1 or 2).
  bool HasFreeFive(uint8_t player) const;
  int TableArraySize() const { return n; }
  size_t TokenCount() const { return tokenCount; }

 private:
  struct Region {
    int X0 = 0, Y0 = 0, X9 = -1, Y9 = -1;
    bool operator==(const Region&) const = default;
  };
  struct Box {
    int MinX = 0, MinY = 0, MaxX = -1, MaxY = -1;
  };
  // One line of the region: where its cells lie in the masks, and its length inside the region.
  struct Line {
    uint16_t Mask = 0;
    uint8_t Shift = 0;
    uint8_t Length = 0;
    bool FifthOffBoard = false;  // a five-cell line whose window end lies off the board
  };
  // The lines of one region, and for each cell of the region the lines through it (up to 8: a diagonal
  // can be scored from two left-edge starts).
  struct CellLines {
    std::array<int16_t, 8> Line{};
    int Count = 0;
  };
  struct RegionLines {
    std::vector<Line> Lines;
    std::vector<CellLines> Through;  // by (Y - Y0) * width + X - X0; filled when first needed
  };
  // What Remove() restores.
  struct Frame {
    Int2 Cell;
    Box Bounds;
    Region Area;
    uint32_t Total = 0;
    uint32_t PositionScore = 0;
    bool Full = false;
    int Changed = 0;
    std::array<int, 8> Line{};
    std::array<int32_t, 8> Old{};
    RegionLines* Lines = nullptr;   // the region's lines, when the region changed
    std::vector<int32_t> Snapshot;       // all line scores, when the region changed
  };

  static constexpr int ROW_MASKS = 0, UP_RIGHT_MASKS = MAX_SIZE, DOWN_RIGHT_MASKS = 3 * MAX_SIZE;

  int n = 0;
  uint8_t own = 0;
  const int32_t* table = nullptr;
  size_t tokenCount = 0;
  std::array<int, 2> tokensOf{};
  // [player - 1][line]: rows by Y (bit X); UpRight lines by X - Y/2 + N (bit Y); DownRight lines by
  // X + (Y+1)/2 (bit N-1-Y, so that bits run in the line's direction).
  std::array<std::array<uint64_t, 5 * MAX_SIZE>, 2> bits{};
  // The same lines' cells that lie on the board, for the board size onBoardSize.
  std::array<uint64_t, 5 * MAX_SIZE> onBoard{};
  int onBoardSize = -1;
  Box bounds;
  Region area;
  uint32_t total = 0;
  uint32_t positionScore = 0;
  // The region's lines and their scores: 3 per row (Right, UpRight, DownRight from the left edge), then
  // 2 per further column (UpRight from the bottom row, DownRight from the top row). The lines depend on
  // the region and the board size only, and the search meets few regions, each very often (a move on
  // the region's rim widens it, taking it back narrows it again): they are kept per region.
  RegionLines* lines = &noLines;
  std::unordered_map<uint64_t, RegionLines> linesByRegion;  // by board size and region
  size_t keptRegionCells = 0;
  std::vector<int32_t> lineScores;
  std::vector<Frame> frames;
  size_t depth = 0;

  void SetBits(Int2 c, int player, bool on);
  void ExtendBounds(Int2 c);
  Region AreaOf(const Box& b) const;
  RegionLines noLines;
  // Region cells kept at most (about 20 bytes each); beyond it the store starts again at the next Load.
  static constexpr size_t MAX_KEPT_REGION_CELLS = size_t{1} << 18;

  // Line scores already worked out, by the line's cells and kind: the search scores the same few
  // configurations over and over (a leaf's move on a line the rest of its path leaves alone).
  struct KnownScore {
    uint64_t M1 = 0, M2 = 0;
    uint32_t Kind = 0;  // length | fifth off board << 8 | own player << 9; 0: unused
    int32_t Score = 0;
  };
  static constexpr int KNOWN_SCORE_BITS = 12;
  mutable std::vector<KnownScore> knownScores;

  void BuildLines();
  Line MakeLine(int xs, int ys, int dir) const;
  int32_t ScoreLine(const Line& line) const;
  void ScoreAllLines();
  // The lines of the region through cell c, worked out once per region.
  int LinesThrough(Int2 c, std::array<int16_t, 8>& found) const;
  bool CellOnBoardAfterFiveSteps(int xs, int ys, int dir) const;
};
