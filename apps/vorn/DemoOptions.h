// DemoOptions: --demo-dir DIR (an existing folder for the demo recording tool's pictures; the tool is
// built only when it is given, in development builds) and --demo-prefix P (the start of every file
// name, "Prefix_" by default). Declared with the other options in VornOptions.
#pragma once

#include <string>

struct DemoOptions {
  std::string dir;
  std::string prefix = "Prefix_";

  bool Given() const { return !dir.empty(); }
};
