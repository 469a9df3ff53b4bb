// WebBackend: the page's visibility as the application's pause.
#include "platform/backends/web/WebBackend.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/app/Application.h"
#include "platform/backends/web/WebDataFolder.h"

namespace {

bool pageHidden = false;
bool listening = false;  // the page's listeners are added once; they report while a backend is open
WebBackend* openBackend = nullptr;

// visibilitychange covers switching tabs and minimising; pagehide also a reload or leaving the page,
// where some browsers send no visibilitychange.
EM_JS(void, ListenToPageVisibility, (), {
  var report = function(hidden) { Module['_vorn_page_hidden'](hidden ? 1 : 0); };
  document.addEventListener('visibilitychange', function() { report(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function() { report(true); });
  window.addEventListener('pageshow', function(e) { if (e.persisted) report(false); });
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vorn_page_hidden(int hidden) { WebBackend::PageHidden(hidden != 0); }

WebBackend::WebBackend(const SdlWindowSetup& setup) : SdlBackend(setup) {
  Application::SetPersistentDataPath(WebDataFolder::PATH);
  if (!listening) ListenToPageVisibility();
  listening = true;
  openBackend = this;
}

WebBackend::~WebBackend() {
  if (openBackend == this) openBackend = nullptr;
}

void WebBackend::PageHidden(bool hidden) {
  if (!openBackend || hidden == pageHidden) return;
  pageHidden = hidden;
  // The event watches run as the event is pushed: the game is saved before this returns. The frame loop
  // reads the event when the page is shown again (a hidden page gets no frames).
  SDL_Event e{};
  e.type = hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&e);
  if (hidden) WebDataFolder::Sync();
}
