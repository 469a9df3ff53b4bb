// Engine: the frame loop.
#include "platform/app/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/QuitSignal.h"
#include "platform/app/Screen.h"
#include "platform/app/ScreenCapture.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlBackend.h"
#ifdef __EMSCRIPTEN__
#include "platform/backends/web/WebBackend.h"
#endif
#include "platform/input/GuiEvent.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Resources.h"

namespace {
Engine* currentEngine = nullptr;

SdlWindowSetup WindowSetup(const EngineOptions& o, int width, int height) {
  SdlWindowSetup setup;
  setup.title = o.title;
  setup.width = width;
  setup.height = height;
  setup.sizeGiven = o.width > 0;
  if (!o.iconFile.empty()) setup.iconSvg = Resources::AssetsFolder() + "/" + o.iconFile;
  if (o.rememberWindowPlace) setup.placeFile = Application::persistentDataPath() + "/" + WindowPlace::FILE_NAME;
  return setup;
}
}  // namespace

Engine* Engine::current() { return currentEngine; }

Engine::Engine(const EngineOptions& options) : Engine(options, {}) {}

Engine::Engine(const EngineOptions& options, const std::function<void()>& whileOpening) : opts(options) {
  int w = opts.width > 0 ? opts.width : 540, h = opts.height > 0 ? opts.height : 960;
  Application::SetHeadless(opts.headless);
  // The data folder first: the window's remembered place lies in it.
  if (!opts.dataDir.empty()) Application::SetPersistentDataPath(opts.dataDir);
  if (opts.headless)
    backendPtr = std::make_unique<HeadlessBackend>(w, h);
  else
#ifdef __EMSCRIPTEN__
    backendPtr = std::make_unique<WebBackend>(WindowSetup(opts, w, h));
#else
    backendPtr = std::make_unique<SdlBackend>(WindowSetup(opts, w, h));
#endif
  if (opts.hasSeed) Application::SetRandomSeed(opts.seed);
  Screen::SetSize(backendPtr->pixelWidth(), backendPtr->pixelHeight());
  Screen::SetRefreshRate(backendPtr->refreshRate());
  Time::Reset();
  Input::Reset();
  Application::ResetQuit();
  scenePtr = std::make_unique<Scene>();
  events = std::make_unique<EventSystem>(*scenePtr);
  frameEvents.reserve(64);
  currentEngine = this;
  try {
    OpenRendererWhile(whileOpening);
  } catch (...) {
    currentEngine = nullptr;
    throw;
  }
  // A renderer may draw to more pixels than the window had (never seen so far): its size holds.
  Screen::SetSize(backendPtr->pixelWidth(), backendPtr->pixelHeight());
  frameStartCounter = SDL_GetPerformanceCounter();
}

void Engine::OpenRendererWhile(const std::function<void()>& work) {
#ifdef __EMSCRIPTEN__
  // A page's main thread must not wait on a worker that may need it (the file system and a new thread's
  // start are served by the main thread there); the browser's renderer opens quickly anyway.
  constexpr bool threads = false;
#else
  constexpr bool threads = true;
#endif
  // A headless run opens nothing slow: everything stays on the main thread.
  if (!work || !threads || backendPtr->isHeadless()) {
    if (work) work();
    backendPtr->OpenRenderer();
    return;
  }
  std::exception_ptr failed;
  std::thread worker([&work, &failed] {
    try {
      work();
    } catch (...) {
      failed = std::current_exception();
    }
  });
  try {
    backendPtr->OpenRenderer();
  } catch (...) {
    worker.join();
    throw;
  }
  worker.join();
  if (failed) std::rethrow_exception(failed);
}

Engine::~Engine() {
  frameDriver.reset();
  events.reset();
  scenePtr.reset();
  backendPtr.reset();
  if (currentEngine == this) currentEngine = nullptr;
}

int Engine::Run() {
  while (Frame()) {
  }
  if (frameDriver) return frameDriver->exitCode();
  return exitStatus;
}

void Engine::ApplyEvent(const InputEvent& e) {
  float h = static_cast<float>(Screen::height());
  auto gui = [&](GuiEventType type, Vector2 pos) {
    GuiEvent g;
    g.type = type;
    g.mousePosition = {pos.x, h - pos.y};
    g.button = e.button;
    g.keyCode = e.keyCode;
    g.delta = {e.delta.x, -e.delta.y};
    scenePtr->DispatchGuiEvent(g);
  };
  switch (e.type) {
    case InputEventType::MouseDown:
      Input::FeedMouseButton(e.button, true, e.position);
      gui(GuiEventType::MouseDown, e.position);
      if (e.button == 0) events->PointerDown(e.position, 0);
      break;
    case InputEventType::MouseUp:
      Input::FeedMouseButton(e.button, false, e.position);
      gui(GuiEventType::MouseUp, e.position);
      if (e.button == 0) events->PointerUp(e.position, 0);
      break;
    case InputEventType::MouseMove:
      Input::FeedMouseMove(e.position);
      if (Input::GetMouseButton(0)) gui(GuiEventType::MouseDrag, e.position);
      events->PointerMove(e.position);
      break;
    case InputEventType::Wheel:
      Input::FeedWheel(e.delta);
      gui(GuiEventType::ScrollWheel, e.position);
      events->Scroll(e.position, e.delta);
      break;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      Input::FeedKey(e.keyCode, e.type == InputEventType::KeyDown);
      gui(e.type == InputEventType::KeyDown ? GuiEventType::KeyDown : GuiEventType::KeyUp, Input::mousePosition());
      break;
    case InputEventType::TouchBegin:
    case InputEventType::TouchMove:
    case InputEventType::TouchEnd: {
      // A single touch is the primary mouse button for the GUI hook and the event system as well.
      bool primaryBefore = Input::GetMouseButton(0);
      TouchPhase phase = e.type == InputEventType::TouchBegin ? TouchPhase::Began
                         : e.type == InputEventType::TouchEnd ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
      Input::FeedTouch(e.fingerId, phase, e.position);
      bool primaryAfter = Input::GetMouseButton(0);
      if (!primaryBefore && primaryAfter) {
        gui(GuiEventType::MouseDown, e.position);
        events->PointerDown(e.position, 0);
      } else if (primaryBefore && !primaryAfter) {
        gui(GuiEventType::MouseUp, e.position);
        events->PointerUp(e.position, 0);
      } else if (primaryAfter && phase == TouchPhase::Moved && Input::primaryTouchFinger() == e.fingerId) {
        gui(GuiEventType::MouseDrag, e.position);
        events->PointerMove(e.position);
      }
      break;
    }
    case InputEventType::Focus:
      Application::SetFocused(e.flag);
      scenePtr->BroadcastApplicationFocus(e.flag);
      break;
    case InputEventType::Pause:
      if (Application::isPaused() == e.flag) break;
      Application::SetPaused(e.flag);
      scenePtr->BroadcastApplicationPause(e.flag);
      break;
    case InputEventType::Expose:
      uiRenderer.ForgetPresented();
      break;
    case InputEventType::Resize:
      uiRenderer.ForgetPresented();
      Screen::SetSize(e.width, e.height);
      Screen::SetRefreshRate(backendPtr->refreshRate());
      break;
    case InputEventType::Quit:
      Application::Quit();
      break;
  }
}

void Engine::Submit() {
  uiRenderer.Submit(backendPtr->renderer(), clearColor);
  drawnThisFrame = true;
}

SDL_Surface* Engine::CaptureNow() {
  Canvas::ForceUpdateCanvases();
  uiRenderer.BuildFrame(*scenePtr, Screen::width(), Screen::height());
  Submit();
  // The back buffer now holds this picture, not the one presented.
  uiRenderer.ForgetPresented();
  return backendPtr->ReadPixels();
}

bool Engine::Frame() {
  if (!running) return false;
  drawnThisFrame = false;
  uint64_t now = SDL_GetPerformanceCounter();
  float real = static_cast<float>(now - frameStartCounter) / static_cast<float>(SDL_GetPerformanceFrequency());
  frameStartCounter = now;
  Time::Advance(opts.fixedDt > 0 ? opts.fixedDt : std::min(real, 0.25f));
  Input::BeginFrame();

  frameEvents.clear();
  if (frameDriver && !frameDriver->BeginFrame(*this, frameEvents)) {
    running = false;
    return false;
  }
  backendPtr->PollEvents(frameEvents);
  for (size_t i = 0; i < frameEvents.size(); ++i) ApplyEvent(frameEvents[i]);

  scenePtr->RunUpdates();
  scenePtr->RunTimers();
  scenePtr->ProcessDestroyQueue();
  scenePtr->RunLayout();
  UpdateRasterScale();

  backendPtr->SetVSync(Application::vSyncCount() > 0);
  // Until a first picture is on the screen every frame is drawn: a render interval set in the first
  // frame's updates would leave a new window empty for its next frames (and whatever the second
  // frame does, opening the sound card, before it).
  if (Application::willCurrentFrameRender() || ScreenCapture::HasPending() || changedFrames == 0) {
    // Nobody looks at a headless run's frames: the geometry is built as in a window, but the software
    // rasteriser (nearly all of a headless frame's time) only runs for a frame that is captured.
    const bool capture = ScreenCapture::HasPending();
    const bool rasterise = capture || !backendPtr->isHeadless();
    if (!ShowsSomethingNew(capture)) {
      ++unchangedFrames;
    } else {
      ++changedFrames;
      uiRenderer.KeepAsPresented(clearColor);
      if (rasterise) Submit();
      if (capture) {
        SDL_Surface* pixels = backendPtr->ReadPixels();
        ScreenCapture::WritePending(pixels);
        if (pixels) SDL_FreeSurface(pixels);
      }
      if (rasterise) backendPtr->Present();
    }
  }
  if (frameDriver) frameDriver->EndFrame(*this);
  if (Application::isQuitRequested() || QuitSignal::IsRequested()) running = false;
  if (running) Pace();
  return running;
}

// Builds the frame unless the scene did not change since the frame on the screen was built, and tells
// whether it differs from that one. A capture reads the back buffer, which holds no kept picture: it
// is always built and drawn.
bool Engine::ShowsSomethingNew(bool capture) {
  if (!capture && uiRenderer.PresentedIsCurrent(clearColor, Screen::width(), Screen::height())) {
    ++unbuiltFrames;
    return false;
  }
  uiRenderer.BuildFrame(*scenePtr, Screen::width(), Screen::height());
  return capture || !uiRenderer.SameAsPresented(clearColor);
}

// Pictures are rasterised for the first shown canvas (a hidden one keeps the factor of its last layout).
// The first factor applies at once; later changes (a window being resized) wait until the factor has
// held for a few frames, so that a resize does not rasterise every picture again in every frame.
void Engine::UpdateRasterScale() {
  constexpr int SETTLE_FRAMES = 8;
  for (int i = 0; i < scenePtr->rootCount(); ++i)
    if (Canvas* c = Canvas::On(scenePtr->GetRoot(i)); c && c->isActiveAndEnabled()) {
      const float factor = c->scaleFactor();
      if (factor != wantedRasterScale) {
        wantedRasterScale = factor;
        rasterSteadyFrames = 0;
      } else if (rasterSteadyFrames < SETTLE_FRAMES) {
        ++rasterSteadyFrames;
      }
      if (!rasterScaleApplied || rasterSteadyFrames >= SETTLE_FRAMES) {
        Resources::SetRasterScale(factor);
        rasterScaleApplied = true;
      }
      return;
    }
}

void Engine::Pace() {
  if (backendPtr->isHeadless() || backendPtr->isPacedByHost()) return;
  // With vertical sync the present of a drawn frame waits for the display; skipped frames and
  // frames without vertical sync sleep to the display's (or the target) rate.
  auto* sdl = static_cast<SdlBackend*>(backendPtr.get());
  // A minimised window's present may not wait for the display: a paused run sleeps its frame away.
  if (drawnThisFrame && Application::vSyncCount() > 0 && sdl->isAccelerated() && !Application::isPaused()) {
    paceDeadline = 0;
    return;
  }
  int hz = Screen::currentResolution().refreshRate > 0 ? Screen::currentResolution().refreshRate : 60;
  double frame = Application::vSyncCount() > 0 ? 1.0 / hz
                 : Application::targetFrameRate() > 0 ? 1.0 / Application::targetFrameRate()
                                                      : 1.0 / hz;
  // Deadlines a frame apart, to the nanosecond: sleeping whole milliseconds after each frame's start
  // ran the loop at about 63 frames a second for 60. A frame that ends past its deadline starts the
  // count again from now, so a slow frame is not followed by a burst of unslept ones.
  const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto period = static_cast<uint64_t>(frame * perSecond);
  const uint64_t now = SDL_GetPerformanceCounter();
  paceDeadline = (paceDeadline == 0 ? frameStartCounter : paceDeadline) + period;
  if (paceDeadline <= now) {
    paceDeadline = now;
    return;
  }
  std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<int64_t>((paceDeadline - now) * 1e9 / perSecond)));
}
