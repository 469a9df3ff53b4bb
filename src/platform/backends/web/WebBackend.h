// WebBackend: the game's window in a browser page (WebAssembly builds). The window is the page's canvas,
// which fills the page; SDL's WebGL renderer draws into it and its events arrive as on the desktop
// (touches as touches, Escape as the back key). What differs:
// - the browser paces the frames (BrowserLoop), so vertical sync is not switched: a swap interval of 0
//   would turn the page's frame loop into a busy timer;
// - the page hidden (switched away, closed, reloaded) is the application's pause: it is announced at
//   once, as a phone's background event, so the game is saved while the page still runs, and the data
//   folder is written to the browser's storage (WebDataFolder);
// - the data folder is WebDataFolder's, unless --data-dir names another.
#pragma once

#include <string>

#include "platform/backends/sdl/SdlBackend.h"

class WebBackend : public SdlBackend {
 public:
  explicit WebBackend(const SdlWindowSetup& setup);
  ~WebBackend() override;

  void SetVSync(bool) override {}
  bool isPacedByHost() const override { return true; }

  // The page was hidden (true) or shown again (false): announces the background or the foreground.
  static void PageHidden(bool hidden);
};
