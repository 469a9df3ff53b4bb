// The window's event pump at rest on a real X server: the pump is skipped while the connection is
// quiet, yet an event that arrives after many quiet frames is handed over in the very next frame, also
// when Xlib already read it off the connection. Needs an X display (run under xvfb-run; skipped
// without one, or in a build without Xlib).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/backends/sdl/SdlBackend.h"

#if defined(VORN_HAVE_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace {

#if defined(VORN_HAVE_X11)

class EventPumpGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X11 video: " << SDL_GetError();
    setup.width = 300;
    setup.height = 400;
    backend = std::make_unique<SdlBackend>(setup);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(backend->sdlWindow(), &info), SDL_TRUE);
    display = info.info.x11.display;
    window = info.info.x11.window;
    // The test's own connection, as another program (a person's pointer) would come in.
    other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    Settle();
  }
  void TearDown() override {
    if (other) XCloseDisplay(other);
    backend.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::vector<InputEvent> Frame() {
    std::vector<InputEvent> events;
    backend->PollEvents(events);
    return events;
  }
  // The window is mapped and shown and the start-up's events are taken: frames until two pump cycles
  // in a row bring nothing, so that the next frames are quiet ones the gate may skip.
  void Settle() {
    for (int quiet = 0, i = 0; quiet < 2 * EventPumpGate::PUMP_EVERY_FRAMES && i < 2000; ++i) {
      XSync(display, False);
      quiet = Frame().empty() ? quiet + 1 : 0;
      if (i % 50 == 0) SDL_Delay(10);
    }
  }
  // Moves the pointer into the window from the other connection and waits until the server has done it.
  void MovePointerTo(int x, int y) {
    XWarpPointer(other, None, window, 0, 0, 0, 0, x, y);
    XSync(other, False);
  }
  static bool HasMove(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events)
      if (e.type == InputEventType::MouseMove) return true;
    return false;
  }

  SdlWindowSetup setup;
  std::unique_ptr<SdlBackend> backend;
  Display* display = nullptr;
  Display* other = nullptr;
  Window window = 0;
};

TEST_F(EventPumpGateTest, AnEventAfterQuietFramesComesInTheNextFrame) {
  // Each move lands at another place in the pump's cycle of skipped frames.
  for (int move = 0; move < EventPumpGate::PUMP_EVERY_FRAMES + 2; ++move) {
    for (int i = 0; i < move; ++i) ASSERT_FALSE(HasMove(Frame()));
    MovePointerTo(20 + 10 * move, 30 + 5 * move);
    SDL_Delay(5);  // the server's reply travels to the window's connection
    EXPECT_TRUE(HasMove(Frame())) << "move " << move;
  }
}

TEST_F(EventPumpGateTest, AnEventXlibAlreadyReadIsNotLeftBehind) {
  MovePointerTo(50, 60);
  SDL_Delay(5);
  // Xlib takes the event off the connection into its own queue, as a call waiting for a reply would.
  ASSERT_GT(XEventsQueued(display, QueuedAfterReading), 0);
  EXPECT_TRUE(HasMove(Frame()));
}

#else
TEST(EventPumpGateTest, NeedsXlib) { GTEST_SKIP() << "built without Xlib"; }
#endif

}  // namespace
