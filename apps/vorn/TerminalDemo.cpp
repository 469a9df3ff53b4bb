// The terminal demonstration. Moves are drawn among the empty cells within two steps of the last
// four tokens, so the game looks like play rather than noise and usually ends with a five.
#include "TerminalDemo.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "model/AsciiBoard.h"
#include "model/HexRules.h"
#include "model/VornGameState.h"

namespace {

struct DemoOptions {
  unsigned Seed = 1;
  int Size = VornGameState::DEFAULT_TABLE_ARRAY_SIZE;
  int DelayMs = 0;
};

constexpr const char* USAGE = "usage: vorn [--seed N] [--size N] [--delay MS]\n";

bool ParseInt(std::string_view text, long long min, long long max, long long& out) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
  out = v;
  return true;
}

enum class ParseResult { Run, Help, Error };

// Error (with a message on standard error) for anything it does not understand.
ParseResult ParseOptions(int argc, char** argv, DemoOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      return ParseResult::Help;
    }
    long long value = 0;
    const bool known = arg == "--seed" || arg == "--size" || arg == "--delay";
    if (!known || i + 1 >= argc) {
      std::fprintf(stderr, "vorn: unknown or incomplete option '%s'\n%s", argv[i], USAGE);
      return ParseResult::Error;
    }
    const std::string_view text = argv[++i];
    const bool ok = arg == "--seed"   ? ParseInt(text, 0, 4294967295LL, value)
                    : arg == "--size" ? ParseInt(text, 5, 99, value)
                                      : ParseInt(text, 0, 10000, value);
    if (!ok) {
      std::fprintf(stderr, "vorn: bad value '%s' for %s\n%s", argv[i], argv[i - 1], USAGE);
      return ParseResult::Error;
    }
    if (arg == "--seed") options.Seed = static_cast<unsigned>(value);
    else if (arg == "--size") options.Size = static_cast<int>(value);
    else options.DelayMs = static_cast<int>(value);
  }
  return ParseResult::Run;
}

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

int RunTerminalDemo(int argc, char** argv) {
  DemoOptions options;
  switch (ParseOptions(argc, argv, options)) {
    case ParseResult::Help: return 0;
    case ParseResult::Error: return 2;
    case ParseResult::Run: break;
  }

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
