// DemoVideoHelper and HandController: screenshot and frame file names from a fixed clock, the recording's
// folder, speed and frame-rate estimate, the logo fader counted in frames, the hand's mirror, tint and
// pose, and keys that do nothing outside the development environment.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "SceneFixture.h"
#include "log/LogCapture.h"
#include "platform/app/Screen.h"
#include "platform/app/ScreenCapture.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Sprite.h"
#include "toolkit/demo/DemoVideoHelper.h"
#include "toolkit/demo/HandController.h"

namespace fs = std::filesystem;

namespace {

// Feeds key and mouse events to a DemoVideoHelper and its HandController, then checks file names,
// log lines, time scale, logo and hand. The constructor wires both components under an inactive
// root and activates it last, so they start with their settings in place. Key and QuietFrames pair
// one input frame with each scene frame. Pictures asked for in those frames reach the disk only
// when a test calls WriteCaptures. Files go to a folder that the constructor makes and the
// destructor removes.
class DemoVideoHelperTest : public SceneFixture {
 protected:
  DemoVideoHelperTest() {
    Input::Reset();
    // Process id and test name keep parallel runs apart; the removal below clears what an earlier
    // run with the same id may have left.
    dir = fs::temp_directory_path() / ("vorn-demo-test-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The names with Phone1920 in the F3 test depend on this size.
    Screen::SetSize(1080, 1920);

    GameObject* root = GameObject::Create("Demo");
    root->SetActive(false);
    GameObject* handObject = GameObject::Create("Hand", root);
    handImage = handObject->AddComponent<Image>();
    hand = handObject->AddComponent<HandController>();
    hand->HandUpSprite = &up;
    hand->HandDownSprite = &down;
    logo = GameObject::Create("FullScreenLogo", root);
    fader = GameObject::Create("BlackFader", logo)->AddComponent<RawImage>();
    logo->SetActive(false);
    tool = root->AddComponent<DemoVideoHelper>();
    tool->Hand = hand;
    tool->FullScreenLogo = logo;
    tool->FullScreenLogoBlackFader = fader;
    tool->SavePath = dir.string();
    tool->DevelopmentEnvironment = true;
    // The lambda reads the clock member at each call, so a test can set clock after construction
    // and the next name follows it.
    tool->Now = [this] { return clock; };
    root->SetActive(true);
    Frame();
  }
  ~DemoVideoHelperTest() override {
    // Time scale and input are static and outlive the fixture; a recording still running at the
    // end would slow down the next test.
    Time::SetTimeScale(1);
    Input::Reset();
    fs::remove_all(dir);
  }

  // One frame with the key going down at its start, then one with it going up.
  void Key(int code) {
    // A toggle acts in the first of the two frames, and the second already counts towards whatever
    // it started. The frame counts in the tests include both.
    Input::BeginFrame();
    Input::FeedKey(code, true);
    Frame();
    Input::BeginFrame();
    Input::FeedKey(code, false);
    Frame();
  }
  void QuietFrames(int n) {
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame();
      Frame();
    }
  }
  // What the frame loop does after drawing: the asked pictures are written.
  void WriteCaptures() {
    // A blank 4 x 4 surface is enough, since the tests look only at whether files exist. It is
    // owned here and freed after the write.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ScreenCapture::WritePending(s);
    SDL_FreeSurface(s);
  }

  fs::path dir;
  // The fields become the recording folder's name padded with zeros: 7, 8, 9 give 070809.
  DateTime clock{2021, 5, 6, 7, 8, 9, 0};
  // Both sprites have the same size and no texture; the hand test tells them apart by address.
  Sprite up{nullptr, {100, 140}};
  Sprite down{nullptr, {100, 140}};
  Image* handImage = nullptr;
  HandController* hand = nullptr;
  GameObject* logo = nullptr;
  RawImage* fader = nullptr;
  DemoVideoHelper* tool = nullptr;
};

TEST_F(DemoVideoHelperTest, ScreenshotNamesFollowTheScreenFormat) {
  clock = {2024, 1, 2, 14, 3, 27, 0};
  struct Case {
    int w, h;
    const char* name;
  };
  // Orientation counts: 1080 x 1920 has a name of its own, while the same sides turned to 1920 x
  // 1080 fall back to Other.
  for (const Case& c : {Case{1080, 1920, "Prefix_Phone1920_140327.png"}, Case{720, 1280, "Prefix_Other_140327.png"},
                        Case{1920, 1080, "Prefix_Other_140327.png"}, Case{2048, 2732, "Prefix_iPad-12.9_140327.png"},
                        Case{800, 1024, "Prefix_Tablet-07_140327.png"}}) {
    Screen::SetSize(c.w, c.h);
    EXPECT_EQ(tool->GetScreenshotFilename(), c.name) << c.w << " x " << c.h;
  }
  // Width and height share one integer: 1242 * 100000 + 2688 = 124202688. Sizes stay distinct
  // while the height is below 100000.
  EXPECT_EQ(DemoVideoHelper::GetDicKey(1242, 2688), 124202688);
}

TEST_F(DemoVideoHelperTest, F3WritesOneScreenshotAndSaysSo) {
  clock = {2024, 1, 2, 14, 3, 27, 0};
  ScopedLogCapture log;
  Key(KeyCode::F3);
  WriteCaptures();
  EXPECT_TRUE(fs::exists(dir / "Prefix_Phone1920_140327.png"));
  EXPECT_EQ(log.Messages().back(), "Prefix_Phone1920_140327.png saved.");
}

TEST_F(DemoVideoHelperTest, AScreenshotThatCannotBeWrittenIsAnError) {
  // A file where the folder should be: no picture can be written below it.
  std::ofstream(dir / "blocker") << "not a folder";
  tool->SavePath = (dir / "blocker").string();
  ScopedLogCapture log;
  Key(KeyCode::F3);
  WriteCaptures();
  // The clock stands still, so asking for the name again gives the one F3 used.
  const std::string expected = "Can't save screencapture: " + (dir / "blocker" / tool->GetScreenshotFilename()).string();
  bool found = false;
  // The whole log is searched, because the error's place among other messages is not part of the
  // check.
  for (const LogEntry& e : log.Entries()) found |= e.Level == LogLevel::Error && e.Message == expected;
  EXPECT_TRUE(found) << expected;
}

TEST_F(DemoVideoHelperTest, RecordingWritesNumberedFramesSlowedDownAndStopsAtFullSpeed) {
  ScopedLogCapture log;
  // The two halves of Key are written out here so that WriteCaptures can run between them, right
  // after the first recorded frame.
  Input::BeginFrame();
  Input::FeedKey(KeyCode::F2, true);
  Frame();  // recording starts and takes frame 0
  WriteCaptures();
  EXPECT_TRUE(tool->IsRecording());
  EXPECT_EQ(tool->VideoRecordingFolder(), "20210506_070809");
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  const fs::path folder = dir / "20210506_070809";
  EXPECT_EQ(log.Messages()[0], "Video recording STARTED. Folder: " + folder.string());
  Input::BeginFrame();
  Input::FeedKey(KeyCode::F2, false);
  Frame();
  // Frame 0 came with F2 down, frame 1 with F2 up, and this is frame 2. So 00002 is the newest
  // file, and VideoFrame, which counts the frames taken, is 3.
  QuietFrames(1);
  WriteCaptures();
  // The third frame of the recording.
  EXPECT_TRUE(fs::exists(folder / "Prefix_00002.png"));
  EXPECT_FALSE(fs::exists(folder / "Prefix_00003.png"));
  EXPECT_FLOAT_EQ(tool->VideoFrame, 3);

  // Three frames are done, so 27 more make 30. With 0.9^30 at about 0.042, the estimate checked
  // below is 200 / 0.958, or about 208.9.
  QuietFrames(27);  // frame 30 logs the estimate
  bool logged = false;
  // rfind with position 0 tests for a prefix; the estimate that follows it in the message is left
  // open.
  for (const std::string& m : log.Messages()) logged |= m.rfind("Video recording... Frame #30 VideoFPS: ", 0) == 0;
  EXPECT_TRUE(logged);
  // Real frames of 1/60 s at 0.3 speed are 200 frames per second of game time. The smoothed frame time
  // starts at 0 and has come 1 - 0.9^30 of the way after 30 frames, so the estimate is still above.
  EXPECT_NEAR(tool->VideoFps, 200 / (1 - std::pow(0.9, 30)), 0.5);

  Key(KeyCode::F2);
  EXPECT_FALSE(tool->IsRecording());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(log.Messages().back(), "Video recording STOPPED.");
  WriteCaptures();
  EXPECT_FALSE(fs::exists(folder / "Prefix_00031.png"));  // the frame of the second F2 is not recorded
}

TEST_F(DemoVideoHelperTest, AFolderThatCannotBeMadeLeavesRecordingOff) {
  // Neither "missing" nor "deeper" exists, and the helper is expected to give up rather than
  // create the parents.
  tool->SavePath = (dir / "missing" / "deeper").string();
  ScopedLogCapture log;
  Key(KeyCode::F2);
  EXPECT_FALSE(tool->IsRecording());
  // The slowdown belongs to a recording that really started, so a failed start must leave the
  // speed at 1.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  const fs::path folder = dir / "missing" / "deeper" / "20210506_070809";
  EXPECT_EQ(log.Messages().back(), "Can't start recording, because can't create dir: " + folder.string());
  EXPECT_FALSE(ScreenCapture::HasPending());
}

TEST_F(DemoVideoHelperTest, AMissingSavePathIsReportedAtStart) {
  ScopedLogCapture log;
  // This helper gets neither a hand nor a logo, so its start and first frame must work without
  // them.
  GameObject* other = GameObject::Create("Other");
  other->SetActive(false);
  auto* second = other->AddComponent<DemoVideoHelper>();
  second->SavePath = (dir / "nowhere").string();
  other->SetActive(true);
  Frame();
  const auto messages = log.Messages();
  // The help line comes first and the path error last. Both are indexed from the end, and the
  // assertion keeps size() - 2 from wrapping below zero.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2].rfind("DemoVideoHelper Started.  H = Toggle Hand on/off.", 0), 0u);
  EXPECT_EQ(messages.back(), "DemoVideoHelper cannot find path: " + (dir / "nowhere").string());
}

TEST_F(DemoVideoHelperTest, LogoFaderStaysClearThenDarkensCountedInFrames) {
  Key(KeyCode::F10);  // the F10 frame counts as the first
  EXPECT_TRUE(logo->activeSelf());
  QuietFrames(109);  // 111 frames since F10
  EXPECT_FLOAT_EQ(fader->color().a, 0);
  // The fade takes about 56 frames, from 111 to 167, so 28 frames into it alpha is near 0.5. The
  // tolerance of 0.02 is just over one frame's step, 1/56.
  QuietFrames(28);  // 139: halfway
  EXPECT_NEAR(fader->color().a, 0.5f, 0.02f);
  QuietFrames(28);  // 167
  EXPECT_FLOAT_EQ(fader->color().a, 1);
  // The tool's own value may run past 1, so it has only a lower bound, while the colour must be
  // exactly 1.
  EXPECT_GE(tool->FullScreenLogoAlpha(), 1);
  Key(KeyCode::F10);
  EXPECT_FALSE(logo->activeSelf());
  EXPECT_FLOAT_EQ(fader->color().a, 0);  // restarted
}

TEST_F(DemoVideoHelperTest, HandFollowsTheMouseAndItsKeys) {
  Input::BeginFrame();
  Input::FeedMouseButton(0, true, {300, 500});
  Frame();
  EXPECT_TRUE(hand->Down);
  EXPECT_EQ(handImage->sprite(), &down);
  // The hand's world position is the mouse's pixel position, with no conversion.
  EXPECT_FLOAT_EQ(hand->transform()->position().x, 300);
  EXPECT_FLOAT_EQ(hand->transform()->position().y, 500);
  Input::BeginFrame();
  Input::FeedMouseButton(0, false, {300, 500});
  Frame();
  EXPECT_EQ(handImage->sprite(), &up);

  Key(KeyCode::H);
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  // The second H must bring the hand back while its object is inactive, so the toggle cannot
  // depend on the hand being active.
  Key(KeyCode::H);
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  // With the key disallowed the hand keeps its present state, here visible; it is not hidden.
  tool->AllowKeyH = false;
  Key(KeyCode::H);
  EXPECT_TRUE(hand->gameObject()->activeSelf());
}

TEST_F(DemoVideoHelperTest, RightHandIsMirroredWithItsTintUntilAlphaChanges) {
  // Three different values show what happens to each axis: x changes sign, y stays and z becomes
  // 0.
  hand->SetScale({2, 3, 4});
  hand->ColorRight = {0.5f, 0.25f, 1, 0.8f};
  hand->Alpha = 0.4f;
  QuietFrames(1);
  EXPECT_FLOAT_EQ(handImage->color().a, 0.4f);
  Key(KeyCode::R);
  EXPECT_TRUE(hand->Right);
  const Vector3 s = hand->transform()->localScale();
  EXPECT_FLOAT_EQ(s.x, -2);
  EXPECT_FLOAT_EQ(s.y, 3);
  EXPECT_FLOAT_EQ(s.z, 0);
  // The right hand's full tint, its own alpha included, until Alpha changes by enough.
  EXPECT_FLOAT_EQ(handImage->color().r, 0.5f);
  EXPECT_FLOAT_EQ(handImage->color().a, 0.8f);
  // Alpha is compared with its own earlier value, not with the colour shown: 0.4 against 0.8
  // changes nothing, and neither does a step of half the threshold. The move to 0.6 does.
  hand->Alpha = 0.4f + HandController::ALPHA_THRESHOLD / 2;
  QuietFrames(1);
  EXPECT_FLOAT_EQ(handImage->color().a, 0.8f);
  hand->Alpha = 0.6f;
  QuietFrames(1);
  EXPECT_FLOAT_EQ(handImage->color().a, 0.6f);
  // Switching back restores 2 and 4, so the set scale must be kept apart from the transform, whose
  // z of 0 no longer holds it.
  Key(KeyCode::R);
  EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 2);
  EXPECT_FLOAT_EQ(hand->transform()->localScale().z, 4);
}

TEST_F(DemoVideoHelperTest, NoKeyDoesAnythingOutsideTheDevelopmentEnvironment) {
  // The flag is cleared after start-up, so it has to be read when keys are handled. Each key below
  // has an effect in the tests above, where the flag is on.
  tool->DevelopmentEnvironment = false;
  for (int key : {KeyCode::F2, KeyCode::F3, KeyCode::F10, KeyCode::H, KeyCode::R}) Key(key);
  EXPECT_FALSE(tool->IsRecording());
  EXPECT_FALSE(ScreenCapture::HasPending());
  EXPECT_FALSE(logo->activeSelf());
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_FALSE(hand->Right);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
