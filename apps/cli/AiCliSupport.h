// Shared by vorn-cli's computer-opponent commands: loading a position, printing JSON, refusals.
#pragma once

#include <climits>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommandRegistry.h"
#include "common/CommandLine.h"
#include "model/FMove.h"
#include "model/LevelConstants.h"
#include "model/VornGameState.h"

namespace aicli {

using json = nlohmann::ordered_json;

inline void Print(const json& j) { std::printf("%s\n", j.dump().c_str()); }

// A command-line mistake found by the command itself: reported with a pointer to its help, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A whole number in an option's list ("--exclude", "--save-at"); a refusal names the option.
inline long long ParseInt(const std::string& text, const std::string& what) {
  long long v = 0;
  if (!CommandLine::ParseWholeNumber(text, LLONG_MIN, LLONG_MAX, v))
    throw UsageError(what + ": not a whole number: '" + text + "'");
  return v;
}

// An even whole number from min to max (search depths: whole moves of both players).
inline CLI::Validator EvenNumber(int min, int max) {
  const CLI::Validator range = CommandLine::WholeNumber(min, max);
  return CLI::Validator(
      [range](std::string& text) -> std::string {
        std::string refusal = range(text);
        if (refusal.empty() && std::stoi(text) % 2 != 0) refusal = "takes an even number, not \"" + text + "\"";
        return refusal;
      },
      "", "EvenNumber");
}

// --seed S: the computer's random choices (default 1, so that runs repeat).
inline void AddSeed(CLI::App& command, uint32_t& seed) {
  command.add_option("--seed", seed, "seed of the computer's random choices")
      ->type_name("S")
      ->capture_default_str()
      ->check(CommandLine::WholeNumber(0, 4294967295LL));
}

// A computer level, required; the help names the levels.
inline void AddLevel(CLI::App& command, const char* name, int& level, const std::string& help) {
  std::string levels;
  for (int i = 0; i < LevelConstants::LEVEL_COUNT; ++i)
    levels += (i ? ", " : ": ") + std::to_string(i) + " " + LevelConstants::Names[static_cast<size_t>(i)];
  command.add_option(name, level, help + levels)
      ->type_name("L")
      ->required()
      ->check(CommandLine::WholeNumber(0, LevelConstants::LEVEL_COUNT - 1));
}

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

}  // namespace aicli
