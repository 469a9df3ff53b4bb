// BrowserLoop: hands the program's frames to the browser, which calls them once per display frame.
#pragma once

#include <functional>

class BrowserLoop {
 public:
  // `frame` runs once per display frame until it returns false; then `finish` runs once, the data folder
  // is written to the browser's storage and the page hears the status (Module.onVornExit(status)). The
  // first frame is announced too (Module.onVornFirstFrame()). Returns at once: the frames run after the
  // caller (main) has returned, so everything they use must live on the heap. The steps are kept after
  // the run, so the page keeps its last frame.
  static void Run(std::function<bool()> frame, std::function<int()> finish);
};
