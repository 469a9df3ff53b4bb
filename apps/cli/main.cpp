// vorn-cli: file checks, analysis and self-play on saved-game files. Each command prints one JSON
// object on one line.
#include <cstdio>
#include <exception>

#include "CommandRegistry.h"

int main(int argc, char** argv) {
  if (argc < 2 || !CliCommands().count(argv[1])) {
    std::fprintf(stderr, "usage: vorn-cli COMMAND ARGS...\n");
    for (auto& [name, info] : CliCommands()) std::fprintf(stderr, "  vorn-cli %s %s\n", name.c_str(), info.Usage.c_str());
    return 2;
  }
  CliArgs args(argv + 2, argv + argc);
  try {
    return CliCommands()[argv[1]].Run(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorn-cli %s: %s\n", argv[1], e.what());
    return 2;
  }
}
