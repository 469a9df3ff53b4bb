// DemoOptions: --demo-dir DIR (an existing folder for the demo recording tool's pictures; the tool is
// built only when it is given, in development builds) and --demo-prefix P (the start of every file
// name, "Prefix_" by default). Extract takes them out of the argument list and leaves the rest.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

struct DemoOptions {
  std::string dir;
  std::string prefix = "Prefix_";

  bool Given() const { return !dir.empty(); }

  // Throws std::runtime_error naming the option when its value is missing or empty.
  static DemoOptions Extract(std::vector<std::string>& args) {
    DemoOptions o;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (i == 0 || (a != "--demo-dir" && a != "--demo-prefix")) {
        rest.push_back(a);
        continue;
      }
      if (i + 1 >= args.size() || args[i + 1].empty()) throw std::runtime_error(a + " needs a value");
      (a == "--demo-dir" ? o.dir : o.prefix) = args[++i];
    }
    args = std::move(rest);
    return o;
  }
};
