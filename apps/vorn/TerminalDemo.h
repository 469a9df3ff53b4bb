// The terminal demonstration: a seeded game of random legal moves near the last ones, played through
// the game model and its rule book, with the board printed after every move.
#pragma once

#include "model/VornGameState.h"

struct TerminalDemoOptions {
  unsigned Seed = 1;
  int Size = VornGameState::DEFAULT_TABLE_ARRAY_SIZE;  // cells per side
  int DelayMs = 0;                                     // pause between moves
};

// Returns the process exit code: 0 after a finished game, 1 when the rule book refuses a move.
int RunTerminalDemo(const TerminalDemoOptions& options);
