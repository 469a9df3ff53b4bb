// vorn-cli selfplay: complete games between two computer levels (player 1 is played by the computer too),
// alternating who starts, ended by the rule book. Prints the results and the thinking times per level;
// can save every final position, and positions on the way at chosen token counts (test corpora).
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "AiCliSupport.h"
#include "ai/VornAI.h"
#include "model/LevelConstants.h"

using namespace aicli;

namespace {

// Plays computer against computer and sums up wins, ties and thinking times. RunSelfPlay repeats
// one cycle: search for a move, time it, charge the clock, apply the move, test for the end, pass
// the turn. Levels, wins and times are arrays indexed directly by player number, 1 or 2. Files
// saved during a game share one name stem and differ in their endings. The time limit is a static
// member of VornGameState, so it holds for the whole run.
struct LevelTimes {
  std::vector<double> Ms;
  json Summary() const {
    // With no moves there is no median or last element to read, so only the count is given.
    if (Ms.empty()) return {{"moves", 0}};
    std::vector<double> sorted = Ms;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // Five times give sorted[2]; four give the mean of sorted[1] and sorted[2].
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    // The index is 0.99 * n rounded down: 150 moves give 148, the second largest time, while 50
    // moves give 49, which is the maximum itself.
    const double p99 = sorted[std::min(n - 1, static_cast<size_t>(0.99 * static_cast<double>(n)))];
    return {{"moves", n}, {"medianMs", median}, {"p99Ms", p99}, {"maxMs", sorted.back()}};
  }
};

struct SelfPlayArgs {
  int Levels[3] = {0, 0, 0};  // by player
  int Games = 0;
  int Size = VornGameState::DEFAULT_TABLE_ARRAY_SIZE;
  uint32_t Seed = 1;
  int Clock = 0;
  std::string Out;
  std::vector<int> SaveAt;
  std::optional<long long> SlowerThan;
  int Workers = 1;  // threads of each search
};

int RunSelfPlay(const SelfPlayArgs& a) {
  const int* levels = a.Levels;
  const int size = a.Size;
  const uint32_t seed = a.Seed;
  const long long clock = a.Clock;
  const long long games = a.Games;
  const std::optional<std::string> out = a.Out.empty() ? std::nullopt : std::optional<std::string>(a.Out);
  const std::vector<int>& saveAt = a.SaveAt;
  const std::optional<long long>& slowerThan = a.SlowerThan;
  // Done before the first game, so a folder that cannot be created ends the run before any time is
  // spent on play.
  if (out) std::filesystem::create_directories(*out);

  // Set before the first state is created and reset, since all states share this value.
  VornGameState::GameTimeLimit = static_cast<int>(clock);
  int wins[3] = {0, 0, 0}, ties = 0;
  long long totalMoves = 0;
  LevelTimes times[3];
  // Each game has its own seed, seed * 7919 + g in unsigned 32-bit arithmetic that wraps around:
  // with seed 1, games 0 and 1 use 7919 and 7920.
  for (long long g = 0; g < games; ++g) {
    VornGameState state(size);
    state.Reset(size);
    // Set after Reset so that the reset cannot undo it. Even games are started by player 1, so of
    // three games player 1 starts two.
    state.ActPlayer = g % 2 == 0 ? 1 : 2;
    // A new opponent object per game, as the game screen makes one per board.
    VornAI ai(state, seed * 7919u + static_cast<uint32_t>(g));
    ai.SearchWorkers = a.Workers;
    // Size 9, levels 2 and 3, seed 1 and game 0 give "sp-s9-l2v3-r1-g0" inside the folder. Runs
    // that differ in one of these get different names; a repeated run uses the same names again.
    const std::string stem = out ? (std::filesystem::path(*out) /
                                    ("sp-s" + std::to_string(size) + "-l" + std::to_string(levels[1]) + "v" +
                                     std::to_string(levels[2]) + "-r" + std::to_string(seed) + "-g" + std::to_string(g)))
                                       .string()
                                 : std::string();
    for (;;) {
      // Remembered for the whole cycle: the time, the clock and the change of turn all refer to
      // the player who searched.
      const uint8_t mover = state.ActPlayer;
      const auto start = std::chrono::steady_clock::now();
      const FMove move = ai.GetMove(state, levels[mover], true, nullptr);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      times[mover].Ms.push_back(ms);
      // Saved before the move is applied, so the file holds the position the search was given and
      // its count leaves that move out.
      if (slowerThan && ms > static_cast<double>(*slowerThan))
        state.Save(stem + "-t" + std::to_string(state.MoveList.size()) + "-slow.xml");
      // The clocks hold seconds, so 2500 ms take off 2.5. This comes before the end test, which
      // therefore sees the time already used.
      if (clock > 0) (mover == 1 ? state.Player1TimeLeft : state.Player2TimeLeft) -= static_cast<float>(ms / 1000.0);
      // An impossible move ends the whole run through main's exception handler, without any result
      // being printed.
      if (!ai.DoMoveWithChecks(state, move)) throw std::runtime_error("the computer chose an impossible move");
      // Leaving here skips the change of turn and the --save-at test, so a count first reached by
      // the last move is saved only as the final position.
      if (ai.IsEndOfGame(state)) break;
      // Swaps the players: 3 - 1 is 2 and 3 - 2 is 1.
      state.ActPlayer = static_cast<uint8_t>(3 - mover);
      const int count = static_cast<int>(state.MoveList.size());
      if (std::find(saveAt.begin(), saveAt.end(), count) != saveAt.end())
        state.Save(stem + "-t" + std::to_string(count) + ".xml");
    }
    totalMoves += static_cast<long long>(state.MoveList.size());
    // A tie is sorted out first, because otherwise Winner is used as an index into wins.
    if (state.Winner == VornGameState::RESULT_TIE) ++ties;
    else ++wins[state.Winner];
    if (out) state.Save(stem + "-final.xml");
  }
  // The average divides by games, which the option's check keeps at 1 or more.
  Print({{"games", games},
         {"size", size},
         {"p1Level", levels[1]},
         {"p2Level", levels[2]},
         {"p1Wins", wins[1]},
         {"p2Wins", wins[2]},
         {"ties", ties},
         {"averageMoves", static_cast<double>(totalMoves) / static_cast<double>(games)},
         {"times", {{"p1", times[1].Summary()}, {"p2", times[2].Summary()}}}});
  return 0;
}

CliRun DeclareSelfPlay(CLI::App& command) {
  auto a = std::make_shared<SelfPlayArgs>();
  AddLevel(command, "--p1", a->Levels[1], "player 1's level");
  AddLevel(command, "--p2", a->Levels[2], "player 2's level");
  command.add_option("--games", a->Games, "games to play; who starts alternates")
      ->type_name("N")
      ->required()
      ->check(CommandLine::WholeNumber(1, 1000000));
  command.add_option("--size", a->Size, "board cells per side")
      ->type_name("S")
      ->capture_default_str()
      ->check(CommandLine::WholeNumber(5, 64));
  AddSeed(command, a->Seed);
  command.add_option("--clock", a->Clock, "seconds on each player's clock, 0 for none")
      ->type_name("SEC")
      ->capture_default_str()
      ->check(CommandLine::WholeNumber(0, 24 * 3600));
  CLI::Option* out = command.add_option("--out", a->Out, "save every final position in DIR")->type_name("DIR");
  // TakeAll replaces the TakeLast default from CommandLine::SetUp, so "10,20" keeps both counts.
  // The counts include the move just made.
  command.add_option("--save-at", a->SaveAt, "with --out: also the positions with these token counts")
      ->type_name("N,N,...")
      ->delimiter(',')
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(CommandLine::WholeNumber(0, 99 * 99))
      ->needs(out);
  command.add_option("--save-slower-than", a->SlowerThan, "with --out: also the positions whose move took longer")
      ->type_name("MS")
      ->check(CommandLine::WholeNumber(0, 3600000))
      ->needs(out);
  command.add_option("--workers", a->Workers, "threads of each search (the result is the same)")
      ->type_name("N")
      ->capture_default_str()
      ->check(CommandLine::WholeNumber(1, VornAI::MAX_SEARCH_WORKERS));
  return [a] { return RunSelfPlay(*a); };
}

CliRegistrar selfplayCommand(
    "selfplay", "Complete games between two computer levels, ended by the rule book.",
    "{\"games\", \"p1Wins\", \"p2Wins\", \"ties\", \"averageMoves\", \"times\": {\"p1\": {...}, \"p2\": {...}}}; "
    "--out saves every final position and, with --save-at, the positions with those token counts, with "
    "--save-slower-than MS the positions whose move took longer",
    DeclareSelfPlay);

}  // namespace
