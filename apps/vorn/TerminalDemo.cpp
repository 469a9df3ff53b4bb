// The terminal demonstration. Moves are drawn among the empty cells within two steps of the last
// four tokens, so the game looks like play rather than noise and usually ends with a five.
#include "TerminalDemo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/AsciiBoard.h"
#include "model/HexRules.h"
#include "model/VornGameState.h"

namespace {

// Empty cells within two steps of the last few tokens; every empty cell when there are none.
std::vector<Int2> CandidateCells(const HexRules& rules, const VornGameState& s) {
  std::vector<Int2> out;
  auto add = [&](Int2 c) {
    if (s.IsInside(c) && s.Cell(c) == 0 && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  };
  const size_t recent = std::min<size_t>(4, s.MoveList.size());
  for (size_t i = s.MoveList.size() - recent; i < s.MoveList.size(); ++i) {
    const Int2 c = s.MoveList[i].Cell;
    for (int d1 = 0; d1 < H6DIR_COUNT; ++d1) {
      const Int2 n1 = rules.Step(c, d1);
      add(n1);
      for (int d2 = 0; d2 < H6DIR_COUNT; ++d2) add(rules.Step(n1, d2));
    }
  }
  if (out.empty())
    for (int y = 0; y < s.TableArraySize; ++y)
      for (int x = 0; x < s.TableArraySize; ++x) add({x, y});
  return out;
}

char PlayerChar(uint8_t player) { return player == 1 ? 'X' : 'O'; }

std::string ResultText(const VornGameState& s) {
  if (s.Winner == VornGameState::RESULT_TIE) {
    return s.MoveList.size() == static_cast<size_t>(s.TableArraySize) * s.TableArraySize
               ? "Tie: the board is full.\n"
               : "Tie: neither player can complete five any more.\n";
  }
  std::string text = "Player " + std::to_string(s.Winner) + " (" + PlayerChar(s.Winner) + ") wins";
  if (s.IsWinnerCellsAvailable()) {
    text += " with five in a line:";
    for (const Int2& c : s.WinnerCells) text += " " + c.ToString();
  }
  return text + ".\n";
}

}  // namespace

int RunTerminalDemo(const TerminalDemoOptions& options) {
  HexRules rules;
  std::mt19937 rnd(options.Seed);
  VornGameState state(options.Size);
  state.SetNextStartPlayer();
  state.Reset(options.Size);

  std::printf("Vorn terminal demo: seed %u, %dx%d board, player %d starts.\n\n", options.Seed, options.Size,
              options.Size, state.ActPlayer);
  for (;;) {
    Int2 cell(options.Size / 2, options.Size / 2);
    if (!state.MoveList.empty()) {
      const auto candidates = CandidateCells(rules, state);
      cell = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(rnd)];
    }
    if (!rules.DoMoveWithChecks(state, FMove(cell, state.ActPlayer))) {
      std::fprintf(stderr, "vorn: the rule book refused %s\n", FMove(cell, state.ActPlayer).ToString().c_str());
      return 1;
    }
    // The end-of-game test first, so that the last picture shows the winning line.
    const bool over = rules.IsEndOfGame(state);
    std::printf("Move %zu: player %d (%c) at %s\n%s\n", state.MoveList.size(), state.ActPlayer,
                PlayerChar(state.ActPlayer), cell.ToString().c_str(), AsciiBoard(state).c_str());
    if (over) break;
    state.ActPlayer = static_cast<uint8_t>(3 - state.ActPlayer);
    if (options.DelayMs > 0) {
      std::fflush(stdout);
      std::this_thread::sleep_for(std::chrono::milliseconds(options.DelayMs));
    }
  }
  std::fputs(ResultText(state).c_str(), stdout);
  return 0;
}
