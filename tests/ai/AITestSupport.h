// Helpers for the computer-opponent tests: positions built from token lists or drawn at random, and a
// VornAI that lets a test bind it to a search copy the way a search does.
#pragma once

#include <random>
#include <vector>

#include "ai/VornAI.h"
#include "model/VornGameState.h"

// Defined in a build with a sanitizer.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VORN_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VORN_SANITIZED 1
#endif

// A position on an n-board with the given tokens (in order) and player to move.
inline VornGameState MakeState(int n, const std::vector<FMove>& moves, uint8_t actPlayer) {
  VornGameState s(n);
  for (const FMove& m : moves) {
    s.MoveList.push_back(m);
    s.Cell(m.Cell) = m.Value;
  }
  s.ActPlayer = actPlayer;
  return s;
}

// tokens on a cluster around a random start, alternating players from a random one; cells are drawn
// within two columns and rows of a token already placed, now and then anywhere.
inline VornGameState RandomPosition(std::mt19937& gen, int n, int tokens) {
  VornGameState s(n);
  std::uniform_int_distribution<int> any(0, n - 1), near(-2, 2), coin(1, 2), rare(0, 9);
  uint8_t v = static_cast<uint8_t>(coin(gen));
  tokens = std::min(tokens, n * n);
  Int2 start(std::clamp(n / 2 + near(gen), 0, n - 1), std::clamp(n / 2 + near(gen), 0, n - 1));
  int guard = 0;
  while (static_cast<int>(s.MoveList.size()) < tokens && guard++ < 100000) {
    Int2 c = start;
    if (!s.MoveList.empty()) {
      if (rare(gen) == 0) {
        c = Int2(any(gen), any(gen));
      } else {
        const Int2 base = s.MoveList[std::uniform_int_distribution<size_t>(0, s.MoveList.size() - 1)(gen)].Cell;
        c = Int2(base.X + near(gen), base.Y + near(gen));
      }
    }
    if (!s.IsInside(c) || s.Cell(c) != 0) continue;
    s.MoveList.emplace_back(c, v);
    s.Cell(c) = v;
    v = static_cast<uint8_t>(3 - v);
  }
  s.ActPlayer = static_cast<uint8_t>(coin(gen));
  return s;
}

class TestVornAI : public VornAI {
 public:
  using VornAI::VornAI;
  using VornAI::getBestMoveStartTime;
  using VornAI::SearchFinished;
  using VornAI::SearchStarting;
};
