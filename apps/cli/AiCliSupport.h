// Shared by vorn-cli's computer-opponent commands: option parsing, loading a position, printing JSON.
#pragma once

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommandRegistry.h"
#include "model/FMove.h"
#include "model/VornGameState.h"

namespace aicli {

using json = nlohmann::ordered_json;

inline void Print(const json& j) { std::printf("%s\n", j.dump().c_str()); }

// A command-line mistake: reported with the usage, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Positional arguments and --name [value] options.
class Options {
 public:
  // flags: options without a value.
  Options(const CliArgs& args, const std::vector<std::string>& valued, const std::vector<std::string>& flags) {
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (a.rfind("--", 0) != 0) {
        positional.push_back(a);
      } else if (Contains(flags, a)) {
        values.emplace_back(a, "");
      } else if (Contains(valued, a)) {
        if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
        values.emplace_back(a, args[++i]);
      } else {
        throw UsageError("unknown option " + a);
      }
    }
  }

  const std::vector<std::string>& Positional() const { return positional; }
  bool Has(const std::string& name) const {
    for (auto& [n, v] : values)
      if (n == name) return true;
    return false;
  }
  std::optional<std::string> Get(const std::string& name) const {
    std::optional<std::string> found;
    for (auto& [n, v] : values)
      if (n == name) found = v;
    return found;
  }
  std::optional<long long> GetInt(const std::string& name) const {
    auto v = Get(name);
    if (!v) return std::nullopt;
    return ParseInt(*v, name);
  }
  long long GetInt(const std::string& name, long long fallback) const { return GetInt(name).value_or(fallback); }

  static long long ParseInt(const std::string& text, const std::string& what) {
    size_t used = 0;
    long long v = 0;
    try {
      v = std::stoll(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || used != text.size()) throw UsageError(what + ": not a whole number: '" + text + "'");
    return v;
  }

 private:
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> values;
  static bool Contains(const std::vector<std::string>& list, const std::string& a) {
    for (auto& s : list)
      if (s == a) return true;
    return false;
  }
};

// Loads a saved game; a refusal is printed as {"ok": false, "error": ...} and yields no state.
inline std::optional<VornGameState> LoadPosition(const std::string& fileName) {
  VornGameState state;
  try {
    state.Load(fileName);
  } catch (const std::exception& e) {
    Print({{"ok", false}, {"error", e.what()}});
    return std::nullopt;
  }
  return state;
}

inline json MoveJson(const FMove& m) { return json::array({m.Cell.X, m.Cell.Y, m.Value}); }

// Runs a command body, turning usage errors into a message and exit status 2.
template <class F>
int RunCommand(const char* name, const char* usage, F&& body) {
  try {
    return body();
  } catch (const UsageError& e) {
    std::fprintf(stderr, "vorn-cli %s: %s\nusage: vorn-cli %s %s\n", name, e.what(), name, usage);
    return 2;
  }
}

}  // namespace aicli
