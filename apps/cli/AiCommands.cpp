// vorn-cli's analysis commands on saved-game files: evaluate a position, list the candidate moves, choose
// a move at a level. The computer chooses for the file's ActPlayer. Each prints one JSON object on one line.
#include <chrono>
#include <memory>
#include <sstream>

#include "AiCliSupport.h"
#include "ai/VornAI.h"
#include "model/LevelConstants.h"

using namespace aicli;

namespace {

// Connects three commands to VornAI. Each Declare function binds its options to a shared argument
// struct and returns a lambda that main calls once the parse has filled that struct. The lambda
// loads the file and returns 1 if LoadPosition has already printed a refusal; otherwise it builds
// a VornAI, queries it and prints the answers. Calls that may change a position get a copy, so the
// loaded state stays as the reference.
constexpr uint32_t DEFAULT_SEED = 1;

// "x,y;x,y" -> moves on those cells.
std::vector<FMove> ParseCells(const std::string& text) {
  std::vector<FMove> out;
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ';')) {
    // Empty items are skipped, so an empty text gives no moves and "1,2;;3,4;" gives two.
    if (item.empty()) continue;
    const size_t comma = item.find(',');
    if (comma == std::string::npos) throw UsageError("--exclude: cell without a comma: '" + item + "'");
    // The split is at the first comma, so for "3,4,5" the second part is "4,5", which ParseInt
    // refuses. The value is 0 because the text names cells, not moves with a worth.
    out.emplace_back(static_cast<int>(ParseInt(item.substr(0, comma), "--exclude")),
                     static_cast<int>(ParseInt(item.substr(comma + 1), "--exclude")), 0);
  }
  return out;
}

struct EvalArgs {
  std::string File;
  uint32_t Seed = DEFAULT_SEED;
};

CliRun DeclareEval(CLI::App& command) {
  // CLI11 keeps references to these fields and writes them during the parse, after this function
  // has returned. The lambda's copy of the pointer keeps the struct alive until the command runs.
  auto a = std::make_shared<EvalArgs>();
  command.add_option("FILE", a->File, "the saved game")->required();
  AddSeed(command, a->Seed);
  return [a] {
    const auto state = LoadPosition(a->File);
    if (!state) return 1;
    VornAI ai(*state, a->Seed);
    // Every figure reads the position as loaded.
    VornGameState copy = *state;
    const int lineScore = ai.GetAllLineScore(copy, 0);
    const int positionScore = VornAI::GetTokenPositionScore(copy);
    // The calls above were handed this copy, so it is set back to the loaded position before the
    // next figure.
    copy = *state;
    const int stateScore = ai.GetStateScore(copy, 0, 0);
    VornGameState judged = *state;
    // Winner and WinnerCells are read from judged below, so this call has to come before them:
    // they report the verdict on this copy, not the values loaded from the file.
    const bool end = ai.IsEndOfGame(judged);
    // Stays null when there are no winning cells, which a reader can tell apart from a list.
    json cells = nullptr;
    if (judged.IsWinnerCellsAvailable()) {
      cells = json::array();
      for (const Int2& c : judged.WinnerCells) cells.push_back({c.X, c.Y});
    }
    Print({{"lineScore", lineScore},
           {"positionScore", positionScore},
           {"stateScore", stateScore},
           {"isEndOfGame", end},
           {"winner", judged.Winner},
           {"winnerCells", cells},
           {"canWin1", ai.CanPlayerWin(*state, 1)},
           {"canWin2", ai.CanPlayerWin(*state, 2)}});
    return 0;
  };
}

struct MovesArgs {
  std::string File;
  bool Opponent = false;
  std::string Exclude;
};

CliRun DeclareMoves(CLI::App& command) {
  auto a = std::make_shared<MovesArgs>();
  command.add_option("FILE", a->File, "the saved game")->required();
  command.add_flag("--opponent", a->Opponent, "the moves of the player not to move");
  command.add_option("--exclude", a->Exclude, "cells left out, \"x,y;x,y\"")->type_name("CELLS");
  return [a] {
    // Parsed before the file is loaded, so a malformed list ends as a usage error even if the file
    // would be refused too.
    const std::vector<FMove> excluded = ParseCells(a->Exclude);
    const auto state = LoadPosition(a->File);
    if (!state) return 1;
    VornGameState copy = *state;
    // This command has no --seed option, so the seed is fixed.
    VornAI ai(copy, DEFAULT_SEED);
    const auto moves = ai.GetInterestingPossibleMoves(copy, 0, 0, !a->Opponent, &excluded);
    json list = json::array();
    for (const FMove& m : moves) list.push_back(MoveJson(m));
    json interest = json::object();
    // Cells with factor 0 are left out. A factor of 2 at x 3, y 4 is written as "3,4": 2.
    for (int y = 0; y < copy.TableArraySize; ++y)
      for (int x = 0; x < copy.TableArraySize; ++x)
        if (const int f = ai.CellInterestingFactor(x, y)) interest[std::to_string(x) + "," + std::to_string(y)] = f;
    Print({{"moves", list}, {"interest", interest}});
    return 0;
  };
}

struct BestArgs {
  std::string File;
  int Level = 0;
  // Nth and Depth are optional so that an option left out differs from one given; without them the
  // level decides.
  std::optional<int> Nth;
  std::optional<int> Depth;
  bool NoPruning = false;
  uint32_t Seed = DEFAULT_SEED;
  bool Scores = false;
};

CliRun DeclareBest(CLI::App& command) {
  auto a = std::make_shared<BestArgs>();
  command.add_option("FILE", a->File, "the saved game")->required();
  AddLevel(command, "--level", a->Level, "the computer's level");
  command.add_option("--nth", a->Nth, "play the N-th best move (default: the level's own draw)")
      ->type_name("N")
      ->check(CommandLine::WholeNumber(1, 1000));
  command.add_option("--depth", a->Depth, "search depth in plies instead of the level's")
      ->type_name("D")
      ->check(EvenNumber(2, 16));
  command.add_flag("--no-pruning", a->NoPruning, "search without alpha-beta cuts");
  AddSeed(command, a->Seed);
  command.add_flag("--scores", a->Scores, "add the score of every root move");
  return [a] {
    const auto state = LoadPosition(a->File);
    if (!state) return 1;
    VornAI ai(*state, a->Seed);
    // Has to come before both GetMaxTurns and the search, so that the two work under the same
    // override.
    if (a->Depth) ai.SetMaxTurnsOverride(*a->Depth);
    // The loaded state is const, so the depth query gets a modifiable copy of its own.
    VornGameState probe = *state;
    const int maxTurns = ai.GetMaxTurns(a->Level, probe);
    // The same draw GetMove makes, so that --nth left out gives GetMove's choice.
    const int nth = a->Nth ? *a->Nth : ai.GetRandomNth(a->Level);
    VornAI::ScoreList scores;
    // The clock starts after the load, the depth query and the draw, so ms covers the search call
    // alone.
    const auto start = std::chrono::steady_clock::now();
    const FMove move = ai.GetMoveWithNth(*state, a->Level, nth, !a->NoPruning, a->Scores ? &scores : nullptr);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    json out = {{"move", MoveJson(move)},
                {"nth", nth},
                {"depth", maxTurns},
                {"counters",
                 {{"isEndOfGame", ai.debug_counterIsEndOfGame.load()},
                  {"getStateValue", ai.debug_counterGetStateValue.load()},
                  {"getPossibleMoves", ai.debug_counterGetPossibleMoves.load()},
                  {"sumPossibleMoves", ai.debug_counterSumPossibleMoves.load()}}},
                {"ms", ms}};
    // Added last, so the key appears after "ms" and only when --scores was given; without it the
    // search got a null pointer and scores stayed empty.
    if (a->Scores) {
      json list = json::array();
      for (auto& s : scores) list.push_back({s.Move.Cell.X, s.Move.Cell.Y, s.CausedGameStateScore});
      out["scores"] = list;
    }
    Print(out);
    return 0;
  };
}

// Built during static initialization, so the command is in the map before main walks it. The map
// is a static inside CliCommands, created at first use, so the order in which source files are
// initialized does not matter.
CliRegistrar evalCommand("eval", "Evaluate a position as the computer scores it (for the file's player to move).",
                         "{\"lineScore\", \"positionScore\", \"stateScore\" (turn 0), \"isEndOfGame\", "
                         "\"winner\", \"winnerCells\" ([[x, y], ...] or null), \"canWin1\", \"canWin2\"}",
                         DeclareEval);
CliRegistrar movesCommand("moves", "List the candidate moves the computer considers, best first.",
                          "{\"moves\": [[x, y, value], ...] best first, \"interest\": {\"x,y\": n, ...}}",
                          DeclareMoves);
CliRegistrar bestCommand("best", "Choose a move at a level, with the search's counters.",
                         "{\"move\": [x, y, value], \"nth\", \"depth\", \"counters\": {...}, \"ms\"[, "
                         "\"scores\": [[x, y, score], ...]]}",
                         DeclareBest);

}  // namespace
