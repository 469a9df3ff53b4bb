// WebDataFolder: the persistent data folder of a browser page. The page mounts the browser's storage
// (IndexedDB) on PATH and reads it back before the program starts (web/vorn-pre.js); files written there
// live in memory until Sync keeps them, so a reload or a later visit finds them. A page being closed
// cannot wait for IndexedDB: Sync writes the small files to localStorage at once as well, and the next
// start takes them from there.
#pragma once

class WebDataFolder {
 public:
  static constexpr const char* PATH = "/vorn-data";

  // Keeps the folder: at once in localStorage, then in IndexedDB (asynchronous; a sync asked for while
  // one runs follows it). The page hears the end through Module.onVornSynced(ok).
  static void Sync();
};
