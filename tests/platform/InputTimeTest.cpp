// Input edges, touches as the primary mouse button, time scaling and the frame loop's event order.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/NativeShare.h"
#include "platform/app/Screen.h"
#include "platform/app/ScreenCapture.h"
#include "platform/input/GuiEvent.h"
#include "platform/input/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Resources.h"

namespace {

TEST(InputTest, KeyAndButtonEdgesLastOneFrame) {
  Input::Reset();
  Input::FeedKey(KeyCode::Escape, true);
  Input::FeedMouseButton(0, true, {10, 20});
  EXPECT_TRUE(Input::GetKeyDown(27));
  EXPECT_TRUE(Input::GetKey(27));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(27));
  EXPECT_TRUE(Input::GetKey(27));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::FeedKey(KeyCode::Escape, false);
  Input::FeedMouseButton(0, false, {10, 20});
  EXPECT_TRUE(Input::GetKeyUp(27));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(27));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Menu));
  EXPECT_FALSE(Input::GetKey(-1));
  EXPECT_FALSE(Input::GetKey(100000));
}

TEST(InputTest, ASingleTouchDrivesThePrimaryButtonAndTouchesCarryTheirMovement) {
  Input::Reset();
  Input::FeedTouch(1, TouchPhase::Began, {100, 100});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::FeedTouch(2, TouchPhase::Began, {300, 100});  // the second finger is no mouse
  EXPECT_EQ(Input::touchCount(), 2);
  Input::BeginFrame();
  Input::FeedTouch(1, TouchPhase::Moved, {90, 100});
  Input::FeedTouch(2, TouchPhase::Moved, {320, 100});
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(-10, 0));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::mousePosition(), Vector2(90, 100));
  Input::FeedTouch(2, TouchPhase::Ended, {320, 100});
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::FeedTouch(1, TouchPhase::Ended, {90, 100});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 2);  // ended touches are reported in their frame
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(TimeTest, ScaledTimeDeltaCapAndFrameCount) {
  Time::Reset();
  Time::Advance(0.1f);
  Time::SetTimeScale(0.5f);
  Time::Advance(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::time(), 0.15f);
  Time::SetTimeScale(1);
  Time::Advance(2.0f);  // a long stall counts as at most a third of a second of game time
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3);
  EXPECT_EQ(Time::frameCount(), 3);
  Time::Reset();
}

struct GuiProbe : Component {
  std::vector<GuiEventType> types;
  std::vector<Vector2> positions;
  int pressedInUpdate = 0;
  void OnGUI(const GuiEvent& e) override {
    types.push_back(e.type);
    positions.push_back(e.mousePosition);
  }
  void Update() override { pressedInUpdate += Input::GetMouseButtonDown(0); }
};

struct TapDriver : FrameDriver {
  int frame = 0;
  bool BeginFrame(Engine&, std::vector<InputEvent>& ev) override {
    if (frame == 1) {
      InputEvent d;
      d.type = InputEventType::TouchBegin;
      d.position = {10, 900};
      ev.push_back(d);
      d.type = InputEventType::TouchEnd;
      ev.push_back(d);
    }
    return ++frame < 4;
  }
  void EndFrame(Engine&) override {}
  int exitCode() const override { return 0; }
};

TEST(FrameLoopTest, EventsReachTheGuiHookInOrderBeforeUpdateWithTopLeftPositions) {
  Engine engine(EngineOptions::Headless(100, 1000));
  GuiProbe* probe = GameObject::Create("P")->AddComponent<GuiProbe>();
  engine.SetDriver(std::make_unique<TapDriver>());
  EXPECT_EQ(engine.Run(), 0);
  EXPECT_EQ(probe->types, (std::vector<GuiEventType>{GuiEventType::MouseDown, GuiEventType::MouseUp}));
  EXPECT_EQ(probe->positions[0], Vector2(10, 100));
  EXPECT_EQ(probe->pressedInUpdate, 1);
  EXPECT_EQ(Time::frameCount(), 4);
}

// An image that counts how often the renderer takes it into a frame.
class CountedImage : public Image {
 public:
  Texture* mainTexture() const override {
    ++draws;
    return Image::mainTexture();
  }
  mutable int draws = 0;
};

// The render interval thins out drawing (the per-frame hooks still run every frame); the first frame
// (nothing shown yet) and a capture asked for draw the frame they fall on whatever the interval. The
// image changes every frame: an unchanged scene is not built at all.
TEST(FrameLoopTest, DrawsOnlyEveryNthFrameUnlessACaptureIsPending) {
  Engine engine(EngineOptions::Headless(64, 64));
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  CountedImage* image = GameObject::Create("Image", canvas)->AddComponent<CountedImage>();
  Application::SetRenderFrameInterval(3);
  const int first = Time::frameCount();
  for (int i = 0; i < 12; ++i) {
    image->SetColor({1, 1, 1, (i + 1) / 16.0f});
    engine.Frame();
  }
  int expected = 0;
  for (int f = first + 1; f <= first + 12; ++f) expected += f % 3 == 0 || f == first + 1;
  EXPECT_EQ(image->draws, expected);
  EXPECT_EQ(expected, 5);
  // A frame the interval skips is drawn when a screenshot is pending.
  while ((Time::frameCount() + 1) % 3 == 0) engine.Frame();
  const int before = image->draws;
  ScreenCapture::CaptureScreenshot(::testing::TempDir() + "interval.png");
  engine.Frame();
  EXPECT_EQ(image->draws, before + 1);
  Application::SetRenderFrameInterval(1);
}

// A capture is written at the end of its frame, as PNG or (by its ending) JPEG, and reported; one that
// cannot be written is reported as failed.
TEST(FrameLoopTest, CapturesAreWrittenAsPngOrJpegAndReported) {
  Engine engine(EngineOptions::Headless(32, 24));
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject::Create("Image", canvas)->AddComponent<Image>();
  const std::string dir = ::testing::TempDir() + "vorn_capture/";
  std::vector<std::pair<std::string, bool>> reported;
  ScreenCapture::OnCaptured().AddListener([&](const std::string& path, bool ok) { reported.push_back({path, ok}); });
  ScreenCapture::CaptureScreenshot(dir + "a.png");
  ScreenCapture::CaptureScreenshot(dir + "b.JPG");
  ScreenCapture::CaptureScreenshot("/proc/vorn-not-writable/c.png");
  engine.Frame();
  ScreenCapture::OnCaptured().RemoveAllListeners();
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_TRUE(reported[0].second);
  EXPECT_TRUE(reported[1].second);
  EXPECT_FALSE(reported[2].second);
  auto head = [](const std::string& path) {
    std::string bytes(4, '\0');
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      bytes.resize(std::fread(bytes.data(), 1, 4, f));
      std::fclose(f);
    }
    return bytes;
  };
  EXPECT_EQ(head(dir + "a.png").substr(1, 3), "PNG");
  EXPECT_EQ(head(dir + "b.JPG").substr(0, 2), "\xFF\xD8");
  EXPECT_FALSE(ScreenCapture::HasPending());
}

// Pictures are rasterised for the canvas on screen, not for a hidden one that was never laid out; at
// once for the first frame, and after a resize only once the new size has held for a few frames.
TEST(FrameLoopTest, RasterScaleFollowsTheFirstShownCanvas) {
  Engine engine(EngineOptions::Headless(540, 960));
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Canvas>();
  GameObject* shown = GameObject::Create("Shown");
  shown->AddComponent<Canvas>();
  shown->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
  engine.Frame();
  EXPECT_FLOAT_EQ(Resources::rasterScale(), 0.5f);
  Screen::SetSize(1080, 1920);  // as a resize event does
  int frames = 0;
  while (Resources::rasterScale() != 1.0f && frames < 100) {
    engine.Frame();
    ++frames;
  }
  EXPECT_FLOAT_EQ(Resources::rasterScale(), 1.0f);
  EXPECT_GT(frames, 2);
  EXPECT_LT(frames, 30);
  Resources::SetRasterScale(1);
}

// The desktop's share: the text goes to the clipboard and the picture is opened by its file address.
TEST(ApplicationTest, SharingCopiesTheTextAndOpensThePicture) {
  Application::SetHeadless(true);
  const std::string dir = ::testing::TempDir() + "vorn share/";
  std::filesystem::create_directories(dir);
  { std::ofstream(dir + "shot 1.jpg") << "x"; }
  EXPECT_TRUE(NativeShare::Share("Share", "Subject", "Body text", dir + "shot 1.jpg"));
  EXPECT_EQ(Application::GetClipboardText(), "Subject\nBody text");
  const std::string url = Application::lastOpenedURL();
  EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
  EXPECT_NE(url.find("vorn%20share/shot%201.jpg"), std::string::npos) << url;
  EXPECT_FALSE(NativeShare::Share("Share", "", "t", dir + "missing.jpg"));
}

TEST(ApplicationTest, OnlyPlainAddressesAreOpenedAndHeadlessRunsOnlyRecordThem) {
  Application::SetHeadless(true);
  EXPECT_TRUE(Application::OpenURL("https://example.org/a b"));
  EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/a b");
  EXPECT_FALSE(Application::OpenURL("--help"));
  EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
  EXPECT_TRUE(Application::OpenURL("mailto:someone@example.org?subject=Hi"));
  Application::SetRenderFrameInterval(0);
  EXPECT_EQ(Application::renderFrameInterval(), 1);
  Application::SetClipboardText("copied");
  EXPECT_EQ(Application::GetClipboardText(), "copied");
}

// The version comes from the project line of the build, so a release bump needs one edit.
TEST(ApplicationTest, TheVersionIsTheProjectsVersion) {
  std::ifstream in(std::string(VORN_TEST_DATA) + "/../../CMakeLists.txt");
  std::string line, projectVersion;
  const std::string key = "project(Vorn VERSION ";
  while (projectVersion.empty() && std::getline(in, line))
    if (line.rfind(key, 0) == 0) projectVersion = line.substr(key.size(), line.find(' ', key.size()) - key.size());
  ASSERT_FALSE(projectVersion.empty());
  EXPECT_EQ(Application::version(), projectVersion);
}

}  // namespace
