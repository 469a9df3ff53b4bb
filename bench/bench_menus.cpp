// bench_menus: one frame of the menus in the headless backend at 1080 x 1920, on the program's real
// scene (silent clips, no saved game):
//   BM_MainMenuFrame   the main menu at rest over its panorama
//   BM_SettingsFrame   the new-tournament screen at rest, with its skin preview
// Each measures updates, timers, destruction, layout and the geometry of the frame (everything but SDL's
// software rasteriser); the allocs counter is the number of heap allocations per measured frame.
#include <filesystem>

#include "FrameBenchSupport.h"
#include "scene/GameScreenScene.h"
#include "screen/GameController.h"
#include "shell/MainMenuController.h"

namespace {

using namespace frame_bench;

void Frames(benchmark::State& state, bool settings) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "vorn-bench-menus";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  GameController::lastGameFullFileName = (data / "LastGame.xml").string();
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

}  // namespace

BENCHMARK_MAIN();
