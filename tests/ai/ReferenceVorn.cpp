// The plain reference: every rule written out step by step, cells read one at a time.
#include "ReferenceVorn.h"

#include <algorithm>
#include <climits>

namespace ref {

namespace {

// Right, UpRight, DownRight, UpLeft, DownLeft, Left: X change from an even row, from an odd row; Y change.
const int DX[6][2] = {{1, 1}, {0, 1}, {0, 1}, {-1, 0}, {-1, 0}, {-1, -1}};
// The directions are ordered so that 5 - dir is the opposite of dir; the line checks below rely on
// this to walk backwards. "Up" means a growing Y.
const int DY[6] = {0, 1, -1, 1, -1, 0};

bool Inside(const VornGameState& s, Int2 c) {
  return c.X >= 0 && c.Y >= 0 && c.X < s.TableArraySize && c.Y < s.TableArraySize;
}

// Reads without a range check, so callers test Inside first.
uint8_t At(const VornGameState& s, Int2 c) { return s.TableArray[static_cast<size_t>(c.Y * s.TableArraySize + c.X)]; }

// Keeps the low 32 bits, so a total summed in 64 bits ends up as wrapping int arithmetic would
// leave it: 2147483648 becomes -2147483648.
int Wrap(long long v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

// Adding 2 keeps the parity index valid for row -1, which a line running down off the board
// reaches. The result may lie outside the board; from (7, 7) up-right leads to (8, 8), from (7, 8)
// to (7, 9).
Int2 Step(Int2 c, int dir) { return {c.X + DX[dir][(c.Y + 2) % 2], c.Y + DY[dir]}; }

// Needs at least one token: with an empty move list the minima and maxima keep their start values.
Region OccupiedRegion(const VornGameState& s) {
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const FMove& m : s.MoveList) {
    minX = std::min(minX, m.Cell.X);
    minY = std::min(minY, m.Cell.Y);
    maxX = std::max(maxX, m.Cell.X);
    maxY = std::max(maxY, m.Cell.Y);
  }
  const int n = s.TableArraySize;
  Region r;
  r.X0 = minX - 4 < 0 ? 0 : minX - 4;
  r.Y0 = minY - 4 < 0 ? 0 : minY - 4;
  r.X9 = maxX + 4 > n - 1 ? n - 1 : maxX + 4;
  r.Y9 = maxY + 4 > n - 1 ? n - 1 : maxY + 4;
  return r;
}

// Scores six cells in a row, where S[1] to S[4] decide the case and S[0] and S[5] only tell
// whether the ends are open. skip returns how many of the following windows the caller must pass
// over.
int WindowScore(const uint8_t* S, uint8_t act, int& skip) {
  int inner1 = 0, inner2 = 0;
  for (int i = 1; i <= 4; i++) {
    if (S[i] == 1) inner1++;
    if (S[i] == 2) inner2++;
  }
  if (inner1 == 0 && inner2 == 0) {
    skip = 3;
    return 0;
  }
  if (inner1 > 0 && inner2 > 0) {
    int j = 0;
    for (int i = 1; i <= 4; i++)
      if (S[i] != 0) j = i;
    const int t = S[j];
    // k is the last token of the other colour before j. The next k - 1 windows still hold both
    // tokens in their inner cells and would score 0 too. With inner cells 1, 2, 0, 1: j = 4, k =
    // 2, so one window is skipped.
    int k = 0;
    for (int i = 1; i < j; i++)
      if (S[i] == 3 - t) k = i;
    skip = k - 1;
    return 0;
  }
  const int P = inner1 > 0 ? 1 : 2;
  const int O = 3 - P;
  skip = 0;
  const bool own = P == act;
  const int blocked = (S[0] == O ? 1 : 0) + (S[5] == O ? 1 : 0);
  // With both ends held by the opponent only four cells remain, too few for a five.
  if (blocked == 2) return 0;
  if (blocked == 1) {
    // All six cells are counted here, so the free end may contribute; five means a completed five
    // next to an opposing token.
    int c = 0;
    for (int i = 0; i < 6; i++)
      if (S[i] == P) c++;
    if (c <= 2) return 0;
    if (c == 3) return own ? 100 : -80;
    if (c == 4) return own ? 20000 : -4000;
    return own ? 900000 : -900000;
  }
  const int m = (S[2] == P ? 1 : 0) + (S[3] == P ? 1 : 0);
  if (m == 0) return 0;
  int c = 0;
  for (int i = 1; i <= 4; i++)
    if (S[i] == P) c++;
  // No end belongs to the opponent at this point, so e means that P continues into an end cell.
  // The tests with e come first: four inner tokens plus an end are a five, without it an open
  // four.
  const bool e = S[0] == P || S[5] == P;
  if (c == 1) return 0;
  if (c == 2 && m == 1) return own ? 60 : -40;
  if (c == 2 && m == 2) return own ? 100 : -80;
  if (c == 3 && e) return own ? 20000 : -2000;
  if (c == 3 && m == 2) return own ? 600 : -400;
  if (c == 3 && m == 1) return own ? 500 : -300;
  if (c == 4 && e) return own ? 900000 : -900000;
  return own ? 20000 : -9000;
}

int LineScore(const VornGameState& s, int x0, int y0, int dir, const Region& r) {
  const int odd = y0 % 2 == 1 ? 1 : 0;
  int L;
  // L is the number of cells inside the region. A diagonal gains one column every two rows, and a
  // start on an odd row changes column at its first step, which costs one cell: one column left
  // gives 2 cells from an even row, 1 from an odd row.
  if (dir == 0) L = r.X9 - x0 + 1;
  else if (dir == 1) L = std::min(r.Y9 - y0 + 1, 2 * (r.X9 - x0 + 1) - odd);
  else L = std::min(y0 - r.Y0 + 1, 2 * (r.X9 - x0 + 1) - odd);
  if (L < 5) return 0;
  // The line's cells from position 0 to L (one beyond, for the five-cell case).
  Int2 cells[256];
  Int2 c(x0, y0);
  for (int i = 0; i <= L; i++) {
    cells[i] = c;
    c = Step(c, dir);
  }
  // Five cells still get one window, whose sixth cell lies beyond the region. Otherwise the last
  // window ends on the last cell: L = 7 gives two.
  const int windows = L == 5 ? 1 : L - 5;
  long long sum = 0;
  int skip = 0;
  for (int p = 0; p < windows; p++) {
    if (skip > 0) {
      skip--;
      continue;
    }
    uint8_t S[6];
    bool endOff = false;
    for (int i = 0; i < 6; i++) {
      const Int2 cell = cells[p + i];
      if (Inside(s, cell)) {
        S[i] = At(s, cell);
      } else {
        S[i] = 0;
        endOff = true;
      }
    }
    // Past the board edge the end must not look open, so it takes the colour opposing the last
    // inner token. With no inner token the choice has no effect.
    if (L == 5 && endOff) {
      int d = 0;
      for (int i = 1; i <= 4; i++)
        if (S[i] != 0) d = S[i];
      S[5] = d < 2 ? 2 : 1;
    }
    sum += WindowScore(S, s.ActPlayer, skip);
  }
  return Wrap(sum);
}

int AllLineScore(const VornGameState& s) {
  if (s.MoveList.empty()) return 0;
  const Region r = OccupiedRegion(s);
  long long sum = 0;
  for (int y = r.Y0; y <= r.Y9; y++)
    for (int dir = 0; dir < 3; dir++) sum += LineScore(s, r.X0, y, dir, r);
  // Diagonals that start on the bottom row go up and those on the top row go down. The corner
  // column X0 is left out because the loop above already covered it.
  for (int x = r.X0 + 1; x <= r.X9; x++) {
    sum += LineScore(s, x, r.Y0, 1, r);
    sum += LineScore(s, x, r.Y9, 2, r);
  }
  return Wrap(sum);
}

int TokenPositionScore(const VornGameState& s) {
  const int n = s.TableArraySize;
  int sum = 0;
  for (const FMove& m : s.MoveList)
    if (m.Value == s.ActPlayer) sum += std::min(std::min(m.Cell.X, m.Cell.Y), std::min(n - 1 - m.Cell.X, n - 1 - m.Cell.Y));
  return sum;
}

Candidates InterestingMoves(const VornGameState& s, bool isThisActPlayerTurn, const std::vector<FMove>* restricted) {
  const int n = s.TableArraySize;
  const uint8_t token = isThisActPlayerTurn ? s.ActPlayer : static_cast<uint8_t>(3 - s.ActPlayer);
  Candidates out;
  out.Interest.assign(static_cast<size_t>(n * n), 0);
  // Returns a reference, so the additions below write straight into the table.
  auto interest = [&](Int2 c) -> int& { return out.Interest[static_cast<size_t>(c.Y * n + c.X)]; };
  if (s.MoveList.empty()) {
    const int c = n / 2;
    interest({c, c}) = 1;
    out.Moves.push_back(FMove(c, c, token));
    return out;
  }
  for (const FMove& M : s.MoveList) {
    const uint8_t v = M.Value;
    for (int d = 0; d < 6; d++) {
      Int2 pos = M.Cell;
      int r = 0;
      bool stop = false;
      while (true) {
        pos = Step(pos, d);
        if (!Inside(s, pos)) {
          stop = true;
          break;
        }
        if (At(s, pos) == v) {
          r++;
          continue;
        }
        break;
      }
      // A run that ends at the board edge or at an opposing token gives no interest in this
      // direction.
      if (stop) continue;
      if (At(s, pos) == 3 - v) continue;
      const Int2 E = pos;
      // Each token of a run adds its own share, so the open end behind three in a row collects 1 +
      // 2 + 3 = 6.
      interest(E) += r + 1;
      const Int2 F = Step(E, d);
      if (!Inside(s, F)) continue;
      // A token of the same colour behind the gap adds 1. Otherwise, if that cell is empty and one
      // or two more tokens were passed, it gets 2 itself.
      if (At(s, F) == v) interest(E) += 1;
      else if ((r == 1 || r == 2) && At(s, F) == 0) interest(F) += 2;
    }
  }
  std::vector<std::vector<Int2>> buckets(25);
  // Filled from the last cell to the first and read backwards below, which gives ascending row and
  // column within a bucket.
  for (int y = n - 1; y >= 0; y--) {
    for (int x = n - 1; x >= 0; x--) {
      bool excluded = false;
      if (restricted)
        for (const FMove& m : *restricted)
          if (m.Cell == Int2(x, y)) excluded = true;
      if (excluded) continue;
      const int f = interest({x, y});
      if (f == 0) continue;
      buckets[static_cast<size_t>(std::min(f, 24))].push_back({x, y});
    }
  }
  for (int b = 24; b >= 1; b--) {
    for (int i = static_cast<int>(buckets[static_cast<size_t>(b)].size()) - 1; i >= 0; i--) {
      out.Moves.push_back(FMove(buckets[static_cast<size_t>(b)][static_cast<size_t>(i)], token));
      if (out.Moves.size() == 21) return out;
    }
  }
  return out;
}

// Tells whether five connected cells without an opposing token still exist; empty cells count like
// the player's own.
bool CanPlayerWin(const VornGameState& s, uint8_t token) {
  const int n = s.TableArraySize;
  if (n < 5) return false;
  const uint8_t o = static_cast<uint8_t>(3 - token);
  // Every maximal line of each axis: it starts at a cell whose step backwards leaves the board.
  for (int dir = 0; dir < 3; dir++) {
    for (int y = 0; y < n; y++) {
      for (int x = 0; x < n; x++) {
        if (Inside(s, Step({x, y}, 5 - dir))) continue;
        int run = 0;
        for (Int2 c(x, y); Inside(s, c); c = Step(c, dir)) {
          if (At(s, c) == o) run = 0;
          else run++;
          if (run >= 5) return true;
        }
      }
    }
  }
  return false;
}

bool IsEndOfGame(VornGameState& s, int& counter) {
  if (s.Winner == VornGameState::RESULT_TIE) return true;
  if (s.IsGivenUp && (s.Winner == 1 || s.Winner == 2)) return true;
  // Clears an earlier result so that it is worked out afresh, for example after a move was taken
  // back. Ties and given-up games return above and are not counted.
  s.Winner = 0;
  counter++;
  if (s.IsTimeIsUp(1)) {
    s.Player1TimeLeft = 0;
    s.Winner = 2;
    return true;
  }
  if (s.IsTimeIsUp(2)) {
    s.Player2TimeLeft = 0;
    s.Winner = 1;
    return true;
  }
  const bool full = static_cast<int>(s.MoveList.size()) == s.TableArraySize * s.TableArraySize;
  int c1 = 0, c2 = 0;
  for (const FMove& m : s.MoveList) {
    if (m.Value == 1) c1++;
    if (m.Value == 2) c2++;
  }
  // With fewer than five tokens each nobody can have a five, so only a full board can end the
  // game.
  if (c1 < 5 && c2 < 5) {
    if (full) {
      s.Winner = 3;
      return true;
    }
    return false;
  }
  // Only lines through the newest token are examined, so the last list entry must be the move just
  // made.
  const FMove last = s.MoveList.back();
  s.WinnerCells[0] = last.Cell;
  for (int d = 0; d < 3; d++) {
    // Both passes share n, which starts with the last token itself: two matching tokens on either
    // side make 5. Stopping there also keeps the index within five winner cells.
    int n = 1;
    for (int pass = 0; pass < 2; pass++) {
      const int dir = pass == 0 ? d : 5 - d;
      Int2 c = last.Cell;
      for (int i = 0; i < 4; i++) {
        c = Step(c, dir);
        if (!Inside(s, c) || At(s, c) != last.Value) break;
        s.WinnerCells[static_cast<size_t>(n)] = c;
        n++;
        if (n == 5) {
          s.Winner = last.Value;
          return true;
        }
      }
    }
  }
  if (full) {
    s.Winner = 3;
    return true;
  }
  // The game is a tie before the board is full once neither player has room for a five.
  if (CanPlayerWin(s, 1) || CanPlayerWin(s, 2)) return false;
  s.Winner = 3;
  return true;
}

int ReferenceAI::GetStateScore(VornGameState& s, int, int turn) {
  CounterGetStateValue++;
  long long sum = static_cast<long long>(AllLineScore(s)) + TokenPositionScore(s);
  // The size minus turn is the token count before the search began. A random number is drawn only
  // in this case, so the generator advances only for opening positions.
  if (static_cast<int>(s.MoveList.size()) - turn <= 8) sum += rnd.Next(333);
  int v = Wrap(sum);
  if (v <= -450000) v = static_cast<int>((1.0f - 0.01f * static_cast<float>(turn)) * -900000.0f);
  if (v >= 450000) v = static_cast<int>((1.0f - 0.01f * static_cast<float>(turn)) * 900000.0f);
  return v;
}

bool ReferenceAI::DoMove(VornGameState& s, FMove m) {
  s.MoveList.push_back(m);
  s.TableArray[static_cast<size_t>(m.Cell.Y * s.TableArraySize + m.Cell.X)] = m.Value;
  return true;
}

bool ReferenceAI::UndoMove(VornGameState& s, FMove m) {
  // Searches from the end, where the move to take back normally is. If the cell is not in the
  // list, the state stays unchanged and the result is false.
  for (int i = static_cast<int>(s.MoveList.size()) - 1; i >= 0; i--) {
    if (s.MoveList[static_cast<size_t>(i)].Cell == m.Cell) {
      s.MoveList.erase(s.MoveList.begin() + i);
      s.TableArray[static_cast<size_t>(m.Cell.Y * s.TableArraySize + m.Cell.X)] = 0;
      return true;
    }
  }
  return false;
}

}  // namespace ref
