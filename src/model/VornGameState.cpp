// VornGameState: construction, new game, resize, the search's copy, giving up and the clock queries.
#include "model/VornGameState.h"

#include <algorithm>
#include <stdexcept>

// Both constructors end in Reset, so a new object is already a playable empty game.
VornGameState::VornGameState() : VornGameState(DEFAULT_TABLE_ARRAY_SIZE) {}

VornGameState::VornGameState(int tableArraySize) { Reset(tableArraySize); }

// The size is checked before any field changes, so a throw leaves the current game as it was.
void VornGameState::Reset(int tableArraySize) {
  if (tableArraySize < 0) throw std::invalid_argument("Table size must not be negative.");
  TableArraySize = tableArraySize;
  // The cast comes first so that the product is computed in size_t, not int.
  const size_t cells = static_cast<size_t>(tableArraySize) * tableArraySize;
  // assign() keeps the storage when the size is unchanged.
  TableArray.assign(cells, 0);
  MoveList.clear();
  // Takes StartPlayer as it stands now, so SetNextStartPlayer must run before Reset to affect this
  // game.
  ActPlayer = StartPlayer;
  // A limit of 300 starts each clock at 299.999. Without a limit the clocks stay 0, which
  // IsTimeIsUp does not count as expired.
  const float time = GameTimeLimit >= 1 ? static_cast<float>(GameTimeLimit) - 0.001f : 0.0f;
  Player1TimeLeft = time;
  Player2TimeLeft = time;
  Winner = NO_WINNER_YET;
  IsGivenUp = false;
}

bool VornGameState::Resize(int newSize) {
  if (newSize < 0) return false;
  const int n = TableArraySize;
  // The bounds start inverted. With no moves on a board of 15 the width is -13, which passes the
  // fit test and leads to an empty board.
  int minX = n - 1, minY = n - 1, maxX = 0, maxY = 0;
  for (const FMove& m : MoveList) {
    minX = std::min(minX, m.Cell.X);
    maxX = std::max(maxX, m.Cell.X);
    minY = std::min(minY, m.Cell.Y);
    maxY = std::max(maxY, m.Cell.Y);
  }
  const int width = maxX - minX + 1;
  const int height = maxY - minY + 1;
  if (width > newSize || height > newSize) return false;

  // Centres the occupied area. With rows 4 to 8 and a new size of 11, dy is (11 - 5) / 2 - 4 = -1.
  const int dx = (newSize - width) / 2 - minX;
  int dy = (newSize - height) / 2 - minY;
  // An odd row shift would change every row's parity and so every token's neighbours.
  if (dy % 2 != 0) {
    // With a free row above, move up one more: -1 becomes -2 and the rows end at 2 to 6. Without
    // one, move down instead, unless the lowest token is already on the last row.
    if ((newSize - height) / 2 >= 1) {
      dy -= 1;
    } else if (maxY + dy >= newSize - 1) {
      return false;
    } else {
      dy += 1;
    }
  }

  // Allocated before any move is changed, so running out of memory leaves the game intact.
  std::vector<uint8_t> board(static_cast<size_t>(newSize) * newSize, 0);
  for (FMove& m : MoveList) {
    m.Cell = Int2(m.Cell.X + dx, m.Cell.Y + dy);
    board[static_cast<size_t>(m.Cell.Y) * newSize + m.Cell.X] = m.Value;
  }
  TableArray = std::move(board);
  TableArraySize = newSize;
  return true;
}

VornGameState VornGameState::Clone() const {
  VornGameState copy(TableArraySize);
  copy.TableArray = TableArray;
  copy.MoveList = MoveList;
  copy.ActPlayer = ActPlayer;
  copy.Player1TimeLeft = Player1TimeLeft;
  copy.Player2TimeLeft = Player2TimeLeft;
  return copy;
}

void VornGameState::PlayerGivesUpGame(uint8_t playerIndex) {
  if (playerIndex != 1 && playerIndex != 2) throw std::runtime_error("ERROR-0032");
  // The other player wins: 3 - 1 = 2 and 3 - 2 = 1.
  Winner = static_cast<uint8_t>(3 - playerIndex);
  IsGivenUp = true;
}

bool VornGameState::IsTimeIsUp(int playerID) const {
  if (GameTimeLimit == 0) return false;
  constexpr float LIMIT = 0.0001f;
  switch (playerID) {
    case 1: return Player1TimeLeft <= LIMIT;
    case 2: return Player2TimeLeft <= LIMIT;
    case 3: return Player1TimeLeft <= LIMIT || Player2TimeLeft <= LIMIT;
    default: return false;
  }
}

// A tie has no line, and an expired clock of either player rules one out too.
bool VornGameState::IsWinnerCellsAvailable() const {
  return (Winner == 1 || Winner == 2) && !IsTimeIsUp(3) && !IsGivenUp;
}
