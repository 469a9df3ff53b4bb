// Scripted runs: the opened addresses (expect-opened, the "opened:" lines that end a dump) and the
// steps a program adds on objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptTestSupport.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// Plays short scripts on a headless engine and checks the exit status together with the failure
// text. The addresses are opened through Application before a script is parsed or run, and they
// outlive any one runner, so the fixture empties them both before and after a test. An object step
// has to be registered before the text is parsed, since the parser refuses a name it does not
// know. From there the engine owns the runner as its driver and calls the step on the object its
// path finds.
class ScriptOpenedTest : public ::testing::Test {
 protected:
  ScriptOpenedTest() : engine(EngineOptions::Headless(200, 200)) {
    Application::ForgetOpenedURLs();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject::Create("Panel", canvas)->AddComponent<Image>();
    // An empty answer means success; any other text fails the run and ends up behind the step's
    // own words in the message.
    ScriptRunner::AddObjectStep("rename", [](GameObject& target) -> std::string {
      if (target.GetName() == "Renamed") return "renamed already";
      target.SetName("Renamed");
      return {};
    });
  }
  ~ScriptOpenedTest() override {
    ScriptRunner::RemoveObjectStep("rename");
    Application::ForgetOpenedURLs();
  }
  int Run(const std::string& script) {
    auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromText(script, "t"));
    // Taken before the move empties the unique_ptr: the engine owns the runner afterwards, and the
    // tests still read failure() from it after the run.
    runner_ = runner.get();
    engine.SetDriver(std::move(runner));
    return engine.Run();
  }
  Engine engine;
  ScriptRunner* runner_ = nullptr;
};

TEST_F(ScriptOpenedTest, ExpectOpenedMatchesWholeAddressesOrPatternsWithStars) {
  Application::OpenURL("https://vorn.example.org/store/android");
  Application::OpenURL("mailto:help@vorn.example.org?subject=Vorn&body=Hi");
  const struct {
    const char* pattern;
    bool opened;
  } cases[] = {
      {"https://vorn.example.org/store/android", true},
      {"https://vorn.example.org/store", false},          // a beginning alone is not the address
      {"https://vorn.example.org/store/android/", false},
      {"https://vorn.example.org/*", true},
      {"*android", true},
      {"mailto:*?subject=Vorn&body=*", true},
      {"mailto:*?subject=Other*", false},
      {"*", true},
      {"https://*/ios", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptRunner::WasOpened(c.pattern), c.opened) << c.pattern;
  Application::ForgetOpenedURLs();
  // Even a lone star needs at least one address to match.
  EXPECT_FALSE(ScriptRunner::WasOpened("*"));
}

TEST_F(ScriptOpenedTest, AnAddressNotOpenedFailsTheStepAndNamesWhatWas) {
  Application::OpenURL("https://vorn.example.org/");
  EXPECT_EQ(
      Run("frames 1\nexpect-opened \"https://vorn.example.org/\"\nexpect-opened \"https://other.example.org/\"\n"), 1);
  EXPECT_EQ(runner_->failure(),
            "t:3: expected \"https://other.example.org/\" to have been opened (opened: \"https://vorn.example.org/\")");
}

TEST_F(ScriptOpenedTest, ADumpEndsWithOneLineForEveryAddressOpenedInOrder) {
  Application::OpenURL("https://vorn.example.org/a");
  Application::OpenURL("ftp://refused.example.org/");  // refused, so never opened
  Application::OpenURL("https://vorn.example.org/b");
  const auto file = std::filesystem::temp_directory_path() / "vorn-opened-dump.txt";
  EXPECT_EQ(Run("frames 1\ndump " + file.string() + "\n"), 0);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(file);
  const std::string dump = text.str();
  const std::string tail = "opened: https://vorn.example.org/a\nopened: https://vorn.example.org/b\n";
  // Checked first because the sizes are unsigned: with a shorter dump the subtraction below would
  // wrap round and substr would throw.
  ASSERT_GE(dump.size(), tail.size());
  EXPECT_EQ(dump.substr(dump.size() - tail.size()), tail) << dump;
  EXPECT_EQ(dump.find("refused"), std::string::npos);
}

TEST_F(ScriptOpenedTest, AnAddedStepRunsOnItsObjectAndItsAnswerFailsTheRun) {
  EXPECT_EQ(Run("rename @Canvas/Panel\nexpect-active @Canvas/Renamed\nrename @Canvas/Renamed\n"), 1);
  EXPECT_EQ(runner_->failure(), "t:3: rename @Canvas/Renamed: renamed already");
}

TEST_F(ScriptOpenedTest, AnAddedStepOnAMissingObjectFails) {
  // The parser accepts a path that leads nowhere; the object is looked up only when the step runs.
  EXPECT_EQ(Run("rename @Canvas/Nothing\n"), 1);
  EXPECT_EQ(runner_->failure(), "t:1: no object at @Canvas/Nothing");
}

TEST(ScriptOpenedParseTest, NewStepsParseAndMalformedOnesAreRefusedWithTheirLine) {
  ScriptRunner::AddObjectStep("poke", [](GameObject&) { return std::string(); });
  auto r = ScriptRunner::FromText("expect-opened \"https://a.example.org/*\"\npoke @A/B\n");
  ASSERT_EQ(r.steps().size(), 2u);
  EXPECT_EQ(r.steps()[0].kind, ScriptRunner::Kind::ExpectOpened);
  EXPECT_EQ(r.steps()[0].text, "https://a.example.org/*");
  EXPECT_EQ(r.steps()[1].kind, ScriptRunner::Kind::ObjectStep);
  EXPECT_EQ(r.steps()[1].a.path, "A/B");
  ExpectEachLineRefusedWithItsLine({"expect-opened", "expect-opened https://a.example.org/", "poke", "poke A/B",
                                    "poke @A @B", "unpoke @A"});
  // The very line that parsed above is refused once its step is gone. Removing it also keeps
  // "poke" from reaching later tests in the process.
  ScriptRunner::RemoveObjectStep("poke");
  ExpectEachLineRefusedWithItsLine({"poke @A"});
}

}  // namespace
