// HeadlessBackend: the off-screen surface and its software renderer.
#include "platform/backends/headless/HeadlessBackend.h"

#include <stdexcept>

#include "platform/ui/Texture.h"
#include <string>

// Draws without a window: the software renderer writes into the one surface this object owns, so
// ReadPixels converts that surface instead of asking the renderer.
HeadlessBackend::HeadlessBackend(int width, int height) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("Headless backend: no surface: ") + SDL_GetError());
  sdlRenderer = SDL_CreateSoftwareRenderer(surface);
  if (!sdlRenderer) throw std::runtime_error(std::string("Headless backend: no software renderer: ") + SDL_GetError());
}

HeadlessBackend::~HeadlessBackend() {
  if (sdlRenderer) {
    // SDL frees a renderer's textures with it, so Texture is told first; the surface it draws into
    // goes last.
    Texture::ForgetRenderer(sdlRenderer);
    SDL_DestroyRenderer(sdlRenderer);
  }
  if (surface) SDL_FreeSurface(surface);
}

SDL_Surface* HeadlessBackend::ReadPixels() { return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0); }
