// vorn-cli's subcommands register themselves here (one static Registrar per command), so that each
// group of commands lives in its own file and main only dispatches.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

using CliArgs = std::vector<std::string>;
// A command prints its result (one JSON object on one line) and returns the exit status.
using CliCommand = std::function<int(const CliArgs& args)>;

struct CliCommandInfo {
  CliCommand Run;
  std::string Usage;
};

inline std::map<std::string, CliCommandInfo>& CliCommands() {
  static std::map<std::string, CliCommandInfo> commands;
  return commands;
}

struct CliRegistrar {
  CliRegistrar(const std::string& name, std::string usage, CliCommand run) {
    CliCommands()[name] = CliCommandInfo{std::move(run), std::move(usage)};
  }
};
