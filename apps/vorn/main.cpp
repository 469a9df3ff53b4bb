// vorn: the game. Without options it opens the game window; `--mode N --size S --clock SEC
// --safe-move 0|1` start a tournament, `--debug` switches debug mode on. `--showcase` runs the engine's
// showcase, `--play-sounds` and `--write-wavs DIR` the sound checks, `--terminal` the terminal
// demonstration. The engine's options (--headless, --fixed-dt, --seed, --data-dir, --size WxH,
// --script FILE) apply to the game and the showcase.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "StartupReport.h"
#include "TerminalDemo.h"
#include "audio/ClipLibrary.h"
#include "audio/PlaySounds.h"
#include "platform/app/Engine.h"
#include "platform/app/EngineOptions.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/script/ScriptRunner.h"
#include "platform/showcase/Showcase.h"
#include "platform/ui/Resources.h"
#include "scene/GameScreenScene.h"
#include "screen/GameController.h"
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
  std::vector<char*> rest;
  for (std::string& a : args) rest.push_back(a.data());
  const EngineOptions options = EngineOptions::Parse(static_cast<int>(rest.size()), rest.data());
  if (!options.headless && !HasDisplay()) {
    ExplainHeadless();
    return 2;
  }

  StartupReport report;
  report.Mark("main");
  Engine engine(options);
  report.Mark("engine");
  GameController::WaitForTheSearchOnAFixedStep = options.fixedDt > 0;
  const float* c = GameScreenScene::SCREEN_COLOR;
  engine.SetClearColor({c[0], c[1], c[2], c[3]});
  // The sounds are made in the background: the effects now, the music when it is played (a menu track,
  // the fireworks tune); the first frame waits for none of them.
  const ClipLibrary clips = ClipLibrary::Deferred(Resources::AssetsFolder() + "/sounds");
  const AudioClipLoader::StopAtEnd stopLoader;  // however the run ends, no maker outlives it
  clips.LoadEffects();
  GameScreenScene::Clips sounds{clips.Get(ClipLibrary::BUTTON_CLICK), clips.Get(ClipLibrary::GAME_STARTED),
                                clips.Get(ClipLibrary::TOKEN_PLACED), clips.Get(ClipLibrary::TOKEN_ERROR),
                                clips.Get(ClipLibrary::GAME_WON),     clips.Get(ClipLibrary::GAME_LOST),
                                clips.Get(ClipLibrary::GAME_TIE)};
  const GameScreenScene::Built scene = GameScreenScene::Build(sounds);
  report.Mark("scene built");
  GameScreenScene::Start(scene);
  report.Mark("scene started");
  if (tournament.StartsTournament()) {
    tournament.StartTournament(*scene.game);
    scene.game->Show(nullptr, nullptr);
  }
  if (tournament.debug) scene.program->SetIsDebug(true);

  ProgramGlobal* root = scene.program;
  BackgroundSave::Install([root] { root->SaveGame(); });
  if (!options.scriptPath.empty())
    engine.SetDriver(std::make_unique<ScriptRunner>(ScriptRunner::FromFile(options.scriptPath)));

  bool running = true;
  while (running) {
    std::lock_guard<std::recursive_mutex> frame(BackgroundSave::FrameMutex());
    running = engine.Frame();
    report.FrameEnded();
    if (AudioClipLoader::Shared().Idle()) report.ClipsReady();
  }
  // Closing the window (or the end of a scripted run) is quitting: the game is kept for the next start.
  {
    std::lock_guard<std::recursive_mutex> frame(BackgroundSave::FrameMutex());
    root->SaveGame();
  }
  BackgroundSave::Remove();
  report.Print();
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
  }
}
