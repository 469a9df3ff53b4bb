// vorn: the game. Without options it opens the game window on the main menu; the options (VornOptions,
// `vorn --help`) skip the menus and start a tournament as the new-tournament screen's start button
// would, run it headless with a script, add the demo recording tool, or run one of the tools instead.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <mutex>

#include "StartupReport.h"
#include "TerminalDemo.h"
#include "VornOptions.h"
#include "audio/ClipLibrary.h"
#include "audio/PlaySounds.h"
#include "model/SavedGameAtomicFile.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/EngineOptions.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/app/QuitSignal.h"
#include "platform/app/SaveOnException.h"
#include "platform/script/ScriptRunner.h"
#include "platform/showcase/Showcase.h"
#include "platform/ui/Resources.h"
#include "scene/DemoToolScene.h"
#include "scene/GameScreenScene.h"
#include "scene/popups/WindowScriptSteps.h"
#include "screen/GameController.h"
#include "shell/BackgroundSave.h"
#include "shell/MainMenuController.h"
#include "shell/ProgramGlobal.h"
#include "shell/SettingsMenuController.h"
#include "shell/TournamentOptions.h"
#include "toolkit/showcase/ControlsShowcase.h"
#ifdef __EMSCRIPTEN__
#include "platform/backends/web/BrowserLoop.h"
#endif

namespace {

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
#endif
}

void ExplainHeadless() {
  std::cerr << "vorn: there is no display to open the game window on.\n"
               "      Run it headless with a script, for example:\n"
               "        vorn --headless --script tests/e2e/game_novice_won.vscript\n"
               "      or in a virtual display: xvfb-run -a vorn\n";
}

int PrintPaths(const EngineOptions& options) {
  if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
  std::cout << "assets: " << Resources::AssetsFolder() << "\ndata: " << Application::persistentDataPath() << "\n";
  return 0;
}

int RunGame(const EngineOptions& options, const TournamentOptions& tournament, const DemoToolScene::Options& demo) {
  if (!options.headless && !HasDisplay()) {
    ExplainHeadless();
    return 2;
  }
  // Nothing reaches a headless run but its script: without one it would run without end, unseen.
  if (options.headless && options.scriptPath.empty()) {
    std::cerr << "vorn: --headless needs --script FILE (a headless run has no other input)\n";
    return 2;
  }

  // Kept with the engine: in the browser the frames run after this function has returned.
  const auto report = std::make_shared<StartupReport>();
  report->Mark("main");
  // The sounds are made in the background: the effects now, the music when it is played (a menu track,
  // the fireworks tune); the first frame waits for none of them.
  const ClipLibrary clips = ClipLibrary::Deferred(Resources::AssetsFolder() + "/sounds");
  // However the run ends, no maker outlives it (held by the last step of the run).
  const auto stopLoader = std::make_shared<AudioClipLoader::StopAtEnd>();
  GameScreenScene::Built scene;
  // The scene is built while the window's renderer is being made.
  auto build = [&clips, &scene, &report, &options] {
    report->Mark("window open");
    clips.LoadEffects();
    GameScreenScene::Clips sounds{clips.Get(ClipLibrary::BUTTON_CLICK), clips.Get(ClipLibrary::GAME_STARTED),
                                  clips.Get(ClipLibrary::TOKEN_PLACED), clips.Get(ClipLibrary::TOKEN_ERROR),
                                  clips.Get(ClipLibrary::GAME_WON),     clips.Get(ClipLibrary::GAME_LOST),
                                  clips.Get(ClipLibrary::GAME_TIE),     clips.MenuMusic()};
    scene = GameScreenScene::Build(sounds);
    report->Mark("scene built");
    // A headless run draws only the frames it captures: it makes no picture before it needs one.
    if (!options.headless) {
      GameScreenScene::PrepareFirstPictures(scene);
      report->Mark("pictures made");
    }
  };
  std::shared_ptr<Engine> enginePtr = std::make_shared<Engine>(options, build);
  Engine& engine = *enginePtr;
  report->Mark("engine");
  QuitSignal::Install();  // after the backend: SIGTERM and SIGINT end the loop, which then saves
  GameController::WaitForTheSearchOnAFixedStep = options.fixedDt > 0;
  const float* c = GameScreenScene::SCREEN_COLOR;
  engine.SetClearColor({c[0], c[1], c[2], c[3]});
  GameScreenScene::Start(scene);
  report->Mark("scene started");
  // From here on (the saved game is loaded) an error that ends the program saves the game first.
  const SaveOnException saveOnError([&scene] {
    std::lock_guard<std::recursive_mutex> frame(BackgroundSave::FrameMutex());
    scene.program->SaveGame();
  });
  SavedGameAtomicFile::RemoveStaleTemporaryFiles(GameController::lastGameFullFileName);
  if (tournament.StartsTournament()) tournament.StartTournament(*scene.mainMenu, *scene.settings);
  if (tournament.debug) scene.program->SetIsDebug(true);
  if (demo.Given() && !DemoToolScene::Build(demo, Application::isDevelopmentBuild()))
    std::cerr << "vorn: the demo recording tool (--demo-dir) exists only in development builds.\n";

  ProgramGlobal* root = scene.program;
  BackgroundSave::Install([root] { root->SaveGame(); });
  WindowScriptSteps::Register();
  if (!options.scriptPath.empty())
    engine.SetDriver(std::make_unique<ScriptRunner>(ScriptRunner::FromFile(options.scriptPath)));

  auto frame = [enginePtr, report] {
    std::lock_guard<std::recursive_mutex> lock(BackgroundSave::FrameMutex());
    const bool running = enginePtr->Frame();
    report->FrameEnded(enginePtr->changedFrameCount());
    if (AudioClipLoader::Shared().Idle()) report->ClipsReady();
    return running;
  };
  // Closing the window (or the end of a scripted run) is quitting: the game is kept for the next start.
  auto finish = [enginePtr, root, report, stopLoader] {
    {
      std::lock_guard<std::recursive_mutex> lock(BackgroundSave::FrameMutex());
      root->SaveGame();
    }
    BackgroundSave::Remove();
    report->Print();
    return enginePtr->driver() ? enginePtr->driver()->exitCode() : 0;
  };
#ifdef __EMSCRIPTEN__
  BrowserLoop::Run(frame, finish);
  return 0;
#else
  while (frame()) {
  }
  return finish();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  VornOptions o;
  if (auto status = ParseVornOptions(argc, argv, o, std::cout, std::cerr)) return *status;
  try {
    switch (o.run) {
      case VornOptions::Run::Terminal: return RunTerminalDemo(o.terminal);
      case VornOptions::Run::Paths: return PrintPaths(o.engine);
      case VornOptions::Run::Sounds: return RunPlaySounds(o.sounds, o.engine);
      case VornOptions::Run::Showcase: return RunShowcase(o.engine, &BuildControlsShowcase);
      case VornOptions::Run::Game: return RunGame(o.engine, o.tournament, o.demo);
    }
  } catch (const std::exception& e) {
    std::cerr << "vorn: " << e.what() << "\n";
    if (!HasDisplay() && !o.engine.headless) ExplainHeadless();
  } catch (...) {
    // Caught so that the stack unwinds and the game is saved on the way.
    std::cerr << "vorn: ended by an unknown error\n";
  }
  return 2;
}
