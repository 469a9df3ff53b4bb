// SdlBackend: a real, resizable, high-DPI aware window (default 540 x 960 points) with an accelerated
// renderer when there is one (else SDL's software renderer). Mouse positions are converted from the
// window's points to the drawable's pixels; touches arrive as touches (SDL's mouse events made from
// touches are dropped, the engine emulates the mouse itself); Escape and the Android back button are
// key 27, Menu and Application key 319; focus, minimising and the app life-cycle events become focus
// and pause events. F11 and Alt+Enter switch full screen on and off (the program does not see them).
// The window can carry an icon and remember its size and place between runs (WindowPlace).
#pragma once

#include <optional>
#include <string>

#include "platform/app/WindowPlace.h"
#include "platform/backends/sdl/EventPumpGate.h"
#include "platform/backends/Backend.h"

struct SdlWindowSetup {
  std::string title = "Vorn";
  int width = 540, height = 960;  // points
  bool sizeGiven = false;         // the given size wins over a remembered one
  std::string iconSvg;            // the window's icon (an SVG file); empty: none
  std::string placeFile;          // where the window's place is remembered; empty: nowhere
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(const SdlWindowSetup& setup);
  ~SdlBackend() override;

  void PollEvents(std::vector<InputEvent>& out) override;
  // The renderer is made by OpenRenderer, or by the first call that needs it.
  SDL_Renderer* renderer() override;
  void OpenRenderer() override;
  int pixelWidth() const override;
  int pixelHeight() const override;
  void Present() override {
    pumpGate.NoteTraffic();
    SDL_RenderPresent(renderer());
  }
  SDL_Surface* ReadPixels() override;
  int refreshRate() const override;
  void SetVSync(bool on) override;
  bool isHeadless() const override { return false; }
  bool isAccelerated() const { return accelerated; }  // known once the renderer is made
  SDL_Window* sdlWindow() const { return window; }
  // Maps an SDL key to the engine's key code (0 for keys the program does not use).
  static int MapKey(SDL_Keycode key);
  // True for the keys that switch full screen: F11, and Enter with Alt.
  static bool IsFullscreenKey(SDL_Keycode key, Uint16 modifiers);
  bool isFullscreen() const;
  void ToggleFullscreen();
  // The window's size and place out of full screen and unmaximised, as it would be remembered.
  const WindowPlace& place() const { return windowPlace; }

 private:
  Vector2 ToPixels(int x, int y) const;
  void PixelSize(int& w, int& h) const;
  void SetIcon(const std::string& svgFile);
  void RecordPlace();

  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  bool accelerated = false;
  bool minimised = false;
  bool vsyncOn = true;
  WindowPlace windowPlace;
  std::string placeFile;
  SDL_Keycode swallowedKey = 0;
  EventPumpGate pumpGate{nullptr};  // set once the window exists
};
