// VornGameState::Save: the file's exact bytes, names and truncated clocks, a round trip of every
// field, and the atomic replacement: a save that fails at any step leaves the previous file as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include "SavedGameTestSupport.h"
#include "log/LogCapture.h"
#include "model/SavedGameAtomicFile.h"
#include "model/SavedGameFaultHook.h"
#include "model/SavedGameWriter.h"

namespace {

using SavedGameSave = SavedGameTest;

// The sample is the same one the load tests read, so the writer and the reader are held to one
// format. The comparison is byte for byte, including line ends and attribute order.
TEST_F(SavedGameSave, WritesTheExactLayout) {
  const std::string file = scratch.File("LastGame.xml");
  FullSampleGame().Save(file);
  EXPECT_EQ(ReadWholeFile(file), ReadWholeFile(SavedGameSample("full.xml")));
}

TEST_F(SavedGameSave, NoMovesWriteAnEmptyMoveList) {
  VornGameState s(7);
  const std::string text = SavedGameWriter::WriteToString(s);
  // Without moves the list is one self-closing node instead of an opening and a closing tag. Lines
  // end in CR LF, and nothing follows the root's closing tag.
  const std::string tail = ">\r\n   <MoveList />\r\n</VornGameState>";
  // Must stop the test when the text is too short: the subtraction below is unsigned and would
  // wrap to a huge position, for which substr throws.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"us-ascii\"?>\r\n<VornGameState SoundVolume=", 0), 0u);
}

// FirstValue and LastValue are the same numbers as Player1 and Loser, so the writer cannot tell
// them apart and must settle on one name for each number.
TEST_F(SavedGameSave, StartPlayerModeIsWrittenByItsFirstName) {
  struct Case {
    StartPlayerModes mode;
    const char* written;
  } cases[] = {{StartPlayerModes::FirstValue, "Player1"}, {StartPlayerModes::Player2, "Player2"},
               {StartPlayerModes::Vary, "Vary"}, {StartPlayerModes::LastValue, "Loser"}};
  for (const Case& c : cases) {
    VornGameState::StartPlayerMode = c.mode;
    EXPECT_NE(SavedGameWriter::WriteToString(VornGameState()).find(std::string(" StartPlayerMode=\"") + c.written + "\""),
              std::string::npos)
        << c.written;
  }
}

// Converting a float that is NaN or too large for the integer type is undefined in C++, so those
// values need their own handling: NaN becomes 0, and 1e20 and -1e20 stop at the ends of the 32-bit
// range. Other values are cut, not rounded: 299.999 gives 299 and -2.5 gives -2.
TEST_F(SavedGameSave, ClocksLoseTheirFractionTowardZero) {
  struct Case {
    float seconds;
    int32_t written;
  } cases[] = {{123.9f, 123}, {0.4f, 0}, {-0.9f, 0}, {-2.5f, -2}, {299.999f, 299},
               {std::numeric_limits<float>::quiet_NaN(), 0}, {1e20f, std::numeric_limits<int32_t>::max()},
               {-1e20f, std::numeric_limits<int32_t>::min()}};
  for (const Case& c : cases) EXPECT_EQ(SavedGameWriter::ClockSeconds(c.seconds), c.written) << c.seconds;
}

// Each variant is saved, the class-wide options are wiped, and the file is loaded into a new
// object. The variants exist to give flags, modes and winners a second or third value, since a
// field that is never written could still match if it happened to equal its default.
TEST_F(SavedGameSave, EveryFieldSurvivesSaveAndLoad) {
  const std::string file = scratch.File("LastGame.xml");
  struct Variant {
    const char* what;
    // May change class-wide options as well as the state, so it has to run before the expected
    // values are copied.
    std::function<void(VornGameState&)> change;
  } variants[] = {
      {"full sample", [](VornGameState&) {}},
      {"flags the other way",
       [](VornGameState& s) {
         VornGameState::SafeMove = true;
         VornGameState::SwapSides = false;
         VornGameState::StartPlayerMode = StartPlayerModes::Player1;
         VornGameState::StartPlayer = 1;
         s.IsGivenUp = true;
         s.Winner = 1;
         s.ActPlayer = 1;
         s.SetAndApplyGameModeIndex(1);
       }},
      {"tie, human mode 0", [](VornGameState& s) {
         s.Winner = VornGameState::RESULT_TIE;
         s.SetAndApplyGameModeIndex(0);
         VornGameState::StartPlayerMode = StartPlayerModes::Player2;
       }},
  };
  for (const Variant& v : variants) {
    VornGameState saved = FullSampleGame();
    v.change(saved);
    // Copies of the class-wide fields, because the reset and the load below overwrite them; unlike
    // the members, they do not stay behind in the saved object.
    const int sound = VornGameState::SoundVolume, music = VornGameState::MusicVolume,
              rate = VornGameState::PressedRateApp, limit = VornGameState::GameTimeLimit,
              wins1 = VornGameState::Player1WinCount, wins2 = VornGameState::Player2WinCount,
              skin = VornGameState::SkinIndex;
    const bool safe = VornGameState::SafeMove, swap = VornGameState::SwapSides;
    const uint8_t start = VornGameState::StartPlayer;
    const StartPlayerModes mode = VornGameState::StartPlayerMode;
    saved.Save(file);
    // From here on, a matching option can only have come from the file.
    ResetStatics();

    VornGameState loaded;
    loaded.Load(file);
    EXPECT_EQ(VornGameState::SoundVolume, sound) << v.what;
    EXPECT_EQ(VornGameState::MusicVolume, music) << v.what;
    EXPECT_EQ(VornGameState::PressedRateApp, rate) << v.what;
    EXPECT_EQ(VornGameState::StartPlayerMode, mode) << v.what;
    EXPECT_EQ(VornGameState::StartPlayer, start) << v.what;
    EXPECT_EQ(VornGameState::GameTimeLimit, limit) << v.what;
    EXPECT_EQ(VornGameState::Player1WinCount, wins1) << v.what;
    EXPECT_EQ(VornGameState::Player2WinCount, wins2) << v.what;
    EXPECT_EQ(VornGameState::SafeMove, safe) << v.what;
    EXPECT_EQ(VornGameState::SkinIndex, skin) << v.what;
    EXPECT_EQ(VornGameState::SwapSides, swap) << v.what;
    EXPECT_EQ(loaded.TableArraySize, saved.TableArraySize) << v.what;
    EXPECT_EQ(loaded.GameModeIndex, saved.GameModeIndex) << v.what;
    EXPECT_EQ(loaded.Player2Type, saved.Player2Type) << v.what;
    EXPECT_EQ(loaded.ComputerLevel, saved.ComputerLevel) << v.what;
    EXPECT_EQ(loaded.Player2UpsideDownIfHuman, saved.Player2UpsideDownIfHuman) << v.what;
    EXPECT_EQ(loaded.GameModeIndexUnlocked, saved.GameModeIndexUnlocked) << v.what;
    EXPECT_EQ(loaded.ActPlayer, saved.ActPlayer) << v.what;
    EXPECT_EQ(loaded.Winner, saved.Winner) << v.what;
    EXPECT_EQ(loaded.IsGivenUp, saved.IsGivenUp) << v.what;
    EXPECT_EQ(loaded.Player1TimeLeft, 123.0f) << v.what;  // the fraction is cut off
    EXPECT_EQ(loaded.Player2TimeLeft, 0.0f) << v.what;
    EXPECT_EQ(loaded.MoveList, saved.MoveList) << v.what;
    EXPECT_EQ(loaded.TableArray, saved.TableArray) << v.what;
  }
}

class SavedGameAtomicSave : public SavedGameTest {
 protected:
  // The hook is shared by the whole program. Clearing it here covers a test that stops early at a
  // failed ASSERT, so the hook cannot reach the next test's saves or call a lambda whose captured
  // variables are gone.
  ~SavedGameAtomicSave() override { SavedGameFaultHook::Set({}); }

  // How many steps a full save takes.
  int CountSteps(const VornGameState& s, const std::string& file) {
    int steps = 0;
    SavedGameFaultHook::Set([&](SavedGameWriteStep) { ++steps; });
    s.Save(file);
    SavedGameFaultHook::Set({});
    return steps;
  }

  // The order of directory entries is unspecified, so a caller that expects more than one name has
  // to sort them.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(scratch.path)) names.push_back(e.path().filename());
    return names;
  }
};

// One save is run for each step, with the fault moved one step further each time. After each round
// the file must hold exactly the old or the new bytes, must load, and must be the only entry in
// the folder.
TEST_F(SavedGameAtomicSave, AFailureAtAnyStepLeavesThePreviousFileLoadable) {
  const std::string file = scratch.File("LastGame.xml");
  VornGameState previous(9);
  previous.MoveList.push_back(FMove(1, 1, 1));
  previous.Cell(1, 1) = 1;
  previous.Save(file);
  const std::string previousBytes = ReadWholeFile(file);

  const VornGameState next = FullSampleGame();
  const std::string nextBytes = SavedGameWriter::WriteToString(next);
  // Counted on a separate file so that the previous save stays untouched; that file is then
  // removed because the folder listing below allows only one name.
  const int steps = CountSteps(next, scratch.File("count.xml"));
  std::filesystem::remove(scratch.File("count.xml"));
  ASSERT_GT(steps, 30);  // one per write, so the failures fall inside the document too

  for (int failAt = 1; failAt <= steps; ++failAt) {
    FullSampleGame();  // the options again, after the last round's load
    int step = 0;
    SavedGameWriteStep failedStep{};
    SavedGameFaultHook::Set([&](SavedGameWriteStep s) {
      // Throws at a single call per round. The step's kind is kept because it decides which
      // content the file must have afterwards.
      if (++step == failAt) {
        failedStep = s;
        throw std::runtime_error("injected fault");
      }
    });
    ScopedLogCapture log;
    // Save reports the failure in the log and does not let the exception out, so the call needs no
    // guard.
    next.Save(file);
    SavedGameFaultHook::Set({});

    EXPECT_TRUE(log.Contains("Save(" + file + ") failed. Error: injected fault.")) << "step " << failAt;
    // Before the rename the old file stands; a failure after it (the folder sync) leaves the new one.
    const std::string expected = failedStep == SavedGameWriteStep::SyncFolder ? nextBytes : previousBytes;
    EXPECT_EQ(ReadWholeFile(file), expected) << "step " << failAt;
    VornGameState loaded;
    // This load also replaces the class-wide options with those of the file, and the next round
    // must write the sample's options again to have the same steps.
    EXPECT_NO_THROW(loaded.Load(file)) << "step " << failAt;
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"LastGame.xml"}) << "temporary file left at step " << failAt;
    // Back to the previous content for the next round.
    if (failedStep == SavedGameWriteStep::SyncFolder) WriteWholeFile(file, previousBytes);
  }
}

TEST_F(SavedGameAtomicSave, AnUnwritableFolderIsLoggedAndLeavesNothing) {
  const std::string file = scratch.File("missing/LastGame.xml");
  ScopedLogCapture log;
  VornGameState().Save(file);
  // The next line reads the first message, so the test has to stop here if there is none. The
  // missing folder is not created by the save.
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Messages()[0].rfind("Save(" + file + ") failed. Error: Could not create temporary file", 0), 0u)
      << log.Messages()[0];
  EXPECT_TRUE(FolderEntries().empty());
}

// A release build (information logging off) still says when a save fails: one error line on standard
// error per failed save, and the program goes on.
TEST_F(SavedGameAtomicSave, AFailedSaveInAReleaseBuildWritesOneLineToStandardError) {
  namespace fs = std::filesystem;
  const fs::path readOnly = scratch.path / "read-only";
  fs::create_directory(readOnly);
  // Read and execute permission let the owner list and enter the folder but not create a file in
  // it.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  WriteWholeFile(scratch.File("plain-file"), "x");
  // The superuser writes into a folder without write permission; nobody creates files in /proc.
  const std::string readOnlyFolder = ::geteuid() == 0 ? "/proc" : readOnly.string();
  // Three reasons why the temporary file cannot be created: no permission to write, no such
  // folder, and a plain file where the folder should be.
  const std::string targets[] = {readOnlyFolder + "/LastGame.xml", scratch.File("missing/LastGame.xml"),
                                 scratch.File("plain-file/LastGame.xml")};
  const bool wasOn = Mydebug::on;
  Mydebug::on = false;
  for (const std::string& target : targets) {
    testing::internal::CaptureStderr();
    FullSampleGame().Save(target);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string start = "[ERROR] Save(" + target + ") failed. Error: Could not create temporary file";
    EXPECT_EQ(err.rfind(start, 0), 0u) << err;
    // One line break in all, together with the check that it comes last, means exactly one
    // complete line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.back(), '\n');
  }
  Mydebug::on = wasOn;
  fs::permissions(readOnly, fs::perms::owner_all);
}

// What a save killed before its rename leaves is removed at the next start: a temporary file of ours
// whose process is gone, or one older than a minute (its PID may belong to another process by now).
// A young file of a live process may be a save in progress; anything that is not exactly our pattern
// for this target, or not a regular file, is not ours and stays.
TEST_F(SavedGameAtomicSave, StaleTemporaryFilesAreRemovedAndNothingElse) {
  namespace fs = std::filesystem;
  // Produces a process number that is known to be unused: the child ends at once and waitpid
  // collects it, since an ended child keeps its number until then. _exit skips the exit handlers
  // and buffered output that the child copied from the test program.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = std::to_string(child), live = std::to_string(::getpid());
  const std::string target = scratch.File("LastGame.xml");
  // Creates the file and returns its name, so that the lists below describe the expectation and
  // set up the folder in one go.
  auto make = [&](const std::string& name) {
    WriteWholeFile(scratch.File(name), "partial");
    return name;
  };
  const std::string removed[] = {make("LastGame.xml.tmp-" + dead + "-0"), make("LastGame.xml.tmp-" + dead + "-17"),
                                 make("LastGame.xml.tmp-" + live + "-4")};
  // This name carries the number of the running test, so only its age of two minutes makes it
  // removable. The same kind of name with -3 stays young and must be kept.
  fs::last_write_time(scratch.File(removed[2]), fs::file_time_type::clock::now() - std::chrono::minutes(2));
  // Near misses of the pattern: no counter, a counter that is not a number, text after the
  // counter, a doubled dash, process number 0, one too large for 64 bits, and names for other
  // targets. A looser match would delete one of them.
  std::vector<std::string> kept = {make("LastGame.xml"),
                                   make("LastGame.xml.tmp-" + live + "-3"),
                                   make("LastGame.xml.tmp-" + dead),
                                   make("LastGame.xml.tmp-" + dead + "-x"),
                                   make("LastGame.xml.tmp-" + dead + "-1.bak"),
                                   make("LastGame.xml.tmp--" + dead + "-1"),
                                   make("LastGame.xml.tmp-0-1"),
                                   make("LastGame.xml.tmp-99999999999999999999-1"),
                                   make("OtherGame.xml.tmp-" + dead + "-0"),
                                   make("xLastGame.xml.tmp-" + dead + "-0"),
                                   make("notes.txt")};
  // The directory and the link have fully matching names and a dead process number, so only their
  // file type keeps them.
  fs::create_directory(scratch.File("LastGame.xml.tmp-" + dead + "-5"));
  fs::create_symlink(scratch.File("notes.txt"), scratch.File("LastGame.xml.tmp-" + dead + "-6"));
  kept.push_back("LastGame.xml.tmp-" + dead + "-5");
  kept.push_back("LastGame.xml.tmp-" + dead + "-6");

  // The return value is the number of files removed, here the three listed above.
  EXPECT_EQ(SavedGameAtomicFile::RemoveStaleTemporaryFiles(target), 3);
  std::vector<std::string> left = FolderEntries();
  std::sort(left.begin(), left.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(left, kept);
  // The link points to this file, so the cleanup must not have reached through it either.
  EXPECT_EQ(ReadWholeFile(scratch.File("notes.txt")), "partial");
  // A folder that does not exist yields 0 and no exception, so the cleanup can run before anything
  // was ever saved.
  EXPECT_EQ(SavedGameAtomicFile::RemoveStaleTemporaryFiles(scratch.File("missing/LastGame.xml")), 0);
}

TEST_F(SavedGameAtomicSave, ReplacesAnExistingFile) {
  const std::string file = scratch.File("LastGame.xml");
  WriteWholeFile(file, "old content");
  FullSampleGame().Save(file);
  EXPECT_EQ(ReadWholeFile(file), ReadWholeFile(SavedGameSample("full.xml")));
  // The temporary file has become the target, so no second entry is left beside it.
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"LastGame.xml"});
}

}  // namespace
