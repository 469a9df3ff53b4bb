// bench_controls: one frame of the showcase's controls page in the headless backend at 1080 x 1920,
// with its effects, attention animations, path mover and particles running.
//   BM_ControlsPageFrame        updates, timers, destruction, layout and the geometry of the frame
//                               (everything but SDL's software rasteriser), the page at rest
//   BM_ControlsPageGlideFrame   the same while the list glides (flung again whenever it stopped)
// The allocs counter is the number of heap allocations per measured frame (a replaced operator new).
#include "FrameBenchSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/showcase/Showcase.h"
#include "toolkit/controls/ScrollRectEx.h"
#include "toolkit/fps/FPSController.h"
#include "toolkit/showcase/ControlsShowcase.h"

namespace {

using namespace frame_bench;

void Frames(benchmark::State& state, bool glide) {
  FPSController::ResetControllerCount();  // each run builds its own page with its own governor
  Engine engine(Options());
  GameObject* page = BuildControlsShowcase(BuildShowcase(engine.scene()));
  page->SetActive(true);
  auto* list = page->Find("List/View")->GetComponent<ScrollRectEx>();
  WarmUp(engine);
  MeasureFrames(state, engine, [&] {
    if (glide && !list->IsScrolling()) list->ScrollDownBy(list->verticalNormalizedPosition() > 0.5f ? 3000 : -3000);
  });
}

void BM_ControlsPageFrame(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_ControlsPageFrame)->Unit(benchmark::kMicrosecond);

void BM_ControlsPageGlideFrame(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_ControlsPageGlideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
