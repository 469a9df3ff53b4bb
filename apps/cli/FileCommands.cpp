// vorn-cli's commands on saved-game files: check that a file loads, re-save it in the program's own
// layout, and show what it holds. Each prints one JSON object on one line.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "CommandRegistry.h"
#include "log/LogCapture.h"
#include "model/AsciiBoard.h"
#include "model/SavedGameEnumNames.h"
#include "model/SavedGameWriter.h"
#include "model/VornGameState.h"

using json = nlohmann::ordered_json;

namespace {

void Print(const json& j) { std::printf("%s\n", j.dump().c_str()); }

int UsageError(const char* command, const char* usage) {
  std::fprintf(stderr, "usage: vorn-cli %s %s\n", command, usage);
  return 2;
}

// Loads the file the way the game does at start; on failure prints the refusal and returns false.
bool LoadOrReport(const std::string& fileName, VornGameState& state) {
  try {
    state.Load(fileName);
    return true;
  } catch (const std::exception& e) {
    Print({{"ok", false}, {"error", e.what()}});
    return false;
  }
}

json OptionsJson() {
  using S = VornGameState;
  return {{"SoundVolume", S::SoundVolume},
          {"MusicVolume", S::MusicVolume},
          {"PressedRateApp", S::PressedRateApp},
          {"StartPlayerMode", SimpleXml::EnumToString(S::StartPlayerMode)},
          {"StartPlayer", S::StartPlayer},
          {"GameTimeLimit", S::GameTimeLimit},
          {"Player1WinCount", S::Player1WinCount},
          {"Player2WinCount", S::Player2WinCount},
          {"SafeMove", S::SafeMove},
          {"SkinIndex", S::SkinIndex},
          {"SwapSides", S::SwapSides}};
}

json GameJson(const VornGameState& s) {
  json moves = json::array();
  for (const FMove& m : s.MoveList) moves.push_back({m.Cell.X, m.Cell.Y, m.Value});
  return {{"TableArraySize", s.TableArraySize},
          {"GameModeIndex", s.GameModeIndex},
          {"GameModeName", VornGameState::GetGameModeName(s.GameModeIndex)},
          {"GameModeIndexUnlocked", s.GameModeIndexUnlocked},
          {"Player2Type", s.Player2Type == PlayerType::Human ? "Human" : "Computer"},
          {"ComputerLevel", s.ComputerLevel},
          {"Player2UpsideDownIfHuman", s.Player2UpsideDownIfHuman},
          {"ActPlayer", s.ActPlayer},
          {"Winner", s.Winner},
          {"GivenUp", s.IsGivenUp},
          {"Player1TimeLeft", s.Player1TimeLeft},
          {"Player2TimeLeft", s.Player2TimeLeft},
          {"MoveCount", s.MoveList.size()},
          {"Moves", moves}};
}

const char* CHECK_USAGE = "FILE  -> {\"ok\": bool, \"error\": text}; exit 0 when FILE loads, 1 when not";
CliRegistrar check("check", CHECK_USAGE, [](const CliArgs& args) {
  if (args.size() != 1) return UsageError("check", CHECK_USAGE);
  VornGameState state;
  if (!LoadOrReport(args[0], state)) return 1;
  Print({{"ok", true}, {"error", ""}});
  return 0;
});

const char* RESAVE_USAGE =
    "IN OUT  -> loads IN (refused as by check) and saves it to OUT; {\"ok\": bool, \"error\": text}";
CliRegistrar resave("resave", RESAVE_USAGE, [](const CliArgs& args) {
  if (args.size() != 2) return UsageError("resave", RESAVE_USAGE);
  VornGameState state;
  if (!LoadOrReport(args[0], state)) return 1;
  // Save reports its failure only through the log.
  ScopedLogCapture log;
  state.Save(args[1]);
  for (const LogEntry& e : log.Entries()) {
    if (e.Level == LogLevel::Error) {
      Print({{"ok", false}, {"error", e.Message}});
      return 1;
    }
  }
  Print({{"ok", true}, {"error", ""}, {"moves", state.MoveList.size()}});
  return 0;
});

const char* SHOW_USAGE =
    "FILE  -> {\"ok\", \"options\": {...}, \"game\": {..., \"Moves\": [[x, y, value], ...]}, \"board\": text}; "
    "the board is ASCII art in one string (row 0 at the bottom; 'X' player 1, 'O' player 2, the last move in "
    "parentheses): vorn-cli show FILE | jq -r .board";
CliRegistrar show("show", SHOW_USAGE, [](const CliArgs& args) {
  if (args.size() != 1) return UsageError("show", SHOW_USAGE);
  VornGameState state;
  if (!LoadOrReport(args[0], state)) return 1;
  Print({{"ok", true}, {"options", OptionsJson()}, {"game", GameJson(state)}, {"board", AsciiBoard(state)}});
  return 0;
});

}  // namespace
