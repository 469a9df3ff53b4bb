// WebDataFolder: the page's vornDataFolder (web/vorn-pre.js) does the work.
#include "platform/backends/web/WebDataFolder.h"

#include <emscripten.h>

namespace {
EM_JS(void, SyncDataFolder, (), { Module['vornDataFolder'].sync(); });
}  // namespace

void WebDataFolder::Sync() { SyncDataFolder(); }
