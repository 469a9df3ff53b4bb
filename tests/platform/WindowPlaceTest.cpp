// The window's remembered place: the file (damaged, partial, odd values), and fitting it to the
// displays of today (off every display, partly off, on a second display, larger than its display).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/WindowPlace.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowPlace, ReadsItsOwnTextAndRefusesDamagedOnes) {
  // A negative x is a valid place, as on a display to the left of the first, so the sign has to
  // survive the round trip through text.
  const WindowPlace p{-1200, 40, 720, 1280, true};
  const auto back = WindowPlace::Parse(p.ToText());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, -1200);
  EXPECT_EQ(back->y, 40);
  EXPECT_EQ(back->width, 720);
  EXPECT_EQ(back->height, 1280);
  EXPECT_TRUE(back->maximised);

  // Each row ends at its first zero byte, since text is a plain pointer: the PNG row reaches Parse
  // as its eight signature bytes only. The row with 3OO has two letters O after the digit, and
  // 99999999999 does not fit a 32-bit int.
  struct Case {
    const char* text;
    bool usable;
  } cases[] = {
      {"x=1\r\ny=2\r\nwidth=300\r\nheight=400\r\n", true},  // written on another system
      {"height=400\nwidth=300\ny=2\nx=1", true},              // any order, no final line break
      {"# a note\nx=1\ny=2\nwidth=300\nheight=400\nscale=2\n", true},
      {"", false},
      {"x=1\ny=2\nwidth=300\n", false},  // cut short
      {"x=1\ny=2\nwidth=3OO\nheight=400\n", false},
      {"x=1\ny=2\nwidth=300\nheight=400 \n", false},
      {"x=1\ny=2\nwidth=15\nheight=400\n", false},
      {"x=1\ny=2\nwidth=300\nheight=16385\n", false},
      {"x=1\ny=2\nwidth=-300\nheight=400\n", false},
      {"x=99999999999\ny=2\nwidth=300\nheight=400\n", false},
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The rows are independent, so a mismatch is reported and the loop goes on to the next one.
    EXPECT_EQ(WindowPlace::Parse(c.text).has_value(), c.usable);
  }
}

TEST(WindowPlace, FileRoundTripAndFailures) {
  // The process id keeps test runs going on at the same time out of each other's folder; the
  // removal below clears what an earlier process with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("vorn_window_place_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / WindowPlace::FILE_NAME).string();
  EXPECT_FALSE(WindowPlace::Read(file)) << "no file yet";
  const WindowPlace p{10, 20, 540, 960, false};
  ASSERT_TRUE(p.Write(file));
  ASSERT_TRUE(WindowPlace::Read(file));
  // Comparing the texts covers every field that ToText writes in one go.
  EXPECT_EQ(WindowPlace::Read(file)->ToText(), p.ToText());
  EXPECT_FALSE(fs::exists(file + ".tmp"));
  EXPECT_FALSE(p.Write((dir / "missing" / "Window.ini").string())) << "a folder that is not there";
  // The unnamed stream closes at the end of this statement, so all 1048576 bytes are in the file
  // before Read opens it.
  std::ofstream(file, std::ios::trunc) << std::string(1 << 20, 'x');
  EXPECT_FALSE(WindowPlace::Read(file)) << "a large damaged file";
  fs::remove_all(dir);
}

TEST(WindowPlace, FitsTheDisplaysOfToday) {
  const std::vector<WindowPlace::Rect> one = {{0, 0, 1920, 1080}};
  // The second display covers x from -1280 up to 0, so it touches the left edge of the first.
  const std::vector<WindowPlace::Rect> two = {{0, 0, 1920, 1080}, {-1280, 0, 1280, 1024}};
  struct Case {
    WindowPlace place;
    std::vector<WindowPlace::Rect> displays;
    // When false, FittedTo must return nothing and expect is not looked at.
    bool used;
    WindowPlace expect;
    const char* what;
  };
  // A place that is kept need not lie wholly on screen: at x 1856 and y 1016 just 64 by 64 points
  // show, and it stays unmoved. An oversized one is cut and then moved: height 1200 becomes 1080,
  // which forces y to 0, and x becomes 1920 - 540 = 1380. The last row shows that a display
  // smaller than 64 points can still take a window.
  const Case cases[] = {
      {{100, 50, 540, 960}, one, true, {100, 50, 540, 960}, "inside"},
      {{1920 - 64, 1080 - 64, 540, 960}, one, true, {1920 - 64, 1080 - 64, 540, 960}, "a corner of 64 on screen"},
      {{1920 - 63, 0, 540, 960}, one, false, {}, "63 points on screen is not enough to reach it"},
      {{0, 1080 - 63, 540, 960}, one, false, {}, "below the screen"},
      {{3000, 200, 540, 960}, one, false, {}, "on a monitor that is gone"},
      {{-1000, 20, 540, 960}, two, true, {-1000, 20, 540, 960}, "on the second display, left of the first"},
      {{-3000, 20, 540, 960}, two, false, {}, "left of both"},
      {{-100, 10, 540, 960}, two, true, {-100, 10, 540, 960}, "across both"},
      {{200, 100, 2560, 1440}, one, true, {0, 0, 1920, 1080}, "larger than the display: shrunk onto it"},
      {{1500, 100, 540, 1200}, one, true, {1380, 0, 540, 1080}, "taller: shrunk and moved wholly onto it"},
      {{100, 50, 540, 960}, {}, false, {}, "no display known"},
      {{0, 0, 40, 40}, {{0, 0, 30, 30}}, true, {0, 0, 30, 30}, "a small window on a tiny display"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fitted = c.place.FittedTo(c.displays);
    ASSERT_EQ(fitted.has_value(), c.used);
    // Rows without a place are done here; reading through the empty optional below would be
    // undefined.
    if (!fitted) continue;
    EXPECT_EQ(fitted->x, c.expect.x);
    EXPECT_EQ(fitted->y, c.expect.y);
    EXPECT_EQ(fitted->width, c.expect.width);
    EXPECT_EQ(fitted->height, c.expect.height);
  }
}

}  // namespace
