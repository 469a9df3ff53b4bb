// bench_frame: one frame of the engine's showcase in the headless backend at 1080 x 1920.
//   BM_ShowcaseFrame          updates, timers, destruction, layout and the geometry of the frame
//   BM_ShowcaseEngineFrame    the whole headless frame loop (Engine::Frame): the same plus time,
//                             input, pacing decisions; everything but SDL's software rasteriser
//   BM_ShowcaseFrameRaster    the same plus rasterising and presenting (for comparison)
// The allocs counter is the number of heap allocations per measured frame (a replaced operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/showcase/Showcase.h"
#include "platform/time/Time.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The replacement pairs malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

EngineOptions Options() {
  EngineOptions o;
  o.headless = true;
  o.fixedDt = 1.0f / 60;
  o.width = 1080;
  o.height = 1920;
  o.hasSeed = true;
  o.seed = 1;
  return o;
}

void LogicAndGeometry(Engine& e) {
  Time::Advance(1.0f / 60);
  Input::BeginFrame();
  e.scene().RunUpdates();
  e.scene().RunTimers();
  e.scene().ProcessDestroyQueue();
  e.scene().RunLayout();
  e.renderer().BuildFrame(e.scene(), 1080, 1920);
}

void BM_ShowcaseFrame(benchmark::State& state) {
  Engine engine(Options());
  BuildShowcase(engine.scene());
  for (int i = 0; i < 120; ++i) engine.Frame();  // warm: glyphs, particles, buffers
  const long before = allocations.load();
  for (auto _ : state) {
    LogicAndGeometry(engine);
    benchmark::DoNotOptimize(engine.renderer().triangleCount());
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["triangles"] = engine.renderer().triangleCount();
  state.counters["batches"] = engine.renderer().batchCount();
  state.counters["graphics"] = engine.renderer().graphicCount();
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMicrosecond);

void BM_ShowcaseEngineFrame(benchmark::State& state) {
  Engine engine(Options());
  BuildShowcase(engine.scene());
  for (int i = 0; i < 120; ++i) engine.Frame();
  const long allocsBefore = allocations.load();
  for (auto _ : state)
    if (!engine.Frame()) state.SkipWithError("the frame loop stopped");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations.load() - allocsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowcaseEngineFrame)->Unit(benchmark::kMicrosecond);

void BM_ShowcaseFrameRaster(benchmark::State& state) {
  Engine engine(Options());
  BuildShowcase(engine.scene());
  for (int i = 0; i < 120; ++i) engine.Frame();
  int before = Time::frameCount();
  const long allocsBefore = allocations.load();
  for (auto _ : state) {
    if (!engine.Frame()) state.SkipWithError("the frame loop stopped");
    engine.renderer().Submit(engine.backend().renderer());  // headless frames are not rasterised by themselves
    engine.backend().Present();
  }
  state.counters["frames"] = Time::frameCount() - before;
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations.load() - allocsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowcaseFrameRaster)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
