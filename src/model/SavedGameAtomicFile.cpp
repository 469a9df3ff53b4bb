// Temporary file, fsync, rename and folder fsync through POSIX calls.
#include "model/SavedGameAtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "model/SavedGameFaultHook.h"

namespace {

// Write collects bytes until the buffer holds at least this many (65536), which keeps small writes
// from each costing a system call.
constexpr size_t BUFFER_LIMIT = 1 << 16;

[[noreturn]] void ThrowSystemError(const std::string& what, const std::string& fileName, int error) {
  throw std::runtime_error(what + " '" + fileName + "': " + std::strerror(error));
}

std::string FolderOf(const std::string& fileName) {
  // A bare file name has an empty parent path, which could be neither listed nor opened; "."
  // stands for the current folder.
  std::string folder = std::filesystem::path(fileName).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string TemporaryPrefix(const std::string& targetFileName) { return targetFileName + ".tmp-"; }

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The PID of a name "<prefix>PID-N", or 0 when the name is not of that form.
pid_t PidOfTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return 0;
  name.remove_prefix(prefix.size());
  const size_t dash = name.find('-');
  // With the prefix removed, "123-4" splits into "123" and "4"; "123-", "-4" and "12a-4" are
  // refused because both parts need at least one digit and nothing else.
  if (dash == std::string_view::npos || !IsDigits(name.substr(0, dash)) || !IsDigits(name.substr(dash + 1))) return 0;
  long pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
  // Refuses numbers that overflow long or change when narrowed to pid_t. Zero is refused too,
  // since kill would take it for the caller's whole process group.
  if (error != std::errc() || end != name.data() + dash || pid <= 0 || pid != static_cast<pid_t>(pid)) return 0;
  return static_cast<pid_t>(pid);
}

// A process that may still be writing: it exists (or exists but is not ours to signal).
bool IsProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

// Deletes leftovers of writers that ended without cleaning up and returns how many went. A file
// goes when its process is gone or when it is older than STALE_AGE_SECONDS; files that cannot be
// examined are left alone.
int SavedGameAtomicFile::RemoveStaleTemporaryFiles(const std::string& targetFileName) {
  namespace fs = std::filesystem;
  const fs::path target(targetFileName);
  const std::string prefix = TemporaryPrefix(target.filename().string());
  std::error_code error;
  int removed = 0;
  const auto now = fs::file_time_type::clock::now();
  // Incremented with an error code: a folder that changes or fails while it is listed ends the walk.
  for (fs::directory_iterator it(FolderOf(targetFileName), error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    const pid_t pid = PidOfTemporaryName(path.filename().string(), prefix);
    std::error_code fileError;
    // symlink_status does not follow links, so a symbolic link with a matching name is skipped.
    if (pid == 0 || !fs::is_regular_file(fs::symlink_status(path, fileError))) continue;
    const auto written = fs::last_write_time(path, fileError);
    if (fileError) continue;
    // Age alone is enough, because the system may have given a dead writer's PID to another
    // process that is now running.
    const bool old = now - written > std::chrono::seconds(STALE_AGE_SECONDS);
    if (!old && IsProcessAlive(pid)) continue;
    if (fs::remove(path, fileError)) ++removed;
  }
  return removed;
}

// Creates the temporary file beside the target, so that the later rename stays within one folder.
// If this throws, the destructor does not run, and no file has been made that would need removing.
SavedGameAtomicFile::SavedGameAtomicFile(std::string target) : targetFileName(std::move(target)) {
  SavedGameFaultHook::At(SavedGameWriteStep::Create);
  static std::atomic<unsigned> counter{0};
  // O_EXCL with a fresh name each try: never write into a file someone else made.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // The PID keeps processes apart and the atomic counter keeps objects within one process apart;
    // RemoveStaleTemporaryFiles reads the PID back from this name.
    temporaryFileName = TemporaryPrefix(targetFileName) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    fd = ::open(temporaryFileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try; other errors would most likely repeat.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) ThrowSystemError("Could not create temporary file", temporaryFileName, errno);
}

// Without a completed rename the temporary file is discarded and the target keeps its former
// content.
SavedGameAtomicFile::~SavedGameAtomicFile() {
  if (fd >= 0) ::close(fd);
  if (!committed) ::unlink(temporaryFileName.c_str());
}

void SavedGameAtomicFile::Write(std::string_view bytes) {
  SavedGameFaultHook::At(SavedGameWriteStep::Write);
  if (fd < 0) throw std::runtime_error("Write after the file was closed: '" + temporaryFileName + "'");
  buffer.append(bytes);
  if (buffer.size() >= BUFFER_LIMIT) FlushBuffer();
}

void SavedGameAtomicFile::FlushBuffer() {
  SavedGameFaultHook::At(SavedGameWriteStep::Flush);
  size_t done = 0;
  // write may accept only part of the data, so the loop goes on from the first unwritten byte; an
  // interrupted call is simply repeated.
  while (done < buffer.size()) {
    ssize_t n = ::write(fd, buffer.data() + done, buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 sets no errno, so EIO is reported in its place.
    if (n <= 0) ThrowSystemError("Could not write file", temporaryFileName, n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  buffer.clear();
}

// The order matters: data reaches the disk before the rename, so a crash cannot leave the target's
// name on a half-written file. Readers see either the old file or the complete new one.
void SavedGameAtomicFile::Commit() {
  if (fd < 0) throw std::runtime_error("Commit after the file was closed: '" + temporaryFileName + "'");
  FlushBuffer();
  SavedGameFaultHook::At(SavedGameWriteStep::Sync);
  if (::fsync(fd) != 0) ThrowSystemError("Could not sync file", temporaryFileName, errno);
  SavedGameFaultHook::At(SavedGameWriteStep::Close);
  int closed = ::close(fd);
  // Cleared before the result is checked, so that the destructor does not close the descriptor a
  // second time when close has failed.
  fd = -1;
  if (closed != 0) ThrowSystemError("Could not close file", temporaryFileName, errno);
  SavedGameFaultHook::At(SavedGameWriteStep::Rename);
  if (std::rename(temporaryFileName.c_str(), targetFileName.c_str()) != 0)
    ThrowSystemError("Could not replace file", targetFileName, errno);
  // Set before the folder is synced: from here the temporary name no longer exists, and an
  // exception below means that the target is already replaced but may not survive a crash.
  committed = true;
  // Without this the rename itself may be lost in a crash.
  SavedGameFaultHook::At(SavedGameWriteStep::SyncFolder);
  const std::string folder = FolderOf(targetFileName);
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) ThrowSystemError("Could not open folder", folder, errno);
  int synced = ::fsync(dirFd);
  // Saved at once because the close that follows may overwrite errno.
  int error = errno;
  ::close(dirFd);
  if (synced != 0) ThrowSystemError("Could not sync folder", folder, error);
}
