// EventPumpGate: a look at the X11 connection before SDL's pump.
#include "platform/backends/sdl/EventPumpGate.h"

#if defined(VORN_HAVE_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#endif

EventPumpGate::EventPumpGate(SDL_Window* window) {
#if defined(VORN_HAVE_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
      info.info.x11.display) {
    display = info.info.x11.display;
    connection = ConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
}

bool EventPumpGate::ConnectionHasInput() const {
#if defined(VORN_HAVE_X11)
  auto* d = static_cast<Display*>(display);
  if (XEventsQueued(d, QueuedAlready) > 0) return true;
  pollfd p{connection, POLLIN, 0};
  // An error on the connection is left to the pump, which reports it.
  return poll(&p, 1, 0) != 0;
#else
  return true;
#endif
}

bool EventPumpGate::PumpNeeded() {
  const bool pump = !display || traffic || ++framesSincePump >= PUMP_EVERY_FRAMES || ConnectionHasInput();
  if (pump) {
    traffic = false;
    framesSincePump = 0;
  }
  return pump;
}
