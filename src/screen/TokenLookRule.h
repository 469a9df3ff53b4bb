// TokenLookRule: which of a table skin's two token looks a token value is drawn with. Look 1 belongs to
// player 1 unless the sides are swapped. The board tokens, the HUDs, the clocks and the give-up popup all
// colour a player this way.
#pragma once

class TokenLookRule {
 public:
  static constexpr int LookOf(int value, bool swapSides) { return (value == 1) != swapSides ? 1 : 2; }
};
