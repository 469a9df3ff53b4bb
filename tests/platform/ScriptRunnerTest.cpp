// Scripted runs: parsing (every step, comments, errors with line numbers) and running against a scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptTestSupport.h"
#include "platform/app/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyNames.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Follows a script from text to result: parsing into steps or an error that names the line, then
// playing the steps against a small scene, then finding objects by path. The parse tests need no
// engine. The run tests hand the parsed runner to an engine as its driver, and the run returns 0
// when the steps are through or 1 at the first failure, whose message the runner keeps. The last
// fixture looks up paths directly as well as through a script, so that the lookup and the step's
// message are both pinned.
TEST(ScriptParseTest, EveryStepParses) {
  auto r = ScriptRunner::FromText(R"(
# comment line
frames 3
seconds 0.5
tap 10 20   # trailing comment
tap @Panel/Button
tap @"Main Menu/Button Start"
press 1 2
release @A
drag 1 2 3 4
drag @A @B 5
pinch 100 200 50 150 4
wheel -1
key back
key menu
screenshot out.png
dump
dump tree.txt
expect-active @A
expect-inactive @A
expect-text @A "He said \"hi\""
expect-interactable @A
expect-not-interactable @A
quit
)");
  const auto& s = r.steps();
  // The empty first line and the comment line make no step, so the indices below count from
  // "frames 3" as 0.
  ASSERT_EQ(s.size(), 22u);
  EXPECT_EQ(s[2].a.pixel, Vector2(10, 20));
  EXPECT_EQ(s[3].a.path, "Panel/Button");
  EXPECT_EQ(s[4].a.path, "Main Menu/Button Start");
  // A drag without a count takes 10 frames; the one after it gives its own, 5.
  EXPECT_EQ(s[7].frames, 10);
  EXPECT_EQ(s[8].frames, 5);
  EXPECT_EQ(s[9].number2, 150);
  // A key step keeps its key code in the frames field: "back" is stored as Escape, 27, and "menu"
  // as 319.
  EXPECT_EQ(s[11].frames, 27);
  EXPECT_EQ(s[12].frames, 319);
  EXPECT_EQ(s[18].text, "He said \"hi\"");
}

TEST(ScriptParseTest, KeysByName) {
  struct Case {
    const char* name;
    int code;
  };
  for (const Case& c : {Case{"back", KeyCode::Escape}, Case{"escape", KeyCode::Escape}, Case{"menu", KeyCode::Menu},
                        Case{"f2", KeyCode::F2}, Case{"f3", KeyCode::F3}, Case{"f10", KeyCode::F10},
                        Case{"f12", KeyCode::F12}, Case{"h", KeyCode::H}, Case{"r", KeyCode::R},
                        Case{"a", KeyCode::A}, Case{"z", KeyCode::Z}, Case{"0", KeyCode::Alpha0},
                        Case{"space", KeyCode::Space}, Case{"enter", KeyCode::Return}})
    EXPECT_EQ(KeyNames::FromName(c.name), c.code) << c.name;
  // Names match exactly: no capitals, no leading zero, nothing after the number, and no function
  // key outside 1 to 12. An unknown name gives None instead of an error, and the parser turns that
  // into a refused line.
  for (const char* bad : {"", "f0", "f13", "f01", "f1x", "F2", "home", "ab", "1x"})
    EXPECT_EQ(KeyNames::FromName(bad), KeyCode::None) << bad;
  EXPECT_EQ(ScriptRunner::FromText("key f2\n").steps()[0].frames, KeyCode::F2);
}

TEST(ScriptParseTest, MalformedLinesNameTheirLine) {
  // Among the rules here: a count is whole and not negative, a drag takes at least one frame, a
  // path starts with @, a text is quoted and closed, and surplus numbers are refused instead of
  // dropped.
  ExpectEachLineRefusedWithItsLine({"jump 1 2", "tap 10", "frames -1", "frames 1.5", "key home",
                                    "expect-text @A unquoted", "expect-active A", "drag 1 2 3 4 0", "pinch 1 2 0 5",
                                    "tap 1 2 3", "expect-text @A \"open"});
}

// A count beyond what the step can hold is refused, never converted (a float of 1e20 does not fit an
// int); the largest exact count is accepted.
TEST(ScriptParseTest, FrameCountsThatDoNotFitAreRefused) {
  // 16777216 is 2^24, up to which a float holds every whole number; 16777217 would silently become
  // 16777216. 2147483648 is one more than a 32-bit int can hold.
  ExpectEachLineRefusedWithItsLine({"frames 99999999999999999999", "frames 16777217", "frames 1e30",
                                    "drag 1 2 3 4 99999999999999999999", "pinch 1 2 3 4 3000000000",
                                    "drag 1 2 3 4 2147483648"});
  const auto r = ScriptRunner::FromText("frames 16777216\ndrag 1 2 3 4 16777216\n");
  EXPECT_EQ(r.steps()[0].number, 16777216.0f);
  EXPECT_EQ(r.steps()[1].frames, 16777216);
}

// A script file is read with limits, so that a device, a folder or a runaway file is refused with a
// message at once instead of filling the memory.
TEST(ScriptParseTest, ScriptFilesAreReadWithLimits) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("vorn_script_limits_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto write = [&](const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  };
  auto errorOf = [](const std::string& path) -> std::string {
    try {
      ScriptRunner::FromFile(path);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "accepted";
  };
  const std::string line(ScriptRunner::MAX_LINE_LENGTH - 1, ' ');
  // Fills the script to the exact byte. With the limits the messages below give, 4096 characters
  // and 1 MiB, each filler line takes 4096 bytes with its newline, and the loop stops after 255 of
  // them, at 1044480 bytes. The + 2 matters: with + 1 a 256th line would fit exactly, and the
  // subtraction of the 9 bytes of "\nframes 1" would wrap round. Here 4096 bytes are left, 4087 of
  // them for the last row of # signs.
  std::string full;
  while (full.size() + line.size() + 2 <= ScriptRunner::MAX_SCRIPT_BYTES) full += "#" + line.substr(1) + "\n";
  full += std::string(ScriptRunner::MAX_SCRIPT_BYTES - full.size() - 9, '#') + "\nframes 1";
  ASSERT_EQ(full.size(), ScriptRunner::MAX_SCRIPT_BYTES);
  const std::string atLimit = write("at-limit.vscript", full);
  EXPECT_EQ(errorOf(atLimit), "accepted");
  EXPECT_EQ(ScriptRunner::FromFile(atLimit).steps().size(), 1u);

  // A single byte over the limit is enough to be refused.
  const std::string tooLarge = write("too-large.vscript", full + "\n");
  EXPECT_EQ(errorOf(tooLarge), tooLarge + ": the script is larger than 1 MiB");
  // This device never ends, so the limit has to stop the reading itself.
  EXPECT_EQ(errorOf("/dev/zero"), "/dev/zero: the script is larger than 1 MiB");
  EXPECT_EQ(errorOf(dir.string()), dir.string() + ": a folder, not a script");
  EXPECT_EQ(errorOf((dir / "missing").string()), (dir / "missing").string() + ": cannot read the script");

  const std::string longLine = write("long.vscript", "frames 1\n" + std::string(4096, ' ') + "\nframes 1 " +
                                                         std::string(4091, ' ') + "\n");
  EXPECT_EQ(errorOf(longLine), longLine + ":3: the line is longer than 4096 characters");
  fs::remove_all(dir);
}

// Turns a click into something a script can see: the text goes from "idle" to "clicked". It needs
// a Text on the same object.
struct ToggleOnClick : Component, IPointerClickHandler {
  void OnPointerClick(PointerEventData&) override { GetComponent<Text>()->SetText("clicked"); }
};

class ScriptRunTest : public ::testing::Test {
 protected:
  ScriptRunTest() : engine(Options()) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* b = GameObject::Create("Button", canvas);
    b->transform()->SetSizeDelta({100, 50});  // centred on the 200 x 200 screen
    b->AddComponent<Image>();
    b->AddComponent<Text>()->SetText("idle");
    b->AddComponent<ToggleOnClick>();
    GameObject::Create("Hidden", canvas)->SetActive(false);
  }
  static EngineOptions Options() {
    EngineOptions o = EngineOptions::Headless(200, 200);
    // With a fixed step the clock depends on the number of frames alone, which lets a test predict
    // the time.
    o.fixedDt = 0.1f;
    return o;
  }
  int Run(const std::string& script) {
    engine.SetDriver(std::make_unique<ScriptRunner>(ScriptRunner::FromText(script, "t")));
    return engine.Run();
  }
  Engine engine;
};

TEST_F(ScriptRunTest, TapsAtPathsAndPointsAndExpectationsPass) {
  // The button covers x 50 to 150 and y 75 to 125, so the tap at 20 20 misses it and the text must
  // still be "idle". The same object answers to @Button and @Canvas/Button: the canvas may be left
  // out of a path.
  EXPECT_EQ(Run("expect-text @Button \"idle\"\ntap 20 20\nexpect-text @Canvas/Button \"idle\"\n"
                "tap @Button\nexpect-text @Button \"clicked\"\nexpect-active @Button\nexpect-inactive @Hidden\n"
                "expect-interactable @Button\nexpect-not-interactable @Hidden\nseconds 1\n"),
            0);
  // About six frames of 0.1 s for the other steps and 1 s of waiting give 1.6 s; the tolerance
  // leaves room for one frame more or less.
  EXPECT_NEAR(Time::unscaledTime(), 0.1f * 6 + 1.0f, 0.11f);
}

TEST_F(ScriptRunTest, AFailedExpectationEndsTheRunWithStatusOne) {
  auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromText("frames 2\nexpect-text @Button \"other\"\nframes 100\n", "t"));
  ScriptRunner* r = runner.get();
  engine.SetDriver(std::move(runner));
  EXPECT_EQ(engine.Run(), 1);
  EXPECT_EQ(r->failure(), "t:2: expected @Button to show \"other\", it shows \"idle\"");
  // The 100 frames after the failed line are not played.
  EXPECT_LT(Time::frameCount(), 10);
}

// A missing object is a failure of the run with status 1, not an exception to the caller.
TEST_F(ScriptRunTest, UnknownObjectsFail) { EXPECT_EQ(Run("tap @Nowhere\n"), 1); }

TEST_F(ScriptRunTest, DumpListsActiveObjectsWithScreenRectanglesAndTexts) {
  EXPECT_EQ(Run("frames 1\n"), 0);
  std::ostringstream out;
  ScriptRunner::Dump(engine.scene(), out);
  // The rectangle is x, y, width, height: (200 - 100) / 2 = 50 and (200 - 50) / 2 = 75. "Hidden"
  // is inactive and has no line, and the canvas, without a Text, has no text entry.
  EXPECT_EQ(out.str(), "Canvas  rect=(0,0,200,200)\nCanvas/Button  rect=(50,75,100,50)  text=\"idle\"\n");
}

// A screenshot that cannot be written fails the run at its line, in the middle or at the end.
TEST_F(ScriptRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  // No folder can be made under /proc, whatever the user's rights, so the write is sure to fail.
  auto runner = std::make_unique<ScriptRunner>(
      ScriptRunner::FromText("frames 1\nscreenshot /proc/vorn-none/a.png\nframes 5\n", "t"));
  ScriptRunner* r = runner.get();
  engine.SetDriver(std::move(runner));
  EXPECT_EQ(engine.Run(), 1);
  EXPECT_EQ(r->failure(), "t:2: cannot write the screenshot /proc/vorn-none/a.png");
}

TEST_F(ScriptRunTest, AScreenshotThatCannotBeWrittenFailsAlsoAsTheLastStep) {
  // No step follows that could notice the failure, so the run must not end with 0 before the
  // result of the write is known.
  auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromText("screenshot /proc/vorn-none/b.png\n", "t"));
  ScriptRunner* r = runner.get();
  engine.SetDriver(std::move(runner));
  EXPECT_EQ(engine.Run(), 1);
  EXPECT_EQ(r->failure(), "t:1: cannot write the screenshot /proc/vorn-none/b.png");
}

// A dump and a screenshot go into folders that do not exist yet.
TEST_F(ScriptRunTest, DumpsAndScreenshotsMakeTheirFolders) {
  const std::string dir = ::testing::TempDir() + "vorn_script_out/";
  // Leftovers of an earlier run would hide whether the folders are really made.
  std::filesystem::remove_all(dir);
  EXPECT_EQ(Run("frames 1\ndump " + dir + "a/tree.txt\nscreenshot " + dir + "b/shot.png\n"), 0);
  std::ifstream tree(dir + "a/tree.txt");
  std::string first;
  std::getline(tree, first);
  EXPECT_EQ(first, "Canvas  rect=(0,0,200,200)");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir + "b/shot.png"));
}

}  // namespace

// "**" stands for any depth below the object before it; of several matches only one may be active.
class ScriptAnyDepthTest : public ::testing::Test {
 protected:
  ScriptAnyDepthTest() : engine(EngineOptions::Headless(200, 200)) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    menu = GameObject::Create("Menu", canvas);
    GameObject* column = GameObject::Create("Column", menu);
    deep = GameObject::Create("Start", GameObject::Create("Row", column));
    direct = GameObject::Create("Back", menu);
    // A second "Start" in another window, hidden: it does not count against the menu's one.
    GameObject* other = GameObject::Create("Other", canvas);
    // This object stays active itself; only its parent is switched off below. Whether a match
    // counts as active therefore depends on the objects above it too.
    hiddenTwin = GameObject::Create("Start", other);
    other->SetActive(false);
  }
  GameObject* Find(const std::string& path, std::string* ambiguity = nullptr) {
    std::string why;
    // A null result has two causes, no match or several active ones; the reason tells them apart.
    GameObject* g = ScriptRunner::FindObject(engine.scene(), path, why);
    if (ambiguity) *ambiguity = why;
    return g;
  }
  Engine engine;
  GameObject *menu = nullptr, *deep = nullptr, *direct = nullptr, *hiddenTwin = nullptr;
};

TEST_F(ScriptAnyDepthTest, MatchesAtAnyDepthIncludingNoneFromACanvasOrTheRoot) {
  EXPECT_EQ(Find("Menu/**/Start"), deep);
  EXPECT_EQ(Find("Canvas/Menu/**/Start"), deep);
  EXPECT_EQ(Find("Menu/**/Back"), direct) << "no level between";
  EXPECT_EQ(Find("**/Row/Start"), deep);
  EXPECT_EQ(Find("Other/**/Start"), hiddenTwin) << "an inactive match serves when it is the only one";
  EXPECT_EQ(Find("Menu/**/Nothing"), nullptr);
  // "Other" exists, but beside the menu and not under it.
  EXPECT_EQ(Find("Menu/**/Other"), nullptr) << "only below the object before it";
}

TEST_F(ScriptAnyDepthTest, TwoActiveMatchesFailTheStepNamingBoth) {
  // Now Menu/Column/Row/Start and Menu/Back/Start are both active, at different depths; neither
  // the nearer nor the first is preferred.
  GameObject::Create("Start", direct);
  std::string why;
  EXPECT_EQ(Find("Menu/**/Start", &why), nullptr);
  EXPECT_NE(why.find("Canvas/Menu/Column/Row/Start"), std::string::npos) << why;
  EXPECT_NE(why.find("Canvas/Menu/Back/Start"), std::string::npos) << why;
  auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromText("frames 1\ntap @Menu/**/Start\n", "t"));
  ScriptRunner* r = runner.get();
  engine.SetDriver(std::move(runner));
  EXPECT_EQ(engine.Run(), 1);
  // rfind from position 0 tests for a beginning only, so the order in which the two paths are
  // named stays open.
  EXPECT_EQ(r->failure().rfind("t:2: @Menu/**/Start matches more than one active object: ", 0), 0u) << r->failure();
  // Hidden, the second one no longer counts.
  direct->SetActive(false);
  EXPECT_EQ(Find("Menu/**/Start"), deep);
}
