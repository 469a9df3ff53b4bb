// bench_controls: one frame of the showcase's controls page in the headless backend at 1080 x 1920,
// with its effects, attention animations, path mover and particles running.
//   BM_ControlsPageFrame        updates, timers, destruction, layout and the geometry of the frame
//                               (everything but SDL's software rasteriser), the page at rest
//   BM_ControlsPageGlideFrame   the same while the list glides (flung again whenever it stopped)
// The allocs counter is the number of heap allocations per measured frame (a replaced operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/showcase/Showcase.h"
#include "platform/time/Time.h"
#include "toolkit/controls/ScrollRectEx.h"
#include "toolkit/showcase/ControlsShowcase.h"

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

void Frames(benchmark::State& state, bool glide) {
  Engine engine(Options());
  GameObject* page = BuildControlsShowcase(BuildShowcase(engine.scene()));
  page->SetActive(true);
  auto* list = page->Find("List/View")->GetComponent<ScrollRectEx>();
  for (int i = 0; i < 120; ++i) engine.Frame();  // warm: glyphs, particles, buffers
  const long before = allocations.load();
  for (auto _ : state) {
    if (glide && !list->IsScrolling()) list->ScrollDownBy(list->verticalNormalizedPosition() > 0.5f ? 3000 : -3000);
    LogicAndGeometry(engine);
    benchmark::DoNotOptimize(engine.renderer().triangleCount());
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["triangles"] = engine.renderer().triangleCount();
  state.counters["graphics"] = engine.renderer().graphicCount();
}

void BM_ControlsPageFrame(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_ControlsPageFrame)->Unit(benchmark::kMicrosecond);

void BM_ControlsPageGlideFrame(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_ControlsPageGlideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
