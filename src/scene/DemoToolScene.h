// DemoToolScene: the demo recording tool's own canvas, drawn over every window: the pointing hand, the
// full-screen logo with its black fader, and the DemoVideoHelper that drives them. Nothing on it catches
// a tap. It exists only in development builds, and only when the program is given a folder for the
// recordings (--demo-dir).
//
// Objects, below the canvas "Demo": Hand, FullScreenLogo, FullScreenLogo/Logo, FullScreenLogo/BlackFader.
#pragma once

#include <string>

class DemoVideoHelper;

namespace DemoToolScene {

// Above every other canvas.
inline constexpr int SORTING_ORDER = 1000;

// From the command line: --demo-dir is SavePath, --demo-prefix FilenamePrefix.
struct Options {
  std::string SavePath;
  std::string FilenamePrefix = "Prefix_";

  bool Given() const { return !SavePath.empty(); }
};

// Builds and starts the tool; outside a development build it builds nothing and returns nullptr.
DemoVideoHelper* Build(const Options& options, bool developmentBuild);

}  // namespace DemoToolScene
