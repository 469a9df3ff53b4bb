// SnakeScore: the window rules and their lookup tables.
#include "ai/SnakeScore.h"

namespace {

// Own value / other value of one pattern.
int Side(bool own, int ownScore, int otherScore) { return own ? ownScore : otherScore; }

struct Tables {
  // [0]: neither side own, [1], [2]: that player is own.
  std::array<std::array<int32_t, 1 << (2 * SnakeScore::CELLS)>, 3> t{};
  Tables() {
    for (int own = 0; own < 3; ++own) {
      for (int m1 = 0; m1 < 64; ++m1) {
        for (int m2 = 0; m2 < 64; ++m2) {
          if (m1 & m2) continue;
          uint8_t s[SnakeScore::CELLS];
          for (int i = 0; i < SnakeScore::CELLS; ++i) s[i] = (m1 >> i & 1) ? 1 : (m2 >> i & 1) ? 2 : 0;
          int skip = 0;
          const int score = SnakeScore::Score(s, static_cast<uint8_t>(own), skip);
          t[static_cast<size_t>(own)][static_cast<size_t>(m1 | m2 << 6)] = score * 4 + skip;
        }
      }
    }
  }
};

}  // namespace

int SnakeScore::Score(const uint8_t* s, uint8_t actPlayer, int& skip) {
  bool has[3] = {false, false, false};
  for (int i = 1; i <= 4; ++i) has[s[i] <= 2 ? s[i] : 0] = true;

  // 1. Nothing inside: the next three windows hold at most the last cell's token inside.
  if (!has[1] && !has[2]) {
    skip = 3;
    return 0;
  }
  // 2. Both players inside: skip the windows that still hold the lower opponent token.
  if (has[1] && has[2]) {
    int j = 4;
    while (s[j] == 0) --j;
    const uint8_t other = static_cast<uint8_t>(3 - s[j]);
    int k = j - 1;
    while (s[k] != other) --k;
    skip = k - 1;
    return 0;
  }
  // 3. One player inside.
  skip = 0;
  const uint8_t p = has[1] ? 1 : 2;
  const uint8_t o = static_cast<uint8_t>(3 - p);
  const bool own = p == actPlayer;
  const int blocked = (s[0] == o) + (s[5] == o);
  if (blocked == 2) return 0;
  if (blocked == 1) {
    int c = 0;
    for (int i = 0; i < CELLS; ++i) c += s[i] == p;
    if (c <= 2) return 0;
    if (c == 3) return Side(own, 100, -80);
    if (c == 4) return Side(own, 20000, -4000);
    return Side(own, 900000, -900000);
  }
  const int m = (s[2] == p) + (s[3] == p);
  if (m == 0) return 0;
  int c = 0;
  for (int i = 1; i <= 4; ++i) c += s[i] == p;
  const bool e = s[0] == p || s[5] == p;
  switch (c) {
    case 1: return 0;
    case 2: return m == 1 ? Side(own, 60, -40) : Side(own, 100, -80);
    case 3:
      if (e) return Side(own, 20000, -2000);
      return m == 2 ? Side(own, 600, -400) : Side(own, 500, -300);
    default: return e ? Side(own, 900000, -900000) : Side(own, 20000, -9000);
  }
}

const int32_t* SnakeScore::Table(uint8_t actPlayer) {
  static const Tables tables;
  return tables.t[actPlayer == 1 || actPlayer == 2 ? actPlayer : 0].data();
}
