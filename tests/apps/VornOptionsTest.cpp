// vorn's option table: every option with good and bad values, the tournament shortcut's two sizes, the
// tools and their combinations, unknown options, --help and --version.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "VornOptions.h"

namespace {

// Runs vorn's command-line parser on argument lists inside the test process and checks what it
// hands back: a status, the filled options and the text on two streams. Parse makes the call and
// gathers these into one Parsed value, which the tests then compare. An empty status means the
// command line was accepted; a set one is 0 after help or version and 2 after a refusal. The good
// and the bad command lines stand in two tables, each with its own loop. Every row gets a fresh
// Parsed, so no option carries over from one row to the next.
struct Parsed {
  // Whether a status is present matters before its value: 0 is a set status, not the same as none.
  std::optional<int> status;
  VornOptions options;
  std::string out, err;
};

// Puts a program name in front, since argument parsing starts after argv[0]: {"--seed", "7"}
// becomes an argc of 3. The pointers lead into the strings of args, so args must stay alive and
// unchanged during the call. Unlike main's argv, the array has no null pointer after its last
// entry, so argc alone marks the end.
Parsed Parse(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"vorn"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  Parsed p;
  std::ostringstream out, err;
  p.status = ParseVornOptions(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(VornOptions, WithoutOptionsTheGameGoesOnWithTheSavedGame) {
  const Parsed p = Parse({});
  // Asks only whether a status is there, so a status of 0 would fail here as well.
  ASSERT_FALSE(p.status) << p.err;
  EXPECT_EQ(p.options.run, VornOptions::Run::Game);
  EXPECT_FALSE(p.options.tournament.StartsTournament());
  EXPECT_FALSE(p.options.engine.headless);
  // A separate flag tells whether a seed was given, because 0 is itself a valid seed.
  EXPECT_FALSE(p.options.engine.hasSeed);
  // Accepted steps lie above 0, which leaves 0 free to mean that none was given.
  EXPECT_EQ(p.options.engine.fixedDt, 0);
  EXPECT_EQ(p.options.engine.width, 0);
}

TEST(VornOptions, GoodValuesLandInTheirFields) {
  struct Case {
    std::vector<std::string> args;
    // A predicate instead of one expected value lets a row check several fields together,
    // including those that must stay untouched.
    std::function<bool(const VornOptions&)> holds;
    const char* what;
  };
  // The form of the --size value decides where it goes: a plain number such as 11 sets the board,
  // two numbers joined by x or X set the window. The two are stored apart, so one command line may
  // give both and neither replaces the other. Two sizes of the same form do compete, and the later
  // wins: 9 then 12 leaves 12. Rows at the limits (5 and 99, 16 and 8192, seed 4294967295) pin the
  // ranges as inclusive.
  const Case cases[] = {
      {{"--headless"}, [](auto& o) { return o.engine.headless && o.engine.fixedDt == 1.0f / 60; }, "headless steps 1/60 s"},
      {{"--headless", "--fixed-dt", "0.02"}, [](auto& o) { return o.engine.fixedDt == 0.02f; }, "fixed step kept"},
      {{"--fixed-dt", "1"}, [](auto& o) { return o.engine.fixedDt == 1.0f && !o.engine.headless; }, "upper bound"},
      {{"--seed", "0"}, [](auto& o) { return o.engine.hasSeed && o.engine.seed == 0; }, "seed 0 is a seed"},
      {{"--seed", "4294967295"}, [](auto& o) { return o.engine.seed == 4294967295u; }, "largest seed"},
      {{"--data-dir", "some dir"}, [](auto& o) { return o.engine.dataDir == "some dir"; }, "data folder"},
      {{"--script", "a.vscript"}, [](auto& o) { return o.engine.scriptPath == "a.vscript"; }, "script"},
      {{"--size", "1080x1920"},
       [](auto& o) { return o.engine.width == 1080 && o.engine.height == 1920 && !o.tournament.size; },
       "window size alone starts no tournament"},
      {{"--size", "16X8192"}, [](auto& o) { return o.engine.width == 16 && o.engine.height == 8192; }, "window bounds"},
      {{"--size", "5"}, [](auto& o) { return o.tournament.size == 5 && o.engine.width == 0; }, "smallest board"},
      {{"--size", "99"}, [](auto& o) { return o.tournament.size == 99; }, "largest board"},
      {{"--mode", "6", "--size", "11", "--clock", "300", "--safe-move", "1", "--size", "720x1280"},
       [](auto& o) {
         // The values are compared one by one because zero and false count as given too:
         // --safe-move 0 alone also starts a tournament.
         return o.tournament.mode == 6 && o.tournament.size == 11 && o.tournament.clockSeconds == 300 &&
                o.tournament.safeMove == true && o.engine.width == 720 && o.engine.height == 1280 &&
                o.tournament.StartsTournament();
       },
       "both sizes in one command line"},
      {{"--mode", "0"}, [](auto& o) { return o.tournament.mode == 0 && o.tournament.StartsTournament(); }, "mode 0 is given"},
      {{"--clock", "0"}, [](auto& o) { return o.tournament.clockSeconds == 0 && o.tournament.StartsTournament(); }, "no clock"},
      {{"--safe-move", "0"}, [](auto& o) { return o.tournament.safeMove == false && o.tournament.StartsTournament(); }, "off"},
      {{"--debug"}, [](auto& o) { return o.tournament.debug && !o.tournament.StartsTournament(); }, "debug keeps the game"},
      {{"--size", "9", "--size", "12"}, [](auto& o) { return o.tournament.size == 12; }, "the last board size wins"},
      {{"--seed=7"}, [](auto& o) { return o.engine.seed == 7u; }, "name=value form"},
      {{"--showcase", "--headless", "--script", "s.vscript"},
       [](auto& o) { return o.run == VornOptions::Run::Showcase && o.engine.headless; }, "showcase takes engine options"},
      {{"--terminal", "--seed", "5", "--size", "9", "--delay", "10"},
       [](auto& o) {
         // After --terminal the shared options --seed and --size show up in the terminal demo's
         // own fields. Without them the demo keeps seed 1, size 15 and no delay.
         return o.run == VornOptions::Run::Terminal && o.terminal.Seed == 5u && o.terminal.Size == 9 &&
                o.terminal.DelayMs == 10;
       },
       "terminal demo"},
      {{"--terminal"}, [](auto& o) { return o.terminal.Seed == 1u && o.terminal.Size == 15 && o.terminal.DelayMs == 0; },
       "terminal defaults"},
      {{"--play-sounds", "--dry-run", "--music-seconds", "2.5"},
       [](auto& o) { return o.run == VornOptions::Run::Sounds && o.sounds.DryRun && o.sounds.MusicSeconds == 2.5f; },
       "dry run"},
      {{"--play-sounds", "--scene", "--headless", "--size", "540x960"},
       [](auto& o) { return o.sounds.Scene && o.engine.headless && o.engine.width == 540; }, "sound tour"},
      {{"--write-wavs", "out", "--sounds-dir", "mine"},
       [](auto& o) { return o.run == VornOptions::Run::Sounds && !o.sounds.Play && o.sounds.WavDir == "out" &&
                            o.sounds.SoundsDir == "mine"; },
       "wav export"},
      {{"--write-wavs", "out", "--play-sounds"}, [](auto& o) { return o.sounds.Play && o.sounds.WavDir == "out"; },
       "export, then play"},
      {{"--paths", "--data-dir", "d"}, [](auto& o) { return o.run == VornOptions::Run::Paths; }, "paths"},
      {{"--mode", "2"}, [](auto& o) { return o.engine.rememberWindowPlace && o.engine.iconFile == "app/icon.svg"; },
       "the game's window remembers its place and has the icon"},
      {{"--script", "s.vscript"}, [](auto& o) { return !o.engine.rememberWindowPlace; },
       "a scripted run opens as its script expects"},
      {{"--showcase"}, [](auto& o) { return !o.engine.rememberWindowPlace && !o.engine.iconFile.empty(); },
       "the showcase does not move the game's window"},
      {{"--demo-dir", "shots"}, [](auto& o) { return o.demo.Given() && o.demo.SavePath == "shots" && o.demo.FilenamePrefix == "Prefix_"; },
       "demo tool with the default prefix"},
      {{"--demo-dir", "shots", "--demo-prefix", "Store_"}, [](auto& o) { return o.demo.FilenamePrefix == "Store_"; },
       "demo prefix"},
      {{"--mode", "2"}, [](auto& o) { return !o.demo.Given(); }, "no demo tool unless asked for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Parsed p = Parse(c.args);
    // A refused row ends the whole test here, since its options would say nothing; the EXPECT
    // checks below let the remaining rows run.
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_TRUE(c.holds(p.options));
    // An accepted command line must not print a warning either.
    EXPECT_EQ(p.err, "");
  }
}

TEST(VornOptions, RefusalsNameTheOptionAndWhatItTakesWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    // Only a part of the message, so the wording around it can change without breaking the row.
    const char* expect;  // in the message
  };
  // Many rows lie one step outside a range: board sizes 4 and 100, or seed 4294967296, which no
  // longer fits 32 bits. An x in the --size value picks the window rule, so 15x is answered with
  // WIDTHxHEIGHT while 100 gets the board's range. Where an option lacks its partner, the expected
  // text is the missing one: --delay alone must name --terminal. The last row shows that a good
  // --mode does not excuse a bad one after it.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--demo-prefix", "P_"}, "--demo-prefix requires --demo-dir"},
      {{"--demo-dir"}, "--demo-dir needs a value"},
      {{"stray"}, "stray"},
      {{"--mode"}, "--mode needs a value: N"},
      {{"--mode", "7"}, "from 0 to 6"},
      {{"--mode", "-1"}, "from 0 to 6"},
      {{"--mode", "2x"}, "--mode"},
      {{"--size", "4"}, "from 5 to 99"},
      {{"--size", "100"}, "from 5 to 99"},
      {{"--size", "15.5"}, "--size"},
      {{"--size", "15x"}, "WIDTHxHEIGHT"},
      {{"--size", "x960"}, "WIDTHxHEIGHT"},
      {{"--size", "15x8193"}, "WIDTHxHEIGHT"},
      {{"--size", "1080x1920x3"}, "WIDTHxHEIGHT"},
      {{"--clock", "ten"}, "--clock"},
      {{"--clock", "-5"}, "from 0 to 86400"},
      {{"--safe-move", "2"}, "from 0 to 1"},
      {{"--safe-move", "yes"}, "--safe-move"},
      {{"--seed", "-1"}, "from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "from 0 to 4294967295"},
      {{"--seed", "12abc"}, "--seed"},
      {{"--fixed-dt", "0"}, "above 0"},
      {{"--fixed-dt", "1.5"}, "at most 1"},
      {{"--fixed-dt", "nan"}, "--fixed-dt"},
      {{"--fixed-dt", "inf"}, "--fixed-dt"},
      {{"--fixed-dt", ""}, "--fixed-dt"},
      {{"--script"}, "--script needs a value: FILE"},
      {{"--data-dir"}, "--data-dir needs a value: DIR"},
      {{"--size"}, "--size needs a value: S|WxH"},
      {{"--delay", "5"}, "--terminal"},
      {{"--terminal", "--delay", "10001"}, "--delay"},
      {{"--dry-run"}, "--play-sounds"},
      {{"--play-sounds", "--scene", "--dry-run"}, "--dry-run"},
      {{"--play-sounds", "--scene", "--write-wavs", "d"}, "--write-wavs"},
      {{"--play-sounds", "--music-seconds", "0"}, "--music-seconds"},
      {{"--showcase", "--terminal"}, "--terminal"},
      {{"--showcase", "--play-sounds"}, "--play-sounds"},
      {{"--paths", "--write-wavs", "d"}, "--write-wavs"},
      {{"--mode", "1", "--mode", "2x"}, "--mode"},
  };
  for (const Case& c : cases) {
    // These rows have no label, so the joined arguments serve as one in the failure output.
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const Parsed p = Parse(c.args);
    // Must stay an ASSERT: reading *p.status below is undefined when the optional is empty.
    ASSERT_TRUE(p.status);
    EXPECT_EQ(*p.status, 2);
    EXPECT_NE(p.err.find(c.expect), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("vorn --help"), std::string::npos) << p.err;
    // Refusals go to the error stream alone, so output passed on to another program stays free of
    // them.
    EXPECT_EQ(p.out, "");
  }
}

// The valid --mode 1 before the flag shows that help still answers when other options precede it.
TEST(VornOptions, HelpListsEveryOptionByGroupOnStandardOutput) {
  for (const char* flag : {"--help", "-h"}) {
    const Parsed p = Parse({"--mode", "1", flag});
    ASSERT_TRUE(p.status);
    EXPECT_EQ(*p.status, 0);
    EXPECT_EQ(p.err, "");
    // Holds the offset of each heading's first occurrence, in the order in which the headings are
    // expected.
    std::vector<size_t> groups;
    for (const char* group : {"Game:", "Tournament shortcut", "Scripted runs:", "Tools:"}) {
      groups.push_back(p.out.find(group));
      // The order check cannot replace this one: npos is the largest size_t, so a missing last
      // heading would still count as sorted.
      EXPECT_NE(groups.back(), std::string::npos) << group;
    }
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end())) << "groups in the documented order";
    // Each option is searched together with its value placeholder, so a changed placeholder fails
    // too. The search covers the whole text and does not tell under which heading an option
    // stands.
    for (const char* option :
         {"--data-dir DIR", "--debug", "--seed N", "--mode N", "--size S|WxH", "--clock SEC", "--safe-move 0|1",
          "--headless", "--fixed-dt SEC", "--script FILE", "--showcase", "--terminal", "--delay MS", "--play-sounds",
          "--write-wavs DIR", "--dry-run", "--scene", "--music-seconds SEC", "--sounds-dir DIR", "--paths", "--version"})
      EXPECT_NE(p.out.find(option), std::string::npos) << option;
    EXPECT_NE(p.out.find("2 Novice"), std::string::npos) << "the game modes are named";
    EXPECT_NE(p.out.find("540x960"), std::string::npos) << "defaults are given";
  }
}

TEST(VornOptions, VersionPrintsTheNameAndTheProjectVersion) {
  const Parsed p = Parse({"--version"});
  ASSERT_TRUE(p.status);
  EXPECT_EQ(*p.status, 0);
  // Compares the whole output, so an extra line or a missing final newline fails.
  EXPECT_EQ(p.out, std::string("vorn ") + VORN_VERSION + "\n");
  EXPECT_EQ(p.err, "");
}

}  // namespace
