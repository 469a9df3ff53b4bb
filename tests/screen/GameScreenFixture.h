// GameScreenFixture: the program's real scene (GameScreenScene) in the headless engine, with a saved-game
// file of its own, short synthetic clips, and a frame driver that feeds presses, releases, touches, the
// wheel and keys frame by frame as a person would. Start-up runs when a test calls StartUp, so a test
// can first prepare the saved game or the options.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "audio/AudioTestScene.h"
#include "audio/SoundManager.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/FrameDriver.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "scene/GameScreenScene.h"
#include "screen/GameController.h"
#include "screen/ScreenTestSupport.h"
#include "screen/TokenController.h"
#include "shell/MainMenuController.h"
#include "shell/ProgramGlobal.h"
#include "shell/SettingsMenuController.h"
#include "toolkit/fps/FPSController.h"

// Events queued per frame; an empty queue gives quiet frames. The run never ends by itself.
// The ways of leaving the game screen, for tests that try each.
enum class LeaveWay { BannerTap, BackKey, MenuKey, SettingsButton, MainMenuButton };
inline const std::pair<LeaveWay, const char*> LEAVE_WAYS[] = {{LeaveWay::BannerTap, "banner tap"},
                                                            {LeaveWay::BackKey, "back key"},
                                                            {LeaveWay::MenuKey, "menu key"},
                                                            {LeaveWay::SettingsButton, "settings button"},
                                                            {LeaveWay::MainMenuButton, "main menu button"}};

class QueuedFrameEvents : public FrameDriver {
 public:
  std::deque<std::vector<InputEvent>> frames;

  bool BeginFrame(Engine&, std::vector<InputEvent>& events) override {
    if (!frames.empty()) {
      events.insert(events.end(), frames.front().begin(), frames.front().end());
      frames.pop_front();
    }
    return true;
  }
  void EndFrame(Engine&) override {}
  int exitCode() const override { return 0; }
};

class GameScreenFixture : public ::testing::Test {
 protected:
  static constexpr float DT = 1.0f / 60;
  // The refused-move clip is louder than the others (0.1), so the mix tells it apart.
  static constexpr float ERROR_LEVEL = 0.3f;

  GameScreenFixture() : engine(Options(DataDir())) {
    std::filesystem::create_directories(DataDir());
    GameController::lastGameFullFileName = SavePath();
    auto d = std::make_unique<QueuedFrameEvents>();
    driver = d.get();
    engine.SetDriver(std::move(d));
    GameScreenScene::Clips clips{AudioTestScene::Clip("button", 0.1f), AudioTestScene::Clip("started", 0.1f),
                                 AudioTestScene::Clip("placed", 0.1f), AudioTestScene::Clip("error", 0.1f, ERROR_LEVEL),
                                 AudioTestScene::Clip("won", 0.1f),    AudioTestScene::Clip("lost", 0.1f),
                                 AudioTestScene::Clip("tie", 0.1f),    {}};
    FPSController::ResetControllerCount();  // one scene per test: its governor is the first
    built = GameScreenScene::Build(clips);
    game = built.game;
    // Nothing here looks at pixels: frames are not drawn (the governor, which would set the rate,
    // only counts votes).
    built.fps->SetEnabled(false);
    Application::SetRenderFrameInterval(1 << 20);
    // A fresh tournament unless a test says otherwise: player 1 starts against "Novice", no clock,
    // taps place at once.
    VornGameState::StartPlayer = 1;
    VornGameState::StartPlayerMode = StartPlayerModes::Player1;
    VornGameState::SafeMove = false;
    VornGameState::GameTimeLimit = 0;
    VornGameState::SwapSides = false;
    VornGameState::SkinIndex = 0;
  }
  ~GameScreenFixture() override {
    Application::SetRenderFrameInterval(1);
    VornGameState::StartPlayerMode = startPlayerMode;
    if (game && game->AI) game->AI->Cancel();
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
    GameController::lastGameFullFileName.clear();
  }

  static std::string DataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    return (std::filesystem::temp_directory_path() / ("vorn-screen-" + std::to_string(::getpid()) + "-" + name))
        .string();
  }
  static std::string SavePath() { return DataDir() + "/LastGame.xml"; }
  static EngineOptions Options(const std::string& dataDir) {
    EngineOptions o;
    o.headless = true;
    o.fixedDt = DT;
    o.hasSeed = true;
    o.seed = 1;
    o.width = 540;
    o.height = 960;
    o.dataDir = dataDir;
    return o;
  }

  // Start-up as the program runs it: loads the saved game and shows the main menu (no frame yet).
  void StartUpOnTheMainMenu() { GameScreenScene::Start(built); }
  // Start-up, then on into the game screen as the main menu's continue button goes (the settings
  // screen below it), so leaving the game lands on the settings screen.
  void StartUp() {
    StartUpOnTheMainMenu();
    built.mainMenu->ButtonContinue_Clicked();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  void Seconds(float s) { Frames(static_cast<int>(s / DT + 0.5f)); }

  // Input, in screen pixels with the origin at the lower left.
  static InputEvent Event(InputEventType type, Vector2 p, int button = 0) {
    InputEvent e;
    e.type = type;
    e.position = p;
    e.button = button;
    return e;
  }
  void Queue(std::vector<InputEvent> frame) { driver->frames.push_back(std::move(frame)); }
  // A press in one frame and the release in the next, then the frames run.
  void Tap(Vector2 down, Vector2 up, int button = 0) {
    Queue({Event(InputEventType::MouseMove, down), Event(InputEventType::MouseDown, down, button)});
    Queue({Event(InputEventType::MouseMove, up), Event(InputEventType::MouseUp, up, button)});
    Frames(2);
  }
  void Tap(Vector2 p, int button = 0) { Tap(p, p, button); }
  void TapCell(Int2 cell, int button = 0) { Tap(CellOnScreen(cell), button); }
  // Two fingers side by side around a point, from one distance apart to another over some frames.
  void Pinch(Vector2 centre, float from, float to, int frames) {
    auto finger = [](InputEventType type, int id, Vector2 p) {
      InputEvent e = Event(type, p);
      e.fingerId = id;
      return e;
    };
    auto at = [&](float d, int side) { return centre + Vector2{side * d / 2, 0}; };
    Queue({finger(InputEventType::TouchBegin, 1, at(from, -1)), finger(InputEventType::TouchBegin, 2, at(from, 1))});
    for (int i = 1; i <= frames; ++i) {
      const float d = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
      Queue({finger(InputEventType::TouchMove, 1, at(d, -1)), finger(InputEventType::TouchMove, 2, at(d, 1))});
    }
    Queue({finger(InputEventType::TouchEnd, 1, at(to, -1)), finger(InputEventType::TouchEnd, 2, at(to, 1))});
    Frames(frames + 2);
  }
  void Wheel(Vector2 delta) {
    InputEvent e = Event(InputEventType::Wheel, {270, 480});
    e.delta = delta;
    Queue({e});
    Frames(1);
  }
  void Key(int code) {
    InputEvent down = Event(InputEventType::KeyDown, {}), up = Event(InputEventType::KeyUp, {});
    down.keyCode = up.keyCode = code;
    Queue({down});
    Queue({up});
    Frames(2);
  }
  // Leaves the game screen one way; the keys take effect over the two frames Key runs.
  void Leave(LeaveWay way) {
    switch (way) {
      case LeaveWay::BannerTap:
        game->ButtonBanner_Clicked();
        break;
      case LeaveWay::BackKey:
        Key(KeyCode::Escape);
        break;
      case LeaveWay::MenuKey:
        Key(KeyCode::Menu);
        break;
      case LeaveWay::SettingsButton:
        game->ButtonSettingsMenu_Clicked();
        break;
      case LeaveWay::MainMenuButton:
        game->ButtonMainMenu_Clicked();
        break;
    }
  }

  // Back into the game screen from where leaving it landed: the settings screen's back button, or the
  // main menu's continue button.
  void ComeBack() {
    if (built.settings->IsShown())
      built.settings->ButtonApplyAndBack_Clicked();
    else if (built.mainMenu->IsShown())
      built.mainMenu->ButtonContinue_Clicked();
  }

  // Where a cell's centre is on screen now (origin lower left).
  Vector2 CellOnScreen(Int2 cell) const {
    const Vector3 p =
        game->TableTokensFolder->transform()->TransformPoint(GameController::GetCellLocalPositionOnTable(cell));
    return {p.x, p.y};
  }
  // The centre of a scene object's rectangle on screen (origin lower left); path below the canvas.
  Vector2 CentreOnScreen(const std::string& path) const {
    GameObject* go = built.canvas->Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    const Vector2 c = go->transform()->rect().center();
    const Vector3 p = go->transform()->TransformPoint({c.x, c.y, 0});
    return {p.x, p.y};
  }
  float Zoom() const { return game->CurrentZoom(); }
  int TokenCount() const {
    int n = 0;
    GameObject* folder = game->TableTokensFolder;
    for (int i = 0; i < folder->childCount(); ++i) {
      auto* t = folder->GetChild(i)->GetComponent<TokenController>();
      if (t && !t->IsBeingDestroyed() && !folder->GetChild(i)->IsDestroyRequested()) ++n;
    }
    return n;
  }
  // Lets the computer's search finish in real time, so that only the game clock decides.
  void WaitForTheSearch() const {
    for (int i = 0; i < 2000 && game->AI && !game->AI->IsIdle(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Whether a pooled source has been set to a pitch (one-shots of one pitch share a source).
  bool SomeSourceHasPitch(float pitch) const {
    for (const Ref<AudioSource>& s : built.sounds->AudioSources)
      if (s && std::abs(s->pitch() - pitch) < 1e-4f) return true;
    return false;
  }

  ScreenStaticsGuard statics;
  StartPlayerModes startPlayerMode = VornGameState::StartPlayerMode;
  Engine engine;
  QueuedFrameEvents* driver = nullptr;
  GameScreenScene::Built built;
  GameController* game = nullptr;
};
