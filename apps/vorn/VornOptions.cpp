// VornOptions: the option table and what follows from it.
#include "VornOptions.h"

#include <iostream>
#include <string>
#include <vector>

#include "common/CommandLine.h"
#include "model/VornGameState.h"

namespace {

// The group headings of the help. Options declared with the same constant are listed together, so
// the text is written once here.
constexpr const char* GAME = "Game";
constexpr const char* TOURNAMENT = "Tournament shortcut (starts a fresh tournament)";
constexpr const char* SCRIPTED = "Scripted runs";
constexpr const char* TOOLS = "Tools";

// Limits in pixels for each side of the window, used both by the check and by the message that
// refuses a value.
constexpr int MIN_WINDOW = 16;
constexpr int MAX_WINDOW = 8192;

// "--size" is the board's cells per side, or the window's WIDTHxHEIGHT; both may be given.
bool IsWindowSize(const std::string& text) { return text.find_first_of("xX") != std::string::npos; }

// Splits at the first x or X: "1080x1920" gives 1080 and 1920. w and h are written only when both
// halves are accepted, so a refused text leaves them as they were.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
  const size_t x = text.find_first_of("xX");
  long long width = 0, height = 0;
  if (x == std::string::npos || !CommandLine::ParseWholeNumber(text.substr(0, x), MIN_WINDOW, MAX_WINDOW, width) ||
      !CommandLine::ParseWholeNumber(text.substr(x + 1), MIN_WINDOW, MAX_WINDOW, height))
    return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

// Checks one value of --size. By CLI11's convention an empty string accepts the value and other
// text is the reason for refusing it. The number check is captured by value because the lambda is
// used after this function has returned.
CLI::Validator SizeValue() {
  const CLI::Validator cells = CommandLine::WholeNumber(TournamentOptions::MIN_SIZE, TournamentOptions::MAX_SIZE);
  return CLI::Validator(
      [cells](std::string& text) -> std::string {
        int w = 0, h = 0;
        // An x anywhere decides that the window was meant, so "1080x" is refused with the window's
        // limits rather than those of the board.
        if (IsWindowSize(text)) {
          if (ParseWindowSize(text, w, h)) return {};
          return "takes the window's WIDTHxHEIGHT (" + std::to_string(MIN_WINDOW) + " to " + std::to_string(MAX_WINDOW) +
                 " each, for example 1080x1920), not \"" + text + "\"";
        }
        // A validator may rewrite the string it is given; the copy keeps the typed text as it is
        // for FinishVornOptions.
        std::string copy = text;
        const std::string refusal = cells(copy);
        return refusal.empty() ? refusal : refusal + " (board cells) or WIDTHxHEIGHT (window)";
      },
      "", "SizeValue");
}

// Builds the help of --mode from the model's own list, so the numbers shown are the list's indices
// and a new mode appears by itself. Only modes with a human second player get "opposite" or
// "beside" after the name.
std::string ModeHelp() {
  std::string text = "game mode:";
  for (int i = 0; i < VornGameState::GameModeListCount(); ++i) {
    const GameMode& mode = VornGameState::GameModeList[static_cast<size_t>(i)];
    const bool human = mode.Player2Type == PlayerType::Human;
    text += (i ? ", " : " ") + std::to_string(i) + " " + VornGameState::GetGameModeName(i) +
            (human ? (mode.Player2UpsideDownIfHuman ? " opposite" : " beside") : "");
  }
  return text;
}

void DeclareGame(CLI::App& app, VornOptions& o) {
  app.add_option("--data-dir", o.engine.dataDir, "folder of the saved game and the window's place (default: the user's data folder)")
      ->type_name("DIR")
      ->group(GAME);
  app.add_flag("--debug", o.tournament.debug, "debug mode on")->group(GAME);
  // The upper limit is 2^32 - 1, the largest value of an unsigned 32-bit seed.
  app.add_option("--seed", o.engine.seed, "seed of every random choice (default: from the clock)")
      ->type_name("N")
      ->check(CommandLine::WholeNumber(0, 4294967295LL))
      ->group(GAME);
}

void DeclareTournament(CLI::App& app, VornOptions& o) {
  app.add_option("--mode", o.tournament.mode, ModeHelp())
      ->type_name("N")
      ->check(CommandLine::WholeNumber(0, VornGameState::GameModeListCount() - 1))
      ->group(TOURNAMENT);
  // Not bound to a field, because its text may mean two different things: FinishVornOptions sorts
  // the values out. TakeAll keeps each one when the option is repeated, so a board size and a
  // window size can be given in one command line.
  app.add_option("--size")
      ->description("board cells per side (" + std::to_string(TournamentOptions::MIN_SIZE) + " to " +
                   std::to_string(TournamentOptions::MAX_SIZE) +
                   "); WxH: the window's size instead (default 540x960; headless: pixels)")
      ->type_name("S|WxH")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(SizeValue())
      ->group(TOURNAMENT);
  // At most one day: 24 * 3600 = 86400 seconds.
  app.add_option("--clock", o.tournament.clockSeconds, "seconds on each player's clock, 0 for none")
      ->type_name("SEC")
      ->check(CommandLine::WholeNumber(0, 24 * 3600))
      ->group(TOURNAMENT);
  app.add_option("--safe-move", o.tournament.safeMove, "1: a token is placed by a second tap on its cell")
      ->type_name("0|1")
      ->check(CommandLine::WholeNumber(0, 1))
      ->group(TOURNAMENT);
}

void DeclareScripted(CLI::App& app, VornOptions& o) {
  app.add_flag("--headless", o.engine.headless, "no window: an off-screen picture, no sound card, fixed time step")
      ->group(SCRIPTED);
  // FinishVornOptions reads a step of 0 as "not given", so 0 can't double as a real choice here.
  app.add_option("--fixed-dt", o.engine.fixedDt, "seconds of game time per frame (default: real time; 1/60 headless)")
      ->type_name("SEC")
      ->check(CommandLine::NumberAbove(0, 1))
      ->group(SCRIPTED);
  app.add_option("--script", o.engine.scriptPath, "run the steps of FILE (taps, keys, checks, screenshots)")
      ->type_name("FILE")
      ->group(SCRIPTED);
}

// The option pointers are kept so that the rules between options can be stated: needs refuses an
// option without its partner, excludes refuses the two together. Flags without a field, such as
// --showcase, are looked up by name in FinishVornOptions.
void DeclareTools(CLI::App& app, VornOptions& o) {
  CLI::Option* showcase = app.add_flag("--showcase")->description("the engine's showcase instead of the game")->group(TOOLS);
  CLI::Option* terminal =
      app.add_flag("--terminal")->description("a game of random moves printed in the terminal (--seed, --size S, --delay)")
          ->group(TOOLS);
  // Without --terminal this is refused rather than ignored.
  app.add_option("--delay", o.terminal.DelayMs, "milliseconds between the terminal game's moves (default 0)")
      ->type_name("MS")
      ->check(CommandLine::WholeNumber(0, 10000))
      ->needs(terminal)
      ->group(TOOLS);
  CLI::Option* play = app.add_flag("--play-sounds", o.sounds.Play, "play every sound of the game in turn")->group(TOOLS);
  CLI::Option* wavs = app.add_option("--write-wavs", o.sounds.WavDir, "write every sound as DIR/NAME.wav with its levels")
                          ->type_name("DIR")
                          ->group(TOOLS);
  CLI::Option* dry = app.add_flag("--dry-run", o.sounds.DryRun, "with --play-sounds: render without a sound card")
                         ->needs(play)
                         ->group(TOOLS);
  // The tour can be combined neither with --dry-run nor with --write-wavs, so both must be
  // declared before it.
  app.add_flag("--scene", o.sounds.Scene, "with --play-sounds: the sound tour through the game's sound components")
      ->needs(play)
      ->excludes(dry)
      ->excludes(wavs)
      ->group(TOOLS);
  app.add_option("--music-seconds", o.sounds.MusicSeconds, "with --play-sounds: seconds of each music loop (default 12)")
      ->type_name("SEC")
      ->check(CommandLine::NumberAbove(0, 3600))
      ->group(TOOLS);
  app.add_option("--sounds-dir", o.sounds.SoundsDir, "WAV files that replace sounds by name (default: the assets' sounds)")
      ->type_name("DIR")
      ->group(TOOLS);
  CLI::Option* demoDir =
      app.add_option("--demo-dir", o.demo.SavePath,
                     "development builds: the demo recording tool (H hand, R right hand, F2 record frames, F3 "
                     "screenshot, F10 logo) writes into the existing folder DIR")
          ->type_name("DIR")
          ->group(TOOLS);
  app.add_option("--demo-prefix", o.demo.FilenamePrefix, "with --demo-dir: the start of every file name (default Prefix_)")
      ->type_name("P")
      ->needs(demoDir)
      ->group(TOOLS);
  CLI::Option* paths =
      app.add_flag("--paths")->description("print the assets folder and the data folder, then exit")->group(TOOLS);
  // One tool at a time; the two sound commands go together.
  const std::vector<CLI::Option*> tools = {showcase, terminal, play, paths};
  // Goes through every ordered pair of the four tools. An option may not exclude itself, which
  // CLI11 answers with an exception, hence the test.
  for (CLI::Option* a : tools)
    for (CLI::Option* b : tools)
      if (a != b) a->excludes(b);
  // --play-sounds is left out of this list, so it can be given along with --write-wavs.
  for (CLI::Option* a : {showcase, terminal, paths}) a->excludes(wavs);
}

}  // namespace

// The order of the calls is the order of the groups in the help. o must outlive the parsing, since
// the options write straight into its fields.
void DeclareVornOptions(CLI::App& app, VornOptions& o) {
  DeclareGame(app, o);
  DeclareTournament(app, o);
  DeclareScripted(app, o);
  DeclareTools(app, o);
}

// Must run after a successful parse on the app that DeclareVornOptions filled: it looks options up
// by name and asks which were given.
void FinishVornOptions(const CLI::App& app, VornOptions& o) {
  // Any number in the range is a valid seed, 0 included, so only the count tells a chosen seed
  // from the default.
  o.engine.hasSeed = app.count("--seed") > 0;
  // Each value goes to the window or to the board by its form. Of two values of the same kind the
  // last one wins. SizeValue has already checked them, so ParseWindowSize's result isn't tested
  // again.
  for (const std::string& size : app.get_option("--size")->results()) {
    if (IsWindowSize(size))
      ParseWindowSize(size, o.engine.width, o.engine.height);
    else
      o.tournament.size = std::stoi(size);
  }
  // A step given with --fixed-dt is kept; otherwise a headless frame lasts 1/60 s, about 16.7 ms.
  if (o.engine.headless && o.engine.fixedDt == 0) o.engine.fixedDt = 1.0f / 60;
  o.engine.iconFile = "app/icon.svg";

  if (app.count("--showcase")) o.run = VornOptions::Run::Showcase;
  if (app.count("--paths")) o.run = VornOptions::Run::Paths;
  if (o.sounds.Requested()) o.run = VornOptions::Run::Sounds;
  // Only the player's own game remembers where its window was; a scripted run opens as its script expects.
  o.engine.rememberWindowPlace = o.run == VornOptions::Run::Game && o.engine.scriptPath.empty();
  // The terminal game has its own options, so the shared --seed and --size are copied over, and
  // only when given: otherwise TerminalDemoOptions keeps its defaults, seed 1 and the model's
  // board size.
  if (app.count("--terminal")) {
    o.run = VornOptions::Run::Terminal;
    if (o.engine.hasSeed) o.terminal.Seed = o.engine.seed;
    if (o.tournament.size) o.terminal.Size = *o.tournament.size;
  }
}

std::optional<int> ParseVornOptions(int argc, const char* const* argv, VornOptions& o, std::ostream& out,
                                    std::ostream& err) {
  CLI::App app("Vorn: five in a row on a board of hexagons, against a friend or the computer.", "vorn");
  CommandLine::SetUp(app, std::string("vorn ") + VORN_VERSION);
  app.footer(
      "Without options vorn opens the game window and goes on with the saved game. Pictures and sounds are read "
      "from the folder that --paths prints; the environment variable VORN_ASSETS_DIR names another.");
  DeclareVornOptions(app, o);
  // Tests whether there is a status, not its value: the 0 after --help stops the program as well.
  // In that case FinishVornOptions is not reached and o isn't ready for use.
  if (auto status = CommandLine::Parse(app, argc, argv, out, err)) return status;
  FinishVornOptions(app, o);
  return std::nullopt;
}
