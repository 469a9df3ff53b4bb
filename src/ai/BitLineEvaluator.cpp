// BitLineEvaluator: masks, region, line scores and their upkeep while the search moves.
#include "ai/BitLineEvaluator.h"

#include <algorithm>
#include <bit>

#include "ai/SnakeScore.h"

namespace {

// Keeps a running total of line scores for a position, so that a search can place and take back
// moves without scoring the whole board each time. Load fills the masks, bounds and region, then
// BuildLines picks the region's line list and ScoreAllLines fills lineScores and total. Place
// pushes a Frame with the old state and Remove pops it, so the two must pair up in reverse order
// after a Load. lineScores runs parallel to the list that lines points at, so the two must change
// together.
constexpr int REGION_MARGIN = 4;

// The window scores of one line given its cells as masks (bit i = position i) and its length inside
// the region. A line of exactly five cells has one window whose last cell lies beyond the region: on
// the board it is empty (every token lies inside the region); off the board it counts as the opponent
// of the last token inside.
int32_t ScoreMasks(uint64_t m1, uint64_t m2, int length, bool fifthOffBoard, const int32_t* table) {
  // Every token lies inside the region, so the masks hold nothing beyond the line's length.
  if (length < 5) return 0;
  const uint64_t any = m1 | m2;
  if (any == 0) return 0;
  if (length == 5) {
    if (fifthOffBoard) {
      // Only positions 1 to 4 decide who gets the sixth cell. With a player 1 token at 2 and a
      // player 2 token at 3, last is 3 and bit 5 goes to m1; with no token there, last is -1 and
      // m2 gets it.
      const uint64_t inner = any & 0x1E;
      const int last = inner ? 63 - std::countl_zero(inner) : -1;
      if (last >= 0 && (m2 >> last & 1)) m1 |= 32;
      else m2 |= 32;
    }
    return SnakeScore::TableScore(table[m1 | m2 << 6]);
  }
  const uint64_t inner = any >> 1;
  if (inner == 0) return 0;
  // The leading windows with empty inner cells score nothing and each skips the next three: the first
  // window examined that holds a token starts at the multiple of 4 just below the first token.
  uint32_t sum = 0;
  const int windows = length - 5;
  // With the first token at position 7, inner has 6 trailing zeros and the walk starts at 4, where
  // stepping from 0 would have landed too.
  for (int p = 4 * (std::countr_zero(inner) / 4); p < windows;) {
    // Windows whose inner cells are all empty score nothing.
    if ((any >> (p + 1)) == 0) break;
    const int32_t e = table[((m1 >> p) & 63) | ((m2 >> p) & 63) << 6];
    sum += static_cast<uint32_t>(SnakeScore::TableScore(e));
    p += 1 + SnakeScore::TableSkip(e);
  }
  return static_cast<int32_t>(sum);
}

}  // namespace

void BitLineEvaluator::Load(const VornGameState& gameState) {
  n = gameState.TableArraySize;
  // The store is cleared only here: the depth reset below drops the frames that point into it, and
  // BuildLines sets lines afresh. Clearing it during Place would leave those pointers dangling.
  if (keptRegionCells > MAX_KEPT_REGION_CELLS) {
    linesByRegion.clear();
    keptRegionCells = 0;
  }
  own = gameState.ActPlayer;
  table = SnakeScore::Table(own);
  for (auto& b : bits) b.fill(0);
  // These masks depend on the board size alone, so they outlive a Load of another position on an
  // equal board. Their index and bit formulas must match those in SetBits and MakeLine.
  if (n != onBoardSize) {
    onBoardSize = n;
    onBoard.fill(0);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        onBoard[static_cast<size_t>(ROW_MASKS + y)] |= uint64_t{1} << x;
        onBoard[static_cast<size_t>(UP_RIGHT_MASKS + x - (y >> 1) + n)] |= uint64_t{1} << y;
        onBoard[static_cast<size_t>(DOWN_RIGHT_MASKS + x + ((y + 1) >> 1))] |= uint64_t{1} << (n - 1 - y);
      }
  }
  tokensOf = {0, 0};
  bounds.MinX = bounds.MinY = INT32_MAX;
  bounds.MaxX = bounds.MaxY = INT32_MIN;
  tokenCount = 0;
  positionScore = 0;
  for (const FMove& m : gameState.MoveList) {
    ++tokenCount;
    ExtendBounds(m.Cell);
    if (m.Value == 1 || m.Value == 2) {
      SetBits(m.Cell, m.Value, true);
      ++tokensOf[static_cast<size_t>(m.Value - 1)];
    }
    if (m.Value == own)
      positionScore += static_cast<uint32_t>(std::min({m.Cell.X, m.Cell.Y, n - 1 - m.Cell.X, n - 1 - m.Cell.Y}));
  }
  depth = 0;
  area = AreaOf(bounds);
  BuildLines();
  ScoreAllLines();
}

void BitLineEvaluator::Place(const FMove& move) {
  if (depth == frames.size()) frames.emplace_back();
  // The frame must be filled before anything below changes, as Remove copies these fields back
  // instead of computing them.
  Frame& f = frames[depth++];
  f.Cell = move.Cell;
  f.Bounds = bounds;
  f.Area = area;
  f.Total = total;
  f.PositionScore = positionScore;
  f.Full = false;
  f.Changed = 0;

  ++tokenCount;
  ExtendBounds(move.Cell);
  if (move.Value == 1 || move.Value == 2) {
    SetBits(move.Cell, move.Value, true);
    ++tokensOf[static_cast<size_t>(move.Value - 1)];
  }
  if (move.Value == own)
    positionScore += static_cast<uint32_t>(
        std::min({move.Cell.X, move.Cell.Y, n - 1 - move.Cell.X, n - 1 - move.Cell.Y}));

  const Region next = AreaOf(bounds);
  // A new region means another line list, so the old line indexes no longer fit and everything is
  // scored again. The first token goes this way too, since lines still points at noLines.
  if (!(next == area) || tokenCount == 1) {
    f.Full = true;
    f.Lines = lines;
    f.Snapshot.assign(lineScores.begin(), lineScores.end());
    area = next;
    BuildLines();
    ScoreAllLines();
    return;
  }
  if (lines->Through.empty()) {
    for (int y = area.Y0; y <= area.Y9; ++y)
      for (int x = area.X0; x <= area.X9; ++x) {
        CellLines& c = lines->Through.emplace_back();
        c.Count = LinesThrough(Int2(x, y), c.Line);
      }
    keptRegionCells += lines->Through.size();
  }
  const CellLines& through = lines->Through[static_cast<size_t>((move.Cell.Y - area.Y0) * (area.X9 - area.X0 + 1) +
                                                                 move.Cell.X - area.X0)];
  for (int i = 0; i < through.Count; ++i) {
    const int line = through.Line[static_cast<size_t>(i)];
    const int32_t old = lineScores[static_cast<size_t>(line)];
    const int32_t now = ScoreLine(lines->Lines[static_cast<size_t>(line)]);
    f.Line[static_cast<size_t>(f.Changed)] = line;
    f.Old[static_cast<size_t>(f.Changed)] = old;
    ++f.Changed;
    lineScores[static_cast<size_t>(line)] = now;
    total += static_cast<uint32_t>(now) - static_cast<uint32_t>(old);
  }
}

bool BitLineEvaluator::Remove(const FMove& move) {
  if (depth == 0) return false;
  Frame& f = frames[--depth];
  // The frame is already popped here, so after a mismatch the evaluator needs a new Load.
  if (!(f.Cell == move.Cell)) return false;
  const int x = move.Cell.X, y = move.Cell.Y;
  // The cell's value is read back from the masks: the caller's move may carry another value.
  const uint64_t bit = uint64_t{1} << x;
  for (int player = 1; player <= 2; ++player)
    if (bits[static_cast<size_t>(player - 1)][static_cast<size_t>(ROW_MASKS + y)] & bit) {
      SetBits(move.Cell, player, false);
      --tokensOf[static_cast<size_t>(player - 1)];
    }
  --tokenCount;
  bounds = f.Bounds;
  total = f.Total;
  positionScore = f.PositionScore;
  if (f.Full) {
    area = f.Area;
    lines = f.Lines;
    lineScores.assign(f.Snapshot.begin(), f.Snapshot.end());
  } else {
    for (int i = f.Changed; i-- > 0;)
      lineScores[static_cast<size_t>(f.Line[static_cast<size_t>(i)])] = f.Old[static_cast<size_t>(i)];
  }
  return true;
}

// Own tokens count along with empty cells, since only the other player's tokens are masked out.
// ANDing a line's mask with its shifts by 1 to 4 leaves a bit wherever five set bits start: bits 1
// to 5 set leave bit 1.
bool BitLineEvaluator::HasFreeFive(uint8_t player) const {
  const auto& other = bits[static_cast<size_t>(2 - player)];
  auto anyFive = [&](int from, int count) {
    for (int i = from; i < from + count; ++i) {
      const uint64_t f = onBoard[static_cast<size_t>(i)] & ~other[static_cast<size_t>(i)];
      if (f & f >> 1 & f >> 2 & f >> 3 & f >> 4) return true;
    }
    return false;
  };
  return anyFive(ROW_MASKS, n) || anyFive(UP_RIGHT_MASKS, 2 * n) || anyFive(DOWN_RIGHT_MASKS, 2 * n);
}

// A cell has one bit on each axis, and all three must change together. On a 15-wide board, cell
// (5, 4) is bit 5 of mask 4, bit 4 of mask 64 + 5 - 2 + 15 = 82 and bit 10 of mask 192 + 5 + 2 =
// 199.
void BitLineEvaluator::SetBits(Int2 c, int player, bool on) {
  auto& b = bits[static_cast<size_t>(player - 1)];
  const size_t r = static_cast<size_t>(ROW_MASKS + c.Y);
  const size_t u = static_cast<size_t>(UP_RIGHT_MASKS + c.X - (c.Y >> 1) + n);
  const size_t d = static_cast<size_t>(DOWN_RIGHT_MASKS + c.X + ((c.Y + 1) >> 1));
  const uint64_t br = uint64_t{1} << c.X, bu = uint64_t{1} << c.Y, bd = uint64_t{1} << (n - 1 - c.Y);
  if (on) {
    b[r] |= br;
    b[u] |= bu;
    b[d] |= bd;
  } else {
    b[r] &= ~br;
    b[u] &= ~bu;
    b[d] &= ~bd;
  }
}

void BitLineEvaluator::ExtendBounds(Int2 c) {
  bounds.MinX = std::min(bounds.MinX, c.X);
  bounds.MaxX = std::max(bounds.MaxX, c.X);
  bounds.MinY = std::min(bounds.MinY, c.Y);
  bounds.MaxY = std::max(bounds.MaxY, c.Y);
}

BitLineEvaluator::Region BitLineEvaluator::AreaOf(const Box& b) const {
  if (b.MaxX < b.MinX) return Region{};
  // Clipped to the board: tokens in columns 2 to 9 of a 15-wide board give X0 = 0 and X9 = 13.
  return Region{std::max(0, b.MinX - REGION_MARGIN), std::max(0, b.MinY - REGION_MARGIN),
                std::min(n - 1, b.MaxX + REGION_MARGIN), std::min(n - 1, b.MaxY + REGION_MARGIN)};
}

bool BitLineEvaluator::CellOnBoardAfterFiveSteps(int xs, int ys, int dir) const {
  // UpRight and DownRight move one column right every two rows; on an odd start row the first step does.
  int x = xs, y = ys;
  for (int i = 0; i < 5; ++i) {
    if (dir == 0) {
      ++x;
    } else {
      x += (y + 2) & 1;
      y += dir == 1 ? 1 : -1;
    }
  }
  return x >= 0 && x < n && y >= 0 && y < n;
}

BitLineEvaluator::Line BitLineEvaluator::MakeLine(int xs, int ys, int dir) const {
  const int odd = ys & 1;
  Line line;
  int length;
  switch (dir) {
    case 0:
      length = area.X9 - xs + 1;
      line.Mask = static_cast<uint16_t>(ROW_MASKS + ys);
      line.Shift = static_cast<uint8_t>(xs);
      break;
    case 1:
      // A diagonal has two cells in each column, but an odd start row leaves only one in the
      // first. With three columns left that makes 6 cells from an even row and 5 from an odd one,
      // unless the region's top comes first.
      length = std::min(area.Y9 - ys + 1, 2 * (area.X9 - xs + 1) - odd);
      line.Mask = static_cast<uint16_t>(UP_RIGHT_MASKS + xs - (ys >> 1) + n);
      line.Shift = static_cast<uint8_t>(ys);
      break;
    default:
      length = std::min(ys - area.Y0 + 1, 2 * (area.X9 - xs + 1) - odd);
      line.Mask = static_cast<uint16_t>(DOWN_RIGHT_MASKS + xs + ((ys + 1) >> 1));
      line.Shift = static_cast<uint8_t>(n - 1 - ys);
      break;
  }
  line.Length = static_cast<uint8_t>(std::max(0, length));
  line.FifthOffBoard = length == 5 && !CellOnBoardAfterFiveSteps(xs, ys, dir);
  return line;
}

void BitLineEvaluator::BuildLines() {
  // The empty region has X9 = -1, which would flood the upper bits of the key.
  if (tokenCount == 0) {
    lines = &noLines;
    return;
  }
  const uint64_t key = static_cast<uint64_t>(area.X0) | static_cast<uint64_t>(area.Y0) << 8 |
                       static_cast<uint64_t>(area.X9) << 16 | static_cast<uint64_t>(area.Y9) << 24 |
                       static_cast<uint64_t>(n) << 32;
  auto [it, added] = linesByRegion.try_emplace(key);
  RegionLines& found = it->second;
  // References to unordered_map elements survive later insertions, so lines and the pointers saved
  // in frames stay valid as regions are added.
  lines = &found;
  if (added) {
    // LinesThrough computes indexes from this order: 3 * (y - Y0) + dir for the left edge, then
    // two for each further column. A change here needs the same change there.
    for (int y = area.Y0; y <= area.Y9; ++y)
      for (int dir = 0; dir < 3; ++dir) found.Lines.push_back(MakeLine(area.X0, y, dir));
    for (int x = area.X0 + 1; x <= area.X9; ++x) {
      found.Lines.push_back(MakeLine(x, area.Y0, 1));
      found.Lines.push_back(MakeLine(x, area.Y9, 2));
    }
    // A Line is much smaller than a CellLines, so it counts as a quarter of a cell.
    keptRegionCells += found.Lines.size() / 4;
  }
}

int32_t BitLineEvaluator::ScoreLine(const Line& line) const {
  const uint64_t m1 = bits[0][line.Mask] >> line.Shift, m2 = bits[1][line.Mask] >> line.Shift;
  if (line.Length < 5 || (m1 | m2) == 0) return 0;
  // The score depends on the cells, the length, the off-board end and the own player only.
  const uint32_t kind = static_cast<uint32_t>(line.Length) | static_cast<uint32_t>(line.FifthOffBoard) << 8 |
                        static_cast<uint32_t>(own) << 9;
  if (knownScores.empty()) knownScores.resize(size_t{1} << KNOWN_SCORE_BITS);
  const uint64_t h =
      (m1 * 0x9E3779B97F4A7C15ull) ^ (m2 * 0xC2B2AE3D27D4EB4Full) ^ (uint64_t{kind} * 0x165667B19E3779F9ull);
  KnownScore& k = knownScores[static_cast<size_t>(h >> (64 - KNOWN_SCORE_BITS))];
  // Every input is compared, so a hash collision costs a recomputation but cannot return another
  // line's score. An unused slot has Kind 0, which no line of length 5 or more produces.
  if (k.Kind == kind && k.M1 == m1 && k.M2 == m2) return k.Score;
  const int32_t score = ScoreMasks(m1, m2, line.Length, line.FifthOffBoard, table);
  k = KnownScore{m1, m2, kind, score};
  return score;
}

void BitLineEvaluator::ScoreAllLines() {
  total = 0;
  const std::vector<Line>& all = lines->Lines;
  lineScores.resize(all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    const int32_t s = ScoreLine(all[i]);
    lineScores[i] = s;
    total += static_cast<uint32_t>(s);
  }
}

// Derives the indexes from the order in which BuildLines stored the lines. With X0 = 3, Y0 = 2 and
// Y9 = 11, cell (7, 5) has q = 5, whose diagonal starts at x = 6 in the bottom row: index 30 + 2 *
// 2 = 34, position 3.
int BitLineEvaluator::LinesThrough(Int2 c, std::array<int16_t, 8>& found) const {
  const int rows = area.Y9 - area.Y0 + 1;
  int count = 0;
  auto addIfCovering = [&](int line, int position) {
    if (position >= 0 && position < lines->Lines[static_cast<size_t>(line)].Length)
      found[static_cast<size_t>(count++)] = static_cast<int16_t>(line);
  };
  addIfCovering(3 * (c.Y - area.Y0), c.X - area.X0);

  // UpRight keeps X - Y/2; the left-edge lines of rows 2k and 2k+1 lie on the same diagonal.
  const int q = c.X - (c.Y >> 1);
  for (int y = 2 * (area.X0 - q); y <= 2 * (area.X0 - q) + 1; ++y)
    if (y >= area.Y0 && y <= area.Y9) addIfCovering(3 * (y - area.Y0) + 1, c.Y - y);
  const int xu = q + (area.Y0 >> 1);
  // Column X0 is left out because its line is already among the left-edge ones.
  if (xu > area.X0 && xu <= area.X9) addIfCovering(3 * rows + 2 * (xu - area.X0 - 1), c.Y - area.Y0);

  // DownRight keeps X + (Y+1)/2.
  const int s = c.X + ((c.Y + 1) >> 1);
  for (int y = 2 * (s - area.X0) - 1; y <= 2 * (s - area.X0); ++y)
    if (y >= area.Y0 && y <= area.Y9) addIfCovering(3 * (y - area.Y0) + 2, y - c.Y);
  const int xd = s - ((area.Y9 + 1) >> 1);
  if (xd > area.X0 && xd <= area.X9) addIfCovering(3 * rows + 2 * (xd - area.X0 - 1) + 1, area.Y9 - c.Y);
  return count;
}
