// EventPumpGate: whether SDL's event pump has to run this frame. On X11 the pump reads the server's
// connection four times over even when nothing came; at rest, 60 frames a second, that is a good part
// of what the idle program costs. The gate looks first: the pump runs when the connection has bytes to
// read or Xlib holds queued events, in the first frame after anything was presented (drawing talks to
// the server, and events read while waiting for its replies sit in a queue the connection does not
// show), and at least every PUMP_EVERY_FRAMES frames for SDL's own timed work (delayed focus changes,
// keeping the screen saver off). Other window systems, and builds without Xlib, pump every frame.
#pragma once

#include <SDL.h>

class EventPumpGate {
 public:
  static constexpr int PUMP_EVERY_FRAMES = 10;

  // Looks at how SDL talks to the window's display; a null window pumps every frame.
  explicit EventPumpGate(SDL_Window* window);

  // Tells the gate that the window system was talked to (a present, a read of the picture).
  void NoteTraffic() { traffic = true; }
  // True when the pump must run now; counts the frame.
  bool PumpNeeded();

 private:
  bool ConnectionHasInput() const;

  void* display = nullptr;  // the X11 Display, when SDL runs on X11
  int connection = -1;
  bool traffic = true;
  int framesSincePump = 0;
};
