// HeadlessBackend: no window. SDL's software renderer draws into an off-screen surface of a chosen
// size; events come only from scripts; the display reports 60 Hz.
#pragma once

#include "platform/backends/Backend.h"

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int width, int height);
  ~HeadlessBackend() override;

  void PollEvents(std::vector<InputEvent>&) override {}
  SDL_Renderer* renderer() override { return sdlRenderer; }
  int pixelWidth() const override { return surface->w; }
  int pixelHeight() const override { return surface->h; }
  void Present() override { SDL_RenderPresent(sdlRenderer); }
  SDL_Surface* ReadPixels() override;
  int refreshRate() const override { return 60; }
  void SetVSync(bool) override {}
  bool isHeadless() const override { return true; }
  SDL_Surface* target() const { return surface; }

 private:
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
};
