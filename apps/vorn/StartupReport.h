// StartupReport: the start-up and memory figures of one run, printed on standard error at its end when
// VORN_STARTUP_REPORT is set (scripts/measure-startup reads them). Times count from VORN_LAUNCH_NS
// (CLOCK_REALTIME nanoseconds taken by whoever launched the program, so that loading the program counts
// too), else from the report's creation. The first frame is the first one shown: drawn and presented in a
// window, one that would have been in a headless run (a frame the render interval skips shows nothing).
// Resident memory is sampled at the end of every frame; the
// breakdown is the one of the frame with the most resident memory. One thread at a time (the scene is
// built, and marked, on a worker while the window opens).
#pragma once

#include <string>

class StartupReport {
 public:
  StartupReport();
  bool Enabled() const { return enabled; }

  // After every frame; `shownFrames` counts the frames shown so far (Engine::changedFrameCount).
  void FrameEnded(int shownFrames);
  // A named moment of the start-up (at most a few), printed with its time.
  void Mark(const char* what);
  // Once: every clip asked for at start-up can be heard.
  void ClipsReady();
  void Print() const;

  struct Memory {
    long long rss = 0, rssAnon = 0, rssFile = 0, heap = 0;
    long long clips = 0, pictures = 0, rendererCopies = 0, fonts = 0;
  };
  static Memory Sample();

 private:
  double Milliseconds() const;

  bool enabled = false;
  long long launchNs = 0;
  double firstFrameMs = -1, clipsReadyMs = -1;
  int frames = 0;
  Memory atPeak;
  std::string marks;
};
