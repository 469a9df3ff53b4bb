// vorn-cli's commands on saved-game files: check that a file loads, re-save it in the program's own
// layout, and show what it holds. Each prints one JSON object on one line.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "CommandRegistry.h"
#include "log/LogCapture.h"
#include "model/AsciiBoard.h"
#include "model/SavedGameEnumNames.h"
#include "model/SavedGameWriter.h"
#include "model/VornGameState.h"

using json = nlohmann::ordered_json;

namespace {

// Loads saved games and reports on them, with LoadOrReport as the gate: if it returns false, the
// refusal is already printed and the command ends with status 1. OnLoadedFile wraps that gate for
// check and show, which take a single file and differ only in the body they pass. DeclareResave
// takes two files and calls the gate itself. The options are static members of VornGameState while
// the game belongs to one state object, so OptionsJson needs no argument but has to run after the
// load.
void Print(const json& j) { std::printf("%s\n", j.dump().c_str()); }

// Loads the file the way the game does at start; on failure prints the refusal and returns false.
bool LoadOrReport(const std::string& fileName, VornGameState& state) {
  // Load reports a bad file by throwing. After false the state may be partly filled, so callers
  // must not use it.
  try {
    state.Load(fileName);
    return true;
  } catch (const std::exception& e) {
    // The refusal goes to standard output as JSON, so a script reads failures from the same stream
    // as results.
    Print({{"ok", false}, {"error", e.what()}});
    return false;
  }
}

// Reads the static options as they stand at the time of the call.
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
  // Moves keep the order of MoveList; a move on x 3, y 4 with value 1 becomes [3, 4, 1].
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

// Declares FILE and runs body on the game it holds; a file that does not load is refused as check
// refuses it.
CliRun OnLoadedFile(CLI::App& command, std::function<int(const VornGameState&)> body) {
  // The parse writes the name after this function has returned, so the string lives on the heap
  // and the returned lambda shares its ownership.
  auto file = std::make_shared<std::string>();
  command.add_option("FILE", *file, "the saved game")->required();
  return [file, body = std::move(body)] {
    // The state is local to the run, and body gets it by const reference, valid only during the
    // call.
    VornGameState state;
    if (!LoadOrReport(*file, state)) return 1;
    return body(state);
  };
}

CliRun DeclareCheck(CLI::App& command) {
  // The body ignores the state because a successful load is the whole check. The empty error text
  // keeps the key present in both outcomes.
  return OnLoadedFile(command, [](const VornGameState&) {
    Print({{"ok", true}, {"error", ""}});
    return 0;
  });
}

CliRun DeclareResave(CLI::App& command) {
  // The first string is IN and the second is OUT; positionals are filled in the order they are
  // declared.
  auto files = std::make_shared<std::pair<std::string, std::string>>();
  command.add_option("IN", files->first, "the saved game to read")->required();
  command.add_option("OUT", files->second, "where to save it")->required();
  return [files] {
    VornGameState state;
    // A refused input returns before Save is called, so OUT is not touched.
    if (!LoadOrReport(files->first, state)) return 1;
    // Save reports its failure only through the log.
    ScopedLogCapture log;
    // The capture is opened after the load and before this call, so what loading logged is not
    // mistaken for a failure to save.
    state.Save(files->second);
    // The first entry of level Error decides the outcome and supplies the message; entries of
    // other levels are passed over.
    for (const LogEntry& e : log.Entries()) {
      if (e.Level == LogLevel::Error) {
        Print({{"ok", false}, {"error", e.Message}});
        return 1;
      }
    }
    Print({{"ok", true}, {"error", ""}, {"moves", state.MoveList.size()}});
    return 0;
  };
}

CliRun DeclareShow(CLI::App& command) {
  return OnLoadedFile(command, [](const VornGameState& state) {
    // All four parts are built after the load has succeeded, so the options and the game come from
    // the same file.
    Print({{"ok", true}, {"options", OptionsJson()}, {"game", GameJson(state)}, {"board", AsciiBoard(state)}});
    return 0;
  });
}

// Registered under its name in a sorted map, so the order of these three objects does not affect
// the help.
CliRegistrar check("check", "Check that a saved game loads as the game would load it.",
                   "{\"ok\": bool, \"error\": text}; exit 0 when FILE loads, 1 when not", DeclareCheck);
CliRegistrar resave("resave", "Load a saved game (refused as by check) and save it again in the program's own layout.",
                    "{\"ok\": bool, \"error\": text, \"moves\": n}", DeclareResave);
CliRegistrar show("show", "Show what a saved game holds: the options, the game and the board as text.",
                  "{\"ok\", \"options\": {...}, \"game\": {..., \"Moves\": [[x, y, value], ...]}, \"board\": text}; "
                  "the board is ASCII art in one string (row 0 at the bottom; 'X' player 1, 'O' player 2, the last "
                  "move in parentheses): vorn-cli show FILE | jq -r .board",
                  DeclareShow);

}  // namespace
