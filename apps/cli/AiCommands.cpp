// vorn-cli's analysis commands on saved-game files: evaluate a position, list the candidate moves, choose
// a move at a level. The computer chooses for the file's ActPlayer. Each prints one JSON object on one line.
#include <chrono>
#include <sstream>

#include "AiCliSupport.h"
#include "ai/VornAI.h"
#include "model/LevelConstants.h"

using namespace aicli;

namespace {

constexpr uint32_t DEFAULT_SEED = 1;

uint32_t SeedOption(const Options& o) { return static_cast<uint32_t>(o.GetInt("--seed", DEFAULT_SEED)); }

std::string OneFile(const Options& o) {
  if (o.Positional().size() != 1) throw UsageError("one FILE expected");
  return o.Positional()[0];
}

// "x,y;x,y" -> moves on those cells.
std::vector<FMove> ParseCells(const std::string& text) {
  std::vector<FMove> out;
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ';')) {
    if (item.empty()) continue;
    const size_t comma = item.find(',');
    if (comma == std::string::npos) throw UsageError("--exclude: cell without a comma: '" + item + "'");
    out.emplace_back(static_cast<int>(Options::ParseInt(item.substr(0, comma), "--exclude")),
                     static_cast<int>(Options::ParseInt(item.substr(comma + 1), "--exclude")), 0);
  }
  return out;
}

int CheckedLevel(const Options& o) {
  const auto level = o.GetInt("--level");
  if (!level) throw UsageError("--level L is required");
  if (*level < 0 || *level >= LevelConstants::LEVEL_COUNT) throw UsageError("--level must be 0..5");
  return static_cast<int>(*level);
}

const char* EVAL_USAGE =
    "FILE [--seed S]  -> {\"lineScore\", \"positionScore\", \"stateScore\" (turn 0), \"isEndOfGame\", \"winner\", "
    "\"winnerCells\" ([[x, y], ...] or null), \"canWin1\", \"canWin2\"}";
CliRegistrar evalCommand("eval", EVAL_USAGE, [](const CliArgs& args) {
  return RunCommand("eval", EVAL_USAGE, [&] {
    const Options o(args, {"--seed"}, {});
    const auto state = LoadPosition(OneFile(o));
    if (!state) return 1;
    VornAI ai(*state, SeedOption(o));
    // Every figure reads the position as loaded.
    VornGameState copy = *state;
    const int lineScore = ai.GetAllLineScore(copy, 0);
    const int positionScore = VornAI::GetTokenPositionScore(copy);
    copy = *state;
    const int stateScore = ai.GetStateScore(copy, 0, 0);
    VornGameState judged = *state;
    const bool end = ai.IsEndOfGame(judged);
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
  });
});

const char* MOVES_USAGE =
    "FILE [--opponent] [--exclude \"x,y;x,y\"]  -> {\"moves\": [[x, y, value], ...] best first, "
    "\"interest\": {\"x,y\": n, ...}}";
CliRegistrar movesCommand("moves", MOVES_USAGE, [](const CliArgs& args) {
  return RunCommand("moves", MOVES_USAGE, [&] {
    const Options o(args, {"--exclude"}, {"--opponent"});
    const auto state = LoadPosition(OneFile(o));
    if (!state) return 1;
    VornGameState copy = *state;
    VornAI ai(copy, DEFAULT_SEED);
    const std::vector<FMove> excluded = ParseCells(o.Get("--exclude").value_or(""));
    const auto moves = ai.GetInterestingPossibleMoves(copy, 0, 0, !o.Has("--opponent"), &excluded);
    json list = json::array();
    for (const FMove& m : moves) list.push_back(MoveJson(m));
    json interest = json::object();
    for (int y = 0; y < copy.TableArraySize; ++y)
      for (int x = 0; x < copy.TableArraySize; ++x)
        if (const int f = ai.CellInterestingFactor(x, y)) interest[std::to_string(x) + "," + std::to_string(y)] = f;
    Print({{"moves", list}, {"interest", interest}});
    return 0;
  });
});

const char* BEST_USAGE =
    "FILE --level L [--nth N] [--depth D] [--no-pruning] [--seed S] [--scores]  -> {\"move\": [x, y, value], "
    "\"nth\", \"depth\", \"counters\": {...}, \"ms\"[, \"scores\": [[x, y, score], ...]]}";
CliRegistrar bestCommand("best", BEST_USAGE, [](const CliArgs& args) {
  return RunCommand("best", BEST_USAGE, [&] {
    const Options o(args, {"--level", "--nth", "--depth", "--seed"}, {"--no-pruning", "--scores"});
    const std::string file = OneFile(o);
    const int level = CheckedLevel(o);
    const auto depth = o.GetInt("--depth");
    if (depth && (*depth < 2 || *depth % 2 != 0 || *depth > 16)) throw UsageError("--depth must be even, 2..16");
    const auto nthOption = o.GetInt("--nth");
    if (nthOption && *nthOption < 1) throw UsageError("--nth must be >= 1");
    const auto state = LoadPosition(file);
    if (!state) return 1;

    VornAI ai(*state, SeedOption(o));
    if (depth) ai.SetMaxTurnsOverride(static_cast<int>(*depth));
    VornGameState probe = *state;
    const int maxTurns = ai.GetMaxTurns(level, probe);
    // The same draw GetMove makes, so that --nth left out gives GetMove's choice.
    const int nth = nthOption ? static_cast<int>(*nthOption) : ai.GetRandomNth(level);
    VornAI::ScoreList scores;
    const auto start = std::chrono::steady_clock::now();
    const FMove move = ai.GetMoveWithNth(*state, level, nth, !o.Has("--no-pruning"), o.Has("--scores") ? &scores : nullptr);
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
    if (o.Has("--scores")) {
      json list = json::array();
      for (auto& s : scores) list.push_back({s.Move.Cell.X, s.Move.Cell.Y, s.CausedGameStateScore});
      out["scores"] = list;
    }
    Print(out);
    return 0;
  });
});

}  // namespace
