// The real window's manners on SDL's off-screen video driver (no display needed): its place kept when
// it closes and used when it opens again, a place off every display ignored, the given size winning,
// and the full-screen keys kept from the program.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/Screen.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/input/KeyCode.h"

namespace {

namespace fs = std::filesystem;

// Opens SDL windows without a display and checks what the backend keeps, restores and holds back.
// The place file links one window to the next: a backend writes it on closing and the next one
// reads it on opening, so the tests close the first in an inner scope before they look. Key tests
// push events into SDL's queue and see which of them PollEvents hands on. The last test goes
// through the whole engine, with a window and headless.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its driver when the video subsystem starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no off-screen video driver: " << SDL_GetError();
    dir = fs::temp_directory_path() / ("vorn_sdl_window_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    setup.placeFile = (dir / WindowPlace::FILE_NAME).string();
  }
  void TearDown() override {
    // SDL counts the starts of a subsystem, so the fixture's own one keeps video running while
    // backends come and go within a test.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fs::remove_all(dir);
  }
  static void Key(Uint32 type, SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    // SDL copies the event into its queue, so the local one may go.
    SDL_PushEvent(&e);
  }
  static std::vector<int> KeyCodes(SdlBackend& b) {
    std::vector<InputEvent> events;
    // Empties the queue, so each call sees only the keys pushed since the last one. Presses and
    // releases both add their code.
    b.PollEvents(events);
    std::vector<int> codes;
    for (const InputEvent& e : events)
      if (e.type == InputEventType::KeyDown || e.type == InputEventType::KeyUp) codes.push_back(e.keyCode);
    return codes;
  }
  fs::path dir;
  SdlWindowSetup setup;
};

TEST_F(SdlWindowTest, OpensWhereItWasClosed) {
  {
    SdlBackend first(setup);
    SDL_SetWindowPosition(first.sdlWindow(), 120, 80);
    SDL_SetWindowSize(first.sdlWindow(), 600, 700);
  }
  const auto kept = WindowPlace::Read(setup.placeFile);
  ASSERT_TRUE(kept) << "closing writes the place";
  EXPECT_EQ(kept->width, 600);
  EXPECT_EQ(kept->height, 700);

  SdlBackend second(setup);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(second.sdlWindow(), &x, &y);
  SDL_GetWindowSize(second.sdlWindow(), &w, &h);
  // Compared with the file and not with 120 and 80, so the check holds whatever position was
  // reported at closing.
  EXPECT_EQ(x, kept->x);
  EXPECT_EQ(y, kept->y);
  EXPECT_EQ(w, 600);
  EXPECT_EQ(h, 700);
}

TEST_F(SdlWindowTest, AWindowClosedInFullScreenKeepsItsWindowedPlace) {
  {
    SdlBackend b(setup);
    // A size unlike the default 540 x 960, so that the kept one can only come from this window
    // before it went full screen.
    SDL_SetWindowSize(b.sdlWindow(), 610, 710);
    b.ToggleFullscreen();
    ASSERT_TRUE(b.isFullscreen());
  }
  const auto kept = WindowPlace::Read(setup.placeFile);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, 610);
  EXPECT_EQ(kept->height, 710);
}

TEST_F(SdlWindowTest, APlaceOffEveryDisplayIsIgnoredAndTheGivenSizeWins) {
  // The extra parentheses keep the macro from splitting the braces at their commas.
  ASSERT_TRUE((WindowPlace{-40000, -40000, 800, 900, false}.Write(setup.placeFile)));
  SdlBackend away(setup);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(away.sdlWindow(), &x, &y);
  SDL_GetWindowSize(away.sdlWindow(), &w, &h);
  EXPECT_GT(x, -1000) << "opened on a display";
  EXPECT_EQ(w, 540) << "the default size, not the ignored place's";
  EXPECT_EQ(h, 960);

  // The first window is still open and writes its place only on closing, so this file is the one
  // the next window reads. Its 800 x 900 must give way to the given 400 x 500.
  ASSERT_TRUE((WindowPlace{30, 40, 800, 900, false}.Write(setup.placeFile)));
  SdlWindowSetup sized = setup;
  sized.width = 400;
  sized.height = 500;
  sized.sizeGiven = true;
  SdlBackend given(sized);
  SDL_GetWindowSize(given.sdlWindow(), &w, &h);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 500);
}

TEST_F(SdlWindowTest, WithoutAPlaceFileNothingIsWritten) {
  setup.placeFile.clear();
  { SdlBackend b(setup); }
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SdlWindowTest, FullScreenKeysStayWithTheWindow) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    bool toggles;
  } cases[] = {{SDLK_F11, KMOD_NONE, true},      {SDLK_RETURN, KMOD_LALT, true}, {SDLK_KP_ENTER, KMOD_RALT, true},
               {SDLK_RETURN, KMOD_NONE, false},  {SDLK_RETURN, KMOD_LCTRL, false}, {SDLK_F10, KMOD_NONE, false},
               {SDLK_ESCAPE, KMOD_LALT, false}};
  // Enter counts only with an Alt key, left or right; Ctrl does not do, and Alt does not make
  // Escape one.
  for (const Case& c : cases) EXPECT_EQ(SdlBackend::IsFullscreenKey(c.key, c.mod), c.toggles) << SDL_GetKeyName(c.key);

  SdlBackend b(setup);
  // Alt+Enter, with Alt let go before Enter: neither edge reaches the program.
  Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  // Alone, this release looks like that of a plain Enter; it can be held back only because its
  // press was.
  Key(SDL_KEYUP, SDLK_RETURN, KMOD_NONE);
  // Polled before the state is checked, since the pushed keys wait in the queue until then.
  EXPECT_TRUE(KeyCodes(b).empty());
  EXPECT_TRUE(b.isFullscreen());
  Key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE);
  Key(SDL_KEYUP, SDLK_F11, KMOD_NONE);
  EXPECT_TRUE(KeyCodes(b).empty());
  EXPECT_FALSE(b.isFullscreen()) << "the second press switches back";
  Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE);
  Key(SDL_KEYUP, SDLK_RETURN, KMOD_NONE);
  EXPECT_EQ(KeyCodes(b), (std::vector<int>{KeyCode::Return, KeyCode::Return})) << "a plain Enter is the program's";
}

// The scene is built on a worker while the window's renderer is made: the scene and the screen's size
// are there for it, what it builds is the engine's scene, and what it throws reaches the caller. A
// headless run builds it on the calling thread.
TEST_F(SdlWindowTest, TheSceneIsBuiltWhileTheRendererIsMade) {
  EngineOptions options;
  options.dataDir = dir.string();
  std::thread::id builtOn;
  int width = 0;
  auto build = [&] {
    // Written on the building thread and read below without a lock, which works because the build
    // is over when the engine's constructor returns.
    builtOn = std::this_thread::get_id();
    width = Screen::width();
    GameObject::Create("BuiltWhileOpening");
  };
  for (bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    options.headless = headless;
    {
      Engine engine(options, build);
      // Equal threads are expected exactly when headless, so one line checks both cases.
      EXPECT_EQ(builtOn == std::this_thread::get_id(), headless);
      EXPECT_EQ(width, engine.backend().pixelWidth());
      ASSERT_EQ(engine.scene().rootCount(), 1);
      EXPECT_EQ(engine.scene().GetRoot(0)->GetName(), "BuiltWhileOpening");
      EXPECT_NE(engine.backend().renderer(), nullptr);
    }
    // An exception that left a worker thread would end the process, so it has to be carried over
    // to the thread that makes the engine.
    EXPECT_THROW(Engine(options, [] { throw std::runtime_error("no scene"); }), std::runtime_error);
    // A constructor that threw must not leave its engine behind as the current one.
    EXPECT_EQ(Engine::current(), nullptr);
  }
}

}  // namespace
