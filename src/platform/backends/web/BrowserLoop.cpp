// BrowserLoop: emscripten_set_main_loop over heap-held steps.
#include "platform/backends/web/BrowserLoop.h"

#include <emscripten.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>

#include "platform/backends/web/WebDataFolder.h"

namespace {

struct Steps {
  std::function<bool()> frame;
  std::function<int()> finish;
  bool first = true;
};

EM_JS(void, AnnounceFirstFrame, (), {
  if (Module['onVornFirstFrame']) Module['onVornFirstFrame']();
});

EM_JS(void, AnnounceExit, (int status), {
  Module['vornDataFolder'].whenWritten(function() { if (Module['onVornExit']) Module['onVornExit'](status); });
});

void Step(void* arg) {
  auto* steps = static_cast<Steps*>(arg);
  int status = 0;
  try {
    const bool more = steps->frame();
    if (steps->first) {
      steps->first = false;
      AnnounceFirstFrame();
    }
    if (more) return;
    emscripten_cancel_main_loop();
    status = steps->finish();
    // The steps (and the engine they hold) stay: the page keeps showing the last frame.
  } catch (const std::exception& e) {
    // main has returned long ago: what it would have caught ends the run here.
    emscripten_cancel_main_loop();
    std::fprintf(stderr, "vorn: %s\n", e.what());
    status = 2;
  }
  std::printf("vorn: the run ended with status %d\n", status);
  std::fflush(stdout);
  WebDataFolder::Sync();
  AnnounceExit(status);
}

}  // namespace

// For the page's measurements: the bytes of the module's memory the program has taken so far (static
// data, stacks and the heap up to its top; the module's memory is larger).
extern "C" EMSCRIPTEN_KEEPALIVE unsigned vorn_memory_in_use() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

void BrowserLoop::Run(std::function<bool()> frame, std::function<int()> finish) {
  auto* steps = new Steps{std::move(frame), std::move(finish)};
  // 0 frames per second: the browser's own rate (requestAnimationFrame); no simulated infinite loop,
  // so the caller returns and the frames run from the browser's event loop.
  emscripten_set_main_loop_arg(&Step, steps, 0, 0);
}
