// QuitSignal: SIGTERM and SIGINT as a request to quit. Install() sets the handlers; the first signal
// sets a flag that the frame loop reads after the frame (the program then ends as when the window is
// closed: the game is saved and the status is 0). The handler does nothing else but give both signals
// back their default action, so that a second signal ends the program at once.
#pragma once

class QuitSignal {
 public:
  // Installs the handlers (after the backend, which may have set handlers of its own).
  static void Install();
  // Gives both signals their default action back and clears the flag.
  static void Uninstall();
  // Whether a signal asked the program to quit.
  static bool IsRequested();
};
