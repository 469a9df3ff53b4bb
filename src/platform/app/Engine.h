// Engine: the frame loop over one backend. Owns the scene, the event system and the renderer.
// Each frame, in this order:
//   1. time advances (fixed step or real time), input edges are cleared
//   2. events: from the frame driver (script), then from the backend; each is applied in order:
//      Input state, OnGUI hooks (presses, releases, drags, wheel, keys), the event system's pointer
//      events, focus and pause hooks, resizes
//   3. Start (pending), Update, LateUpdate
//   4. timers of ExecuteAfter
//   5. deferred destructions
//   6. layout (canvas sizes, layout controllers, rectangle size hooks); the pictures' raster scale
//   7. drawing, when the render interval says so (or a capture is pending, or nothing has been shown
//      yet), then present; headless
//      runs build the frame's geometry but rasterise it only when it is captured. A frame whose
//      geometry, textures and clear colour equal those on the screen is neither drawn nor presented
//      (an idle screen costs no drawing), and while nothing in the scene changed (SceneVersion) the
//      geometry is not even built; an expose or a new size draws the next frame in any case
//   8. end-of-frame captures, then the frame driver's end of frame
//   9. pacing: vertical sync, or sleeping to the target frame rate / display refresh
// The run ends after a frame in which quitting was asked for (Application::Quit, the window closed, or
// a quit signal, QuitSignal).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/app/EngineOptions.h"
#include "platform/app/FrameDriver.h"
#include "platform/backends/Backend.h"
#include "platform/render/UIRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

class Engine {
 public:
  // Opens the backend (throws std::runtime_error when it cannot: no display, no renderer).
  explicit Engine(const EngineOptions& options);
  // The same, and runs `whileOpening` (building the scene) once the scene exists and the screen's size
  // is known, on a worker thread while a window's renderer is being made (the graphics driver loads),
  // else first; returns when both are done and rethrows what `whileOpening` threw. It must touch no
  // video function of SDL (the main thread's), only the scene, pictures, fonts and audio objects.
  Engine(const EngineOptions& options, const std::function<void()>& whileOpening);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  Scene& scene() { return *scenePtr; }
  EventSystem& eventSystem() { return *events; }
  UIRenderer& renderer() { return uiRenderer; }
  Backend& backend() { return *backendPtr; }
  const EngineOptions& options() const { return opts; }
  void SetDriver(std::unique_ptr<FrameDriver> driver) { frameDriver = std::move(driver); }
  FrameDriver* driver() const { return frameDriver.get(); }

  // Runs frames until quit; returns the exit status.
  int Run();
  // One frame; false once the run should end.
  bool Frame();
  // Draws the current state now and returns a copy of the pixels (caller frees).
  SDL_Surface* CaptureNow();
  void SetClearColor(Color c) { clearColor = c; }
  // Frames whose picture differed from the one on the screen (drawn and presented in a window; in a
  // headless run those that would have been), and frames due to be drawn that showed nothing new.
  int changedFrameCount() const { return changedFrames; }
  int unchangedFrameCount() const { return unchangedFrames; }
  // Of those, the frames not even built: nothing in the scene had changed since the last one built.
  int unbuiltFrameCount() const { return unbuiltFrames; }
  // Frames whose geometry was built: those due less the unbuilt ones.
  int builtFrameCount() const { return changedFrames + unchangedFrames - unbuiltFrames; }

 private:
  void ApplyEvent(const InputEvent& e);
  // Draws the frame built last into the back buffer.
  void Submit();
  bool ShowsSomethingNew(bool capture);
  void Pace();
  void UpdateRasterScale();
  void OpenRendererWhile(const std::function<void()>& work);

  EngineOptions opts;
  std::unique_ptr<Backend> backendPtr;
  std::unique_ptr<Scene> scenePtr;
  std::unique_ptr<EventSystem> events;
  std::unique_ptr<FrameDriver> frameDriver;
  UIRenderer uiRenderer;
  std::vector<InputEvent> frameEvents;
  Color clearColor = Color::black();
  uint64_t frameStartCounter = 0;
  uint64_t paceDeadline = 0;  // when the frame after this one is due; 0: not pacing by sleeping
  bool running = true;
  int exitStatus = 0;
  bool drawnThisFrame = false;
  int changedFrames = 0, unchangedFrames = 0, unbuiltFrames = 0;
  float wantedRasterScale = 0;
  int rasterSteadyFrames = 0;
  bool rasterScaleApplied = false;
};
