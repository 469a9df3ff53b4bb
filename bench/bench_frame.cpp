// bench_frame: one frame of the engine's showcase in the headless backend at 1080 x 1920.
//   BM_ShowcaseFrame          updates, timers, destruction, layout and the geometry of the frame
//   BM_ShowcaseEngineFrame    the whole headless frame loop (Engine::Frame): the same plus time,
//                             input, pacing decisions; everything but SDL's software rasteriser
//   BM_ShowcaseFrameRaster    the same plus rasterising and presenting (for comparison)
//   BM_ShowcaseAtRest         the frame loop with nothing touched: "drawn" counts the frames whose
//                             picture changed (a window draws and presents only those), "built" the
//                             frames whose geometry was built at all (only those in which something
//                             in the scene changed), per frame
// The game's own figure at rest in a real window (share of a core, with and without a running clock)
// comes from bench/idle_cpu.sh.
// The allocs counter is the number of heap allocations per measured frame (a replaced operator new).
#include "FrameBenchSupport.h"
#include "platform/showcase/Showcase.h"

namespace {

using namespace frame_bench;

void BM_ShowcaseFrame(benchmark::State& state) {
  Engine engine(Options());
  BuildShowcase(engine.scene());
  WarmUp(engine);
  MeasureFrames(state, engine);
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMicrosecond);

void BM_ShowcaseEngineFrame(benchmark::State& state) {
  Engine engine(Options());
  BuildShowcase(engine.scene());
  WarmUp(engine);
  const long allocsBefore = StartMeasuring();
  for (auto _ : state)
    if (!engine.Frame()) state.SkipWithError("the frame loop stopped");
  state.counters["allocs"] = AllocationsSince(allocsBefore);
}
BENCHMARK(BM_ShowcaseEngineFrame)->Unit(benchmark::kMicrosecond);

void BM_ShowcaseFrameRaster(benchmark::State& state) {
  Engine engine(Options());
  BuildShowcase(engine.scene());
  WarmUp(engine);
  int before = Time::frameCount();
  const long allocsBefore = StartMeasuring();
  for (auto _ : state) {
    if (!engine.Frame()) state.SkipWithError("the frame loop stopped");
    engine.renderer().Submit(engine.backend().renderer());  // headless frames are not rasterised by themselves
    engine.backend().Present();
  }
  state.counters["frames"] = Time::frameCount() - before;
  state.counters["allocs"] = AllocationsSince(allocsBefore);
}
BENCHMARK(BM_ShowcaseFrameRaster)->Unit(benchmark::kMillisecond);

void BM_ShowcaseAtRest(benchmark::State& state) {
  Engine engine(Options());
  BuildShowcase(engine.scene());
  WarmUp(engine);
  MeasureEngineFrames(state, engine);
}
BENCHMARK(BM_ShowcaseAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
