// BackgroundSave: saving when a phone sends the program to the background. The system announces it
// with SDL_APP_WILLENTERBACKGROUND and may give the program no more time afterwards, so the game is
// saved inside an SDL event watch, as the event is raised, not when the frame loop reads it. On
// Android the event is raised on the system's own thread: the frame loop holds FrameMutex() for each
// frame, and the watch takes it before saving, so the game is never written while a frame changes it.
// On the desktop and on iOS the watch runs on the main thread inside the frame; the mutex is recursive.
#pragma once

#include <functional>
#include <mutex>

union SDL_Event;

class BackgroundSave {
 public:
  static std::recursive_mutex& FrameMutex();

  // Installs the watch; save runs for every SDL_APP_WILLENTERBACKGROUND until Remove.
  static void Install(std::function<void()> save);
  static void Remove();

  // The watch itself (public for tests): saves for the background event, ignores the rest.
  static int Watch(void* userdata, SDL_Event* event);
};
