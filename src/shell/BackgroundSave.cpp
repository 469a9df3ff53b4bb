// BackgroundSave: the SDL event watch.
#include "shell/BackgroundSave.h"

#include <SDL.h>

namespace {
// A function-local static is built on first use, so the action exists whenever Install or the
// watch asks for it.
std::function<void()>& SaveAction() {
  static std::function<void()> action;
  return action;
}
bool installed = false;
}  // namespace

std::recursive_mutex& BackgroundSave::FrameMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

int BackgroundSave::Watch(void* /*userdata*/, SDL_Event* event) {
  if (event && event->type == SDL_APP_WILLENTERBACKGROUND) {
    std::lock_guard<std::recursive_mutex> lock(FrameMutex());
    if (SaveAction()) SaveAction()();
  }
  return 1;  // the event stays in the queue for the frame loop
}

void BackgroundSave::Install(std::function<void()> save) {
  {
    std::lock_guard<std::recursive_mutex> lock(FrameMutex());
    // The action is stored before the watch is added, so the first event already finds it. A
    // second Install only replaces the action.
    SaveAction() = std::move(save);
  }
  if (!installed) {
    SDL_AddEventWatch(&BackgroundSave::Watch, nullptr);
    installed = true;
  }
}

void BackgroundSave::Remove() {
  if (installed) {
    SDL_DelEventWatch(&BackgroundSave::Watch, nullptr);
    installed = false;
  }
  // Taking the lock waits for a save still running on another thread before its action is
  // destroyed.
  std::lock_guard<std::recursive_mutex> lock(FrameMutex());
  SaveAction() = nullptr;
}
