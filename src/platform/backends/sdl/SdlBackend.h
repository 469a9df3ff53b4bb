// SdlBackend: a real, resizable, high-DPI aware window (default 540 x 960 points) with an accelerated
// renderer when there is one (else SDL's software renderer). Mouse positions are converted from the
// window's points to the drawable's pixels; touches arrive as touches (SDL's mouse events made from
// touches are dropped, the engine emulates the mouse itself); Escape and the Android back button are
// key 27, Menu and Application key 319; focus, minimising and the app life-cycle events become focus
// and pause events.
#pragma once

#include <string>

#include "platform/backends/Backend.h"

class SdlBackend : public Backend {
 public:
  SdlBackend(const std::string& title, int width, int height);
  ~SdlBackend() override;

  void PollEvents(std::vector<InputEvent>& out) override;
  SDL_Renderer* renderer() override { return sdlRenderer; }
  int pixelWidth() const override;
  int pixelHeight() const override;
  void Present() override { SDL_RenderPresent(sdlRenderer); }
  SDL_Surface* ReadPixels() override;
  int refreshRate() const override;
  void SetVSync(bool on) override;
  bool isHeadless() const override { return false; }
  bool isAccelerated() const { return accelerated; }
  // Maps an SDL key to the engine's key code (0 for keys the program does not use).
  static int MapKey(SDL_Keycode key);

 private:
  Vector2 ToPixels(int x, int y) const;

  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  bool accelerated = false;
  bool minimised = false;
  bool vsyncOn = true;
};
