// QuitSignal: the handler touches only a lock-free atomic and the signals' dispositions, both safe
// inside a signal handler.
#include "platform/app/QuitSignal.h"

#include <signal.h>

#include <atomic>

namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void SetAction(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signalNumber, &action, nullptr);
}

void OnQuitSignal(int /*signalNumber*/) {
  requested.store(true);
  SetAction(SIGTERM, SIG_DFL);
  SetAction(SIGINT, SIG_DFL);
}

}  // namespace

void QuitSignal::Install() {
  requested.store(false);
  SetAction(SIGTERM, &OnQuitSignal);
  SetAction(SIGINT, &OnQuitSignal);
}

void QuitSignal::Uninstall() {
  SetAction(SIGTERM, SIG_DFL);
  SetAction(SIGINT, SIG_DFL);
  requested.store(false);
}

bool QuitSignal::IsRequested() { return requested.load(); }
