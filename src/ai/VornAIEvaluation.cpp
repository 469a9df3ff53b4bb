// VornAI's position evaluation: window scores along the lines of the occupied region, the edge bonus,
// the opening noise and the decided-game scores.
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "ai/SnakeScore.h"
#include "ai/StatCounter.h"
#include "ai/VornAI.h"

// Rates a position from the side of gameState.ActPlayer as the sum of its line windows and an
// edge-distance bonus, with noise early in the game. The line sum has three sources: the running
// searchEval when it is in sync and takes the same player's view, a scratchEval loaded afresh when
// the board size is supported, or the walk from GetAllLineScore through GetLineScore to
// ScoreLineCells. DecidedScore comes last, so that neither bonus nor noise can blur the ranking of
// decided games by depth.
int VornAI::GetStateScore(VornGameState& gameState, int levelAI, int turn) {
  BumpCounter(debug_counterGetStateValue);
  // Sums wrap like 32-bit integers (a board full of fives would overflow).
  uint32_t s;
  if (IsSearchState(gameState) && searchEvalInSync && gameState.ActPlayer == searchEval.OwnPlayer())
    s = static_cast<uint32_t>(searchEval.AllLineScore()) + static_cast<uint32_t>(searchEval.TokenPositionScore());
  else
    s = static_cast<uint32_t>(GetAllLineScore(gameState, levelAI)) +
        static_cast<uint32_t>(GetTokenPositionScore(gameState));
  // Noise while the real board held few tokens, so that openings vary.
  if (static_cast<long long>(gameState.MoveList.size()) - turn <= OPENING_NOISE_TOKENS)
    s += static_cast<uint32_t>(rnd.Next(OPENING_NOISE_MAX + 1));
  return DecidedScore(static_cast<int>(s), turn);
}

// A decided position scores by its depth only: a win found sooner is better, a loss found later less bad.
int VornAI::DecidedScore(int sum, int turn) {
  // At turn 3 the factor is 0.97 and at turn 10 it is 0.9, so scores of both signs shrink towards
  // 0 with depth; turn has to stay below 100 for the sign to hold.
  const float factor = 1.0f - 0.01f * static_cast<float>(turn);
  if (sum <= LOST_GAME_STATE_SCORE_THRESHOLD) sum = static_cast<int>(factor * static_cast<float>(-FIVE_TOKEN_SCORE));
  if (sum >= WON_GAME_STATE_SCORE_THRESHOLD) sum = static_cast<int>(factor * static_cast<float>(FIVE_TOKEN_SCORE));
  return sum;
}

int VornAI::GetAllLineScore(const VornGameState& gameState, int /*levelAI*/) {
  // Without moves the region below would keep its inverted start bounds.
  if (gameState.MoveList.empty()) return 0;
  if (IsSearchState(gameState) && searchEvalInSync && gameState.ActPlayer == searchEval.OwnPlayer())
    return searchEval.AllLineScore();
  if (BitLineEvaluator::Supports(gameState.TableArraySize)) {
    scratchEval.Load(gameState);
    return scratchEval.AllLineScore();
  }
  int x0, y0, x9, y9;
  GetExtendendOccupiedRegionOfTableArray(gameState, x0, y0, x9, y9);
  uint32_t sum = 0;
  auto add = [&](int x, int y, H6Dir dir) { sum += static_cast<uint32_t>(GetLineScore(gameState, x, y, dir, x0, y0, x9, y9)); };
  for (int y = y0; y <= y9; ++y) {
    add(x0, y, H6Dir::Right);
    add(x0, y, H6Dir::UpRight);
    add(x0, y, H6Dir::DownRight);
  }
  // Starts at x0 + 1 because the first loop has already taken both diagonals from column x0.
  for (int x = x0 + 1; x <= x9; ++x) {
    add(x, y0, H6Dir::UpRight);
    add(x, y9, H6Dir::DownRight);
  }
  return static_cast<int>(sum);
}

void VornAI::GetExtendendOccupiedRegionOfTableArray(const VornGameState& gameState, int& occX0, int& occY0,
                                                    int& occX9, int& occY9) {
  occX0 = occY0 = INT_MAX;
  occX9 = occY9 = INT_MIN;
  for (const FMove& m : gameState.MoveList) {
    occX0 = std::min(occX0, m.Cell.X);
    occY0 = std::min(occY0, m.Cell.Y);
    occX9 = std::max(occX9, m.Cell.X);
    occY9 = std::max(occY9, m.Cell.Y);
  }
  const int n = gameState.TableArraySize;
  // A five that uses an occupied cell reaches at most 4 cells past it. With n = 15 and tokens in
  // columns 2 to 7 the region is columns 0 to 11.
  occX0 = std::max(0, occX0 - 4);
  occY0 = std::max(0, occY0 - 4);
  occX9 = std::min(n - 1, occX9 + 4);
  occY9 = std::min(n - 1, occY9 + 4);
}

int VornAI::GetLineScore(const VornGameState& gameState, int x0, int y0, H6Dir dir, int /*occX0*/, int occY0,
                         int occX9, int occY9) {
  // A diagonal takes two rows per column, but one starting in an odd row leaves the right edge a
  // cell earlier: over 5 columns that is 10 cells from an even row and 9 from an odd one. The rows
  // left in the region can cut it shorter.
  const int odd = y0 & 1;
  int length;
  switch (dir) {
    case H6Dir::Right: length = occX9 - x0 + 1; break;
    case H6Dir::UpRight: length = std::min(occY9 - y0 + 1, 2 * (occX9 - x0 + 1) - odd); break;
    case H6Dir::DownRight: length = std::min(y0 - occY0 + 1, 2 * (occX9 - x0 + 1) - odd); break;
    default: throw std::runtime_error("GetLineScore() wrong dir");
  }
  if (length < 5) return 0;
  return ScoreLineCells(gameState, x0, y0, dir, length);
}

int VornAI::ScoreLineCells(const VornGameState& gameState, int x0, int y0, H6Dir dir, int length) {
  const uint8_t act = gameState.ActPlayer;
  uint8_t* s = TempArray_Snake6.data();
  // Windows are six cells wide, so 10 cells give 5 windows. A line of exactly 5 still gets one,
  // and only there can the sixth cell lie off the board.
  const int windows = length == 5 ? 1 : length - 5;
  uint32_t sum = 0;
  int skip = 0;
  Int2 start(x0, y0);
  for (int p = 0; p < windows; ++p, start = Step(start, dir)) {
    // Score can raise skip to pass over the next starts; the loop header still moves start along,
    // so p and start stay in step.
    if (skip > 0) {
      --skip;
      continue;
    }
    Int2 c = start;
    bool lastOnBoard = true;
    for (int i = 0; i < 6; ++i, c = Step(c, dir)) {
      if (gameState.IsInside(c)) {
        s[i] = gameState.Cell(c);
      } else {
        s[i] = 0;
        lastOnBoard = false;
      }
    }
    if (length == 5 && !lastOnBoard) {
      // An end off the board blocks like the opponent of the tokens inside.
      uint8_t d = 0;
      for (int i = 1; i <= 4; ++i)
        if (s[i] != 0) d = s[i];
      // The last token among cells 1 to 4 decides: a 2 there makes the edge a 1, while a 1 or no
      // token makes it a 2.
      s[5] = d < 2 ? 2 : 1;
    }
    sum += static_cast<uint32_t>(SnakeScore::Score(s, act, skip));
  }
  return static_cast<int>(sum);
}

// Adds each own token's distance to the nearest edge: on a board of 15, cell (3, 7) gives 3 and a
// border cell 0. The other player's tokens are not subtracted.
int VornAI::GetTokenPositionScore(const VornGameState& gameState) {
  const int n = gameState.TableArraySize;
  int sum = 0;
  for (const FMove& m : gameState.MoveList)
    if (m.Value == gameState.ActPlayer) sum += std::min({m.Cell.X, m.Cell.Y, n - 1 - m.Cell.X, n - 1 - m.Cell.Y});
  return sum;
}
