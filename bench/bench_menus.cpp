// bench_menus: one frame of the menus in the headless backend at 1080 x 1920, on the program's real
// scene (silent clips, no saved game):
//   BM_MainMenuFrame   the main menu at rest over its panorama
//   BM_SettingsFrame   the new-tournament screen at rest, with its skin preview
// Each measures updates, timers, destruction, layout and the geometry of the frame (everything but SDL's
// software rasteriser); the allocs counter is the number of heap allocations per measured frame.
//   BM_GameAtRest      the whole frame loop (Engine::Frame) on the game screen of a two-humans game that
//                      nobody touches, without a clock and (argument 1) with one: what a window pays for
//                      each of its 60 frames a second at rest, short of polling the window system and
//                      sleeping; "built" counts the frames whose geometry was built, "drawn" those that
//                      showed something new (a window draws and presents only those), per frame
#include <filesystem>

#include "FrameBenchSupport.h"
#include "scene/GameScreenScene.h"
#include "screen/GameController.h"
#include "shell/MainMenuController.h"
#include "shell/TournamentOptions.h"

namespace {

using namespace frame_bench;

// A fresh data folder for the saved game, so that no earlier run's game is continued.
void UseFreshDataFolder() {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "vorn-bench-menus";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  GameController::lastGameFullFileName = (data / "LastGame.xml").string();
}

void Frames(benchmark::State& state, bool settings) {
  UseFreshDataFolder();
  Engine engine(Options());
  const GameScreenScene::Built built = GameScreenScene::Build({});
  GameScreenScene::Start(built);
  if (settings) built.mainMenu->ButtonNewTournament_Clicked();
  WarmUp(engine);
  MeasureFrames(state, engine);
  GameController::lastGameFullFileName.clear();
}

void BM_MainMenuFrame(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_SettingsFrame(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_SettingsFrame)->Unit(benchmark::kMicrosecond);

void BM_GameAtRest(benchmark::State& state) {
  UseFreshDataFolder();
  Engine engine(Options());
  const GameScreenScene::Built built = GameScreenScene::Build({});
  GameScreenScene::Start(built);
  TournamentOptions tournament;
  tournament.mode = 0;  // two humans
  // An hour, against a fixed 100 s of measured frames: the clock must not run out, or the end of the
  // game's animations would be measured as the clock's cost (a fast frame ran millions of them).
  tournament.clockSeconds = state.range(0) ? 3600 : 0;
  tournament.StartTournament(*built.mainMenu, *built.settings);
  for (int i = 0; i < 5 * 60; ++i) engine.Frame();  // the start-up's animations end
  MeasureEngineFrames(state, engine);
  GameController::lastGameFullFileName.clear();
}
BENCHMARK(BM_GameAtRest)->Arg(0)->Arg(1)->Iterations(100 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
