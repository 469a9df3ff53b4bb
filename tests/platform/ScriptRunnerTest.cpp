// Scripted runs: parsing (every step, comments, errors with line numbers) and running against a scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptTestSupport.h"
#include "platform/app/Engine.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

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
  ASSERT_EQ(s.size(), 22u);
  EXPECT_EQ(s[2].a.pixel, Vector2(10, 20));
  EXPECT_EQ(s[3].a.path, "Panel/Button");
  EXPECT_EQ(s[4].a.path, "Main Menu/Button Start");
  EXPECT_EQ(s[7].frames, 10);
  EXPECT_EQ(s[8].frames, 5);
  EXPECT_EQ(s[9].number2, 150);
  EXPECT_EQ(s[11].frames, 27);
  EXPECT_EQ(s[12].frames, 319);
  EXPECT_EQ(s[18].text, "He said \"hi\"");
}

TEST(ScriptParseTest, MalformedLinesNameTheirLine) {
  ExpectEachLineRefusedWithItsLine({"jump 1 2", "tap 10", "frames -1", "frames 1.5", "key home",
                                    "expect-text @A unquoted", "expect-active A", "drag 1 2 3 4 0", "pinch 1 2 0 5",
                                    "tap 1 2 3", "expect-text @A \"open"});
}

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
  EXPECT_EQ(Run("expect-text @Button \"idle\"\ntap 20 20\nexpect-text @Canvas/Button \"idle\"\n"
                "tap @Button\nexpect-text @Button \"clicked\"\nexpect-active @Button\nexpect-inactive @Hidden\n"
                "expect-interactable @Button\nexpect-not-interactable @Hidden\nseconds 1\n"),
            0);
  EXPECT_NEAR(Time::unscaledTime(), 0.1f * 6 + 1.0f, 0.11f);
}

TEST_F(ScriptRunTest, AFailedExpectationEndsTheRunWithStatusOne) {
  auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromText("frames 2\nexpect-text @Button \"other\"\nframes 100\n", "t"));
  ScriptRunner* r = runner.get();
  engine.SetDriver(std::move(runner));
  EXPECT_EQ(engine.Run(), 1);
  EXPECT_EQ(r->failure(), "t:2: expected @Button to show \"other\", it shows \"idle\"");
  EXPECT_LT(Time::frameCount(), 10);
}

TEST_F(ScriptRunTest, UnknownObjectsFail) { EXPECT_EQ(Run("tap @Nowhere\n"), 1); }

TEST_F(ScriptRunTest, DumpListsActiveObjectsWithScreenRectanglesAndTexts) {
  EXPECT_EQ(Run("frames 1\n"), 0);
  std::ostringstream out;
  ScriptRunner::Dump(engine.scene(), out);
  EXPECT_EQ(out.str(), "Canvas  rect=(0,0,200,200)\nCanvas/Button  rect=(50,75,100,50)  text=\"idle\"\n");
}

// A screenshot that cannot be written fails the run at its line, in the middle or at the end.
TEST_F(ScriptRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  auto runner = std::make_unique<ScriptRunner>(
      ScriptRunner::FromText("frames 1\nscreenshot /proc/vorn-none/a.png\nframes 5\n", "t"));
  ScriptRunner* r = runner.get();
  engine.SetDriver(std::move(runner));
  EXPECT_EQ(engine.Run(), 1);
  EXPECT_EQ(r->failure(), "t:2: cannot write the screenshot /proc/vorn-none/a.png");
}

TEST_F(ScriptRunTest, AScreenshotThatCannotBeWrittenFailsAlsoAsTheLastStep) {
  auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromText("screenshot /proc/vorn-none/b.png\n", "t"));
  ScriptRunner* r = runner.get();
  engine.SetDriver(std::move(runner));
  EXPECT_EQ(engine.Run(), 1);
  EXPECT_EQ(r->failure(), "t:1: cannot write the screenshot /proc/vorn-none/b.png");
}

// A dump and a screenshot go into folders that do not exist yet.
TEST_F(ScriptRunTest, DumpsAndScreenshotsMakeTheirFolders) {
  const std::string dir = ::testing::TempDir() + "vorn_script_out/";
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
    hiddenTwin = GameObject::Create("Start", other);
    other->SetActive(false);
  }
  GameObject* Find(const std::string& path, std::string* ambiguity = nullptr) {
    std::string why;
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
  EXPECT_EQ(Find("Menu/**/Other"), nullptr) << "only below the object before it";
}

TEST_F(ScriptAnyDepthTest, TwoActiveMatchesFailTheStepNamingBoth) {
  GameObject::Create("Start", direct);
  std::string why;
  EXPECT_EQ(Find("Menu/**/Start", &why), nullptr);
  EXPECT_NE(why.find("Canvas/Menu/Column/Row/Start"), std::string::npos) << why;
  EXPECT_NE(why.find("Canvas/Menu/Back/Start"), std::string::npos) << why;
  auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromText("frames 1\ntap @Menu/**/Start\n", "t"));
  ScriptRunner* r = runner.get();
  engine.SetDriver(std::move(runner));
  EXPECT_EQ(engine.Run(), 1);
  EXPECT_EQ(r->failure().rfind("t:2: @Menu/**/Start matches more than one active object: ", 0), 0u) << r->failure();
  // Hidden, the second one no longer counts.
  direct->SetActive(false);
  EXPECT_EQ(Find("Menu/**/Start"), deep);
}
