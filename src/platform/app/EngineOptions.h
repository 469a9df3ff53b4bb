// EngineOptions: how a run is set up (the program's command line fills it: --headless, --fixed-dt,
// --seed, --data-dir, --size WxH, --script FILE).
#pragma once

#include <string>

struct EngineOptions {
  bool headless = false;
  float fixedDt = 0;        // seconds per frame; 0 = real time (headless runs default to 1/60)
  bool hasSeed = false;
  unsigned seed = 0;
  std::string dataDir;      // empty: SDL_GetPrefPath
  int width = 0, height = 0;  // 0: 540 x 960 (window points; headless pixels)
  std::string scriptPath;
  std::string title = "Vorn";
  std::string iconFile;              // the window's icon, an SVG in the assets folder; empty: none
  bool rememberWindowPlace = false;  // the window opens where it was closed (Window.ini in the data folder)

  // A headless run of width x height pixels stepped by 1/60 s (tests, benchmarks).
  static EngineOptions Headless(int width, int height);
  EngineOptions Seeded(unsigned value) const {
    EngineOptions o = *this;
    o.hasSeed = true;
    o.seed = value;
    return o;
  }
};
