// Screen: the drawable's size in pixels (on a high-DPI display more than the window's points), the
// display's refresh rate, and the sleep setting. The backend keeps the values current.
#pragma once

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

struct Resolution {
  int width = 0, height = 0;
  int refreshRate = 60;  // hertz, as the display reports it (0 when unknown)
};

class Screen {
 public:
  static int width() { return w; }
  static int height() { return h; }
  static float dpi() { return dotsPerInch; }
  static Resolution currentResolution() { return {w, h, refresh}; }
  static int sleepTimeout() { return sleep; }
  static void SetSleepTimeout(int value);

  // Backends.
  static void SetSize(int width, int height) { w = width; h = height; }
  static void SetRefreshRate(int hz) { refresh = hz; }
  static void SetDpi(float value) { dotsPerInch = value; }

 private:
  static inline int w = 1080, h = 1920, refresh = 60, sleep = SleepTimeout::SystemSetting;
  static inline float dotsPerInch = 96;
};
