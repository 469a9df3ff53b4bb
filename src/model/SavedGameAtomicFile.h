// SavedGameAtomicFile: replaces a file all at once. The bytes go to a temporary file in the same
// folder; Commit() flushes and syncs it, renames it over the target and syncs the folder. Until the
// rename the previous file is untouched; a temporary file that is not committed is removed.
// Failures raise std::runtime_error with the file name and the system's reason.
#pragma once

#include <string>
#include <string_view>

class SavedGameAtomicFile {
 public:
  explicit SavedGameAtomicFile(std::string targetFileName);
  ~SavedGameAtomicFile();
  SavedGameAtomicFile(const SavedGameAtomicFile&) = delete;
  SavedGameAtomicFile& operator=(const SavedGameAtomicFile&) = delete;

  // Removes the temporary files a save of targetFileName left behind when it was killed before its
  // rename: regular files named exactly "<target>.tmp-PID-N" whose process is gone, or that are older
  // than STALE_AGE_SECONDS (the PID may be in use again). Nothing else in the folder is touched; a
  // file that cannot be removed is left. Returns how many were removed.
  static int RemoveStaleTemporaryFiles(const std::string& targetFileName);
  static constexpr int STALE_AGE_SECONDS = 60;

  void Write(std::string_view bytes);
  void Commit();
  const std::string& TemporaryFileName() const { return temporaryFileName; }

 private:
  void FlushBuffer();

  std::string targetFileName;
  std::string temporaryFileName;
  int fd = -1;
  std::string buffer;
  bool committed = false;
};
