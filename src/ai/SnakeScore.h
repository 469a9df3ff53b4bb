// SnakeScore: the pattern score of one six-cell window (a snake) of a line, and how many of the next
// windows the line scan skips after it. Score() applies the rules to six cell values; Table() holds
// the same rules for every window as a lookup by bit masks (bit i = cell i), which is what the
// search's evaluation uses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class SnakeScore {
 public:
  static constexpr int CELLS = 6;
  // Table entries are score * 4 + skip (skip is 0..3).
  static constexpr int SKIP_BITS = 2;

  // s: six cell values (0 empty, 1, 2); the own side is actPlayer. Sets skip.
  static int Score(const uint8_t* s, uint8_t actPlayer, int& skip);

  // Index: mask1 | mask2 << 6, the cells of player 1 and of player 2. actPlayer 1, 2, or anything else
  // (then neither side is own).
  static const int32_t* Table(uint8_t actPlayer);

  static int TableScore(int32_t entry) { return entry >> SKIP_BITS; }
  static int TableSkip(int32_t entry) { return entry & ((1 << SKIP_BITS) - 1); }
};
