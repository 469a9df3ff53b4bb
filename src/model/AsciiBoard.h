// AsciiBoard: a text picture of a board for the terminal demo, the command-line tool and test failure
// messages. Row N-1 on top, row 0 at the bottom, odd rows shifted right by half a cell; '.' empty,
// 'X' player 1, 'O' player 2; row labels on the left, column labels below.
#pragma once

#include <string>

#include "model/AsciiBoardOptions.h"
#include "model/VornGameState.h"

std::string AsciiBoard(const VornGameState& gameState, const AsciiBoardOptions& options = {});
