// VornOptions: the command line of vorn. Every option is declared in one table (DeclareVornOptions),
// grouped as the help shows them: game, tournament shortcut, scripted runs, tools. A new option gets a
// field here and one line in its group there.
#pragma once

#include <iosfwd>
#include <optional>

#include "TerminalDemo.h"
#include "audio/PlaySounds.h"
#include "platform/app/EngineOptions.h"
#include "scene/DemoToolScene.h"
#include "shell/TournamentOptions.h"

namespace CLI {
class App;
}

struct VornOptions {
  // What the program does: the game, or one of the tools.
  enum class Run { Game, Showcase, Terminal, Sounds, Paths };
  Run run = Run::Game;
  EngineOptions engine;
  TournamentOptions tournament;
  TerminalDemoOptions terminal;
  PlaySoundsOptions sounds;
  DemoToolScene::Options demo;  // the demo recording tool: --demo-dir, --demo-prefix
};

// Declares every option on app, bound to o. After app.parse, FinishVornOptions derives what depends on
// more than one option.
void DeclareVornOptions(CLI::App& app, VornOptions& o);
void FinishVornOptions(const CLI::App& app, VornOptions& o);

// Parses argv into o. Returns the exit status when the program should stop: 0 after --help or
// --version (printed on out), 2 after a refused command line (the reason, naming the option and what
// it takes, on err); nothing when it should go on.
std::optional<int> ParseVornOptions(int argc, const char* const* argv, VornOptions& o, std::ostream& out,
                                    std::ostream& err);
