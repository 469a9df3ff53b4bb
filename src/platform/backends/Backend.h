// Backend: what the frame loop needs of a window system: events, an SDL renderer to draw with, the
// drawable's size, presenting, reading the drawn pixels back, the display's refresh rate, vertical sync.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/backends/InputEvent.h"

class Backend {
 public:
  virtual ~Backend() = default;
  // Appends the events that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  virtual SDL_Renderer* renderer() = 0;
  // Makes the renderer now where that is slow (a window's: the graphics driver loads), so that the
  // frame loop can do other work meanwhile; until then only the size is known. renderer() makes it in
  // any case. Main thread.
  virtual void OpenRenderer() {}
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  virtual void Present() = 0;
  // A copy of the drawn frame (caller frees it); nullptr on failure.
  virtual SDL_Surface* ReadPixels() = 0;
  virtual int refreshRate() const = 0;
  virtual void SetVSync(bool on) = 0;
  virtual bool isHeadless() const = 0;
  // The host (a browser) calls the frames at its own rate: the frame loop does not sleep.
  virtual bool isPacedByHost() const { return false; }
};
