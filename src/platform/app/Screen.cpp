// Screen: the sleep setting maps to the desktop's screen saver.
#include "platform/app/Screen.h"

#include <SDL.h>

void Screen::SetSleepTimeout(int value) {
  sleep = value;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (value == SleepTimeout::NeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}
