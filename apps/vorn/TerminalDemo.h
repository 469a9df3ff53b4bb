// The terminal demonstration: a seeded game of random legal moves near the last ones, played through
// the game model and its rule book, with the board printed after every move.
#pragma once

// Options: --seed N (default 1), --size N (default 15), --delay MS between moves (default 0).
// Returns the process exit code: 0 after a finished game, 2 for bad arguments.
int RunTerminalDemo(int argc, char** argv);
