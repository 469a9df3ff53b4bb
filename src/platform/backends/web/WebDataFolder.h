// WebDataFolder: the persistent data folder of a browser page. The page mounts the browser's storage
// (IndexedDB) on PATH and reads it back before the program starts (web/vorn-pre.js); files written there
// live in memory until Sync copies the folder to the storage, so a reload or a later visit finds them.
#pragma once

class WebDataFolder {
 public:
  static constexpr const char* PATH = "/vorn-data";

  // Starts copying the folder to the browser's storage (asynchronous; a sync asked for while one runs
  // follows it). The page hears the end through Module.onVornSynced(ok).
  static void Sync();
};
