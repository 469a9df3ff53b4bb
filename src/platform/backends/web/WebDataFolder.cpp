// WebDataFolder: FS.syncfs from memory to IndexedDB, one at a time.
#include "platform/backends/web/WebDataFolder.h"

#include <emscripten.h>

namespace {

EM_JS(void, SyncDataFolder, (), {
  var sync = Module['vornSync'] = Module['vornSync'] || { running: false, again: false, done: [] };
  if (sync.running) { sync.again = true; return; }
  var run = function() {
    sync.running = true;
    sync.again = false;
    FS.syncfs(false, function(err) {
      if (err) console.warn('vorn: the data folder could not be written to the browser storage: ' + err);
      if (sync.again) return run();
      sync.running = false;
      var done = sync.done.splice(0);
      for (var i = 0; i < done.length; ++i) done[i](!err);
      if (Module['onVornSynced']) Module['onVornSynced'](!err);
    });
  };
  run();
});

}  // namespace

void WebDataFolder::Sync() { SyncDataFolder(); }
