// vorn: the game. `vorn --showcase [--headless ...]` runs the engine's showcase; without a mode option
// it runs the terminal demonstration until the game's window exists.
#include <cstring>
#include <exception>
#include <iostream>

#include "TerminalDemo.h"
#include "audio/PlaySounds.h"
#include "platform/app/EngineOptions.h"
#include "platform/showcase/Showcase.h"
#include "toolkit/showcase/ControlsShowcase.h"

int main(int argc, char** argv) {
  if (IsPlaySoundsCommand(argc, argv)) return RunPlaySounds(argc, argv);
  bool showcase = false;
  for (int i = 1; i < argc; ++i) showcase = showcase || std::strcmp(argv[i], "--showcase") == 0;
  if (!showcase) return RunTerminalDemo(argc, argv);
  try {
    return RunShowcase(EngineOptions::Parse(argc, argv), &BuildControlsShowcase);
  } catch (const std::exception& e) {
    std::cerr << "vorn: " << e.what() << "\n";
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
      std::cerr << "vorn: there is no display; run with --headless (and --script FILE) instead\n";
    return 2;
  }
}
