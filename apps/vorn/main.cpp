// vorn: the game. Without options it opens the game window on the main menu; `--mode N --size S
// --clock SEC --safe-move 0|1` skip the menus and start a tournament as the new-tournament screen's
// start button would, `--debug` switches debug mode on. `--showcase` runs the engine's
// showcase, `--play-sounds` and `--write-wavs DIR` the sound checks, `--terminal` the terminal
// demonstration; --demo-dir DIR [--demo-prefix P] adds the demo recording tool (development builds).
// The engine's options (--headless, --fixed-dt, --seed, --data-dir, --size WxH,
// --script FILE) apply to the game and the showcase.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "DemoOptions.h"
#include "TerminalDemo.h"
#include "audio/ClipLibrary.h"
#include "audio/PlaySounds.h"
#include "model/SavedGameAtomicFile.h"
#include "platform/app/Engine.h"
#include "platform/app/EngineOptions.h"
#include "platform/app/QuitSignal.h"
#include "platform/app/SaveOnException.h"
#include "platform/script/ScriptRunner.h"
#include "platform/showcase/Showcase.h"
#include "platform/ui/Resources.h"
#include "platform/app/Application.h"
#include "scene/DemoToolScene.h"
#include "scene/GameScreenScene.h"
#include "scene/popups/WindowScriptSteps.h"
#include "screen/GameController.h"
#include "shell/MainMenuController.h"
#include "shell/SettingsMenuController.h"
#include "shell/BackgroundSave.h"
#include "shell/ProgramGlobal.h"
#include "shell/TournamentOptions.h"
#include "toolkit/showcase/ControlsShowcase.h"

namespace {

bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

void ExplainHeadless() {
  std::cerr << "vorn: there is no display to open the game window on.\n"
               "      Run it headless with a script, for example:\n"
               "        vorn --headless --script tests/e2e/game_novice_won.vscript\n"
               "      or in a virtual display: xvfb-run -a vorn\n";
}

int RunGame(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  const TournamentOptions tournament = TournamentOptions::Extract(args);
  const DemoOptions demo = DemoOptions::Extract(args);
  std::vector<char*> rest;
  for (std::string& a : args) rest.push_back(a.data());
  const EngineOptions options = EngineOptions::Parse(static_cast<int>(rest.size()), rest.data());
  if (!options.headless && !HasDisplay()) {
    ExplainHeadless();
    return 2;
  }
  // Nothing reaches a headless run but its script: without one it would run without end, unseen.
  if (options.headless && options.scriptPath.empty()) {
    std::cerr << "vorn: --headless needs --script FILE (a headless run has no other input)\n";
    return 2;
  }

  Engine engine(options);
  QuitSignal::Install();  // after the backend: SIGTERM and SIGINT end the loop, which then saves
  GameController::WaitForTheSearchOnAFixedStep = options.fixedDt > 0;
  const float* c = GameScreenScene::SCREEN_COLOR;
  engine.SetClearColor({c[0], c[1], c[2], c[3]});
  const ClipLibrary clips = ClipLibrary::Build(Resources::AssetsFolder() + "/sounds");
  GameScreenScene::Clips sounds{clips.Get(ClipLibrary::BUTTON_CLICK), clips.Get(ClipLibrary::GAME_STARTED),
                                clips.Get(ClipLibrary::TOKEN_PLACED), clips.Get(ClipLibrary::TOKEN_ERROR),
                                clips.Get(ClipLibrary::GAME_WON),     clips.Get(ClipLibrary::GAME_LOST),
                                clips.Get(ClipLibrary::GAME_TIE),     clips.MenuMusic()};
  const GameScreenScene::Built scene = GameScreenScene::Build(sounds);
  GameScreenScene::Start(scene);
  // From here on (the saved game is loaded) an error that ends the program saves the game first.
  const SaveOnException saveOnError([&scene] {
    std::lock_guard<std::recursive_mutex> frame(BackgroundSave::FrameMutex());
    scene.program->SaveGame();
  });
  SavedGameAtomicFile::RemoveStaleTemporaryFiles(GameController::lastGameFullFileName);
  if (tournament.StartsTournament()) tournament.StartTournament(*scene.mainMenu, *scene.settings);
  if (tournament.debug) scene.program->SetIsDebug(true);
  if (demo.Given() && !DemoToolScene::Build({demo.dir, demo.prefix}, Application::isDevelopmentBuild()))
    std::cerr << "vorn: the demo recording tool (--demo-dir) exists only in development builds.\n";

  ProgramGlobal* root = scene.program;
  BackgroundSave::Install([root] { root->SaveGame(); });
  WindowScriptSteps::Register();
  if (!options.scriptPath.empty())
    engine.SetDriver(std::make_unique<ScriptRunner>(ScriptRunner::FromFile(options.scriptPath)));

  bool running = true;
  while (running) {
    std::lock_guard<std::recursive_mutex> frame(BackgroundSave::FrameMutex());
    running = engine.Frame();
  }
  // Closing the window (or the end of a scripted run) is quitting: the game is kept for the next start.
  {
    std::lock_guard<std::recursive_mutex> frame(BackgroundSave::FrameMutex());
    root->SaveGame();
  }
  BackgroundSave::Remove();
  return engine.driver() ? engine.driver()->exitCode() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (IsPlaySoundsCommand(argc, argv)) return RunPlaySounds(argc, argv);
  if (HasFlag(argc, argv, "--terminal")) {
    std::vector<char*> demo;
    for (int i = 0; i < argc; ++i)
      if (std::strcmp(argv[i], "--terminal") != 0) demo.push_back(argv[i]);
    return RunTerminalDemo(static_cast<int>(demo.size()), demo.data());
  }
  const bool showcase = HasFlag(argc, argv, "--showcase");
  try {
    if (showcase) return RunShowcase(EngineOptions::Parse(argc, argv), &BuildControlsShowcase);
    return RunGame(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "vorn: " << e.what() << "\n";
    if (!HasDisplay() && !HasFlag(argc, argv, "--headless")) ExplainHeadless();
    return 2;
  } catch (...) {
    // Caught so that the stack unwinds and the game is saved on the way.
    std::cerr << "vorn: ended by an unknown error\n";
    return 2;
  }
}
