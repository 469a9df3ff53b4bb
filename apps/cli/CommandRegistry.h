// vorn-cli's subcommands register themselves here (one static Registrar per command), so that each
// group of commands lives in its own file and main only dispatches. A command declares its options on
// its own CLI11 subcommand (so each has its own --help) and returns what runs it once they are parsed.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <map>
#include <string>

// Runs a parsed command: prints its result (one JSON object on one line), returns the exit status.
using CliRun = std::function<int()>;
// Declares the command's options on its subcommand, bound to values the returned CliRun reads.
using CliDeclare = std::function<CliRun(CLI::App& command)>;

struct CliCommandInfo {
  CliDeclare Declare;
  std::string Description;  // the first line of its help
  std::string Output;       // what it prints, the last part of its help
};

inline std::map<std::string, CliCommandInfo>& CliCommands() {
  static std::map<std::string, CliCommandInfo> commands;
  return commands;
}

struct CliRegistrar {
  CliRegistrar(const std::string& name, std::string description, std::string output, CliDeclare declare) {
    CliCommands()[name] = CliCommandInfo{std::move(declare), std::move(description), std::move(output)};
  }
};
