// vorn-cli: file checks, analysis and self-play on saved-game files. Each command prints one JSON
// object on one line; `vorn-cli --help` lists them, `vorn-cli COMMAND --help` gives a command's options.
#include <exception>
#include <iostream>
#include <map>

#include "AiCliSupport.h"
#include "CommandRegistry.h"
#include "common/CommandLine.h"

int main(int argc, char** argv) {
  CLI::App app("vorn-cli: checks, analysis and self-play on Vorn's saved games; every command prints one line of JSON.",
               "vorn-cli");
  CommandLine::SetUp(app, std::string("vorn-cli ") + VORN_VERSION);
  app.require_subcommand(1);
  std::map<const CLI::App*, CliRun> runs;
  for (auto& [name, info] : CliCommands()) {
    CLI::App* command = app.add_subcommand(name, info.Description);
    command->footer("Output: " + info.Output);
    runs[command] = info.Declare(*command);
  }
  // CLI11 would only say that a command is required.
  if (argc > 1 && argv[1][0] != '-' && !CliCommands().count(argv[1])) {
    std::cerr << "vorn-cli: there is no command \"" << argv[1] << "\"\nRun \"vorn-cli --help\" for the commands.\n";
    return CommandLine::USAGE_ERROR;
  }
  if (auto status = CommandLine::Parse(app, argc, argv, std::cout, std::cerr)) return *status;
  const CLI::App* command = app.get_subcommands().front();
  const std::string name = command->get_name();
  try {
    return runs.at(command)();
  } catch (const aicli::UsageError& e) {
    std::cerr << "vorn-cli " << name << ": " << e.what() << "\nRun \"vorn-cli " << name << " --help\" for the options.\n";
    return CommandLine::USAGE_ERROR;
  } catch (const std::exception& e) {
    std::cerr << "vorn-cli " << name << ": " << e.what() << "\n";
    return CommandLine::USAGE_ERROR;
  }
}
