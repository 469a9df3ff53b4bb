// Pieces every frame benchmark shares: a replaced global operator new that counts heap allocations,
// the headless engine it measures and the steps of a frame short of rasterising. The replacement
// functions are defined here, so a benchmark program includes this header from its one source file.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace frame_bench {
inline std::atomic<long> allocations{0};
inline std::atomic<bool> measuring{false};

constexpr int WIDTH = 1080, HEIGHT = 1920;
constexpr int WARM_FRAMES = 120;  // glyphs, particles, buffers

inline EngineOptions Options() { return EngineOptions::Headless(WIDTH, HEIGHT).Seeded(1); }

// Updates, timers, destruction, layout and the geometry of the frame: everything but SDL's rasteriser.
inline void LogicAndGeometry(Engine& e) {
  Time::Advance(1.0f / 60);
  Input::BeginFrame();
  e.scene().RunUpdates();
  e.scene().RunTimers();
  e.scene().ProcessDestroyQueue();
  e.scene().RunLayout();
  e.renderer().BuildFrame(e.scene(), WIDTH, HEIGHT);
}

inline void WarmUp(Engine& e) {
  for (int i = 0; i < WARM_FRAMES; ++i) e.Frame();
}

// The measured frames start: the count so far. VORN_TRAP_ALLOC=1 then stops at the first allocation,
// for a debugger's backtrace.
inline long StartMeasuring() {
  measuring = true;
  return allocations.load();
}

// Allocations since `before`, per benchmark iteration.
inline benchmark::Counter AllocationsSince(long before) {
  measuring = false;
  return benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
// The whole frame loop (Engine::Frame) measured: its allocations, and per frame the frames that were
// built ("built") and those that showed something new ("drawn": a window draws and presents only those).
inline void MeasureEngineFrames(benchmark::State& state, Engine& e) {
  const int drawnBefore = e.changedFrameCount(), builtBefore = e.builtFrameCount();
  const long allocsBefore = StartMeasuring();
  for (auto _ : state)
    if (!e.Frame()) state.SkipWithError("the frame loop stopped");
  state.counters["allocs"] = AllocationsSince(allocsBefore);
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(e.changedFrameCount() - drawnBefore),
                                               benchmark::Counter::kAvgIterations);
  state.counters["built"] = benchmark::Counter(static_cast<double>(e.builtFrameCount() - builtBefore),
                                               benchmark::Counter::kAvgIterations);
}

// The measured loop of the frame benchmarks: beforeEachFrame (may be empty), then the logic and the
// geometry of a frame; the counters report its allocations and what the last frame drew.
template <class BeforeEachFrame>
void MeasureFrames(benchmark::State& state, Engine& e, BeforeEachFrame beforeEachFrame) {
  const long before = StartMeasuring();
  for (auto _ : state) {
    beforeEachFrame();
    LogicAndGeometry(e);
    benchmark::DoNotOptimize(e.renderer().triangleCount());
  }
  state.counters["allocs"] = AllocationsSince(before);
  state.counters["triangles"] = e.renderer().triangleCount();
  state.counters["batches"] = e.renderer().batchCount();
  state.counters["graphics"] = e.renderer().graphicCount();
}
inline void MeasureFrames(benchmark::State& state, Engine& e) {
  MeasureFrames(state, e, [] {});
}
}  // namespace frame_bench

// The replacement pairs malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  frame_bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (frame_bench::measuring.load(std::memory_order_relaxed) && std::getenv("VORN_TRAP_ALLOC")) __builtin_trap();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
