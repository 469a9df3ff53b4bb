// Temporary file, fsync, rename and folder fsync through POSIX calls.
#include "model/SavedGameAtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "model/SavedGameFaultHook.h"

namespace {

constexpr size_t BUFFER_LIMIT = 1 << 16;

[[noreturn]] void ThrowSystemError(const std::string& what, const std::string& fileName, int error) {
  throw std::runtime_error(what + " '" + fileName + "': " + std::strerror(error));
}

std::string FolderOf(const std::string& fileName) {
  std::string folder = std::filesystem::path(fileName).parent_path().string();
  return folder.empty() ? "." : folder;
}

}  // namespace

SavedGameAtomicFile::SavedGameAtomicFile(std::string target) : targetFileName(std::move(target)) {
  SavedGameFaultHook::At(SavedGameWriteStep::Create);
  static std::atomic<unsigned> counter{0};
  // O_EXCL with a fresh name each try: never write into a file someone else made.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporaryFileName = targetFileName + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    fd = ::open(temporaryFileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) ThrowSystemError("Could not create temporary file", temporaryFileName, errno);
}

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
  while (done < buffer.size()) {
    ssize_t n = ::write(fd, buffer.data() + done, buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ThrowSystemError("Could not write file", temporaryFileName, n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  buffer.clear();
}

void SavedGameAtomicFile::Commit() {
  if (fd < 0) throw std::runtime_error("Commit after the file was closed: '" + temporaryFileName + "'");
  FlushBuffer();
  SavedGameFaultHook::At(SavedGameWriteStep::Sync);
  if (::fsync(fd) != 0) ThrowSystemError("Could not sync file", temporaryFileName, errno);
  SavedGameFaultHook::At(SavedGameWriteStep::Close);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) ThrowSystemError("Could not close file", temporaryFileName, errno);
  SavedGameFaultHook::At(SavedGameWriteStep::Rename);
  if (std::rename(temporaryFileName.c_str(), targetFileName.c_str()) != 0)
    ThrowSystemError("Could not replace file", targetFileName, errno);
  committed = true;
  // Without this the rename itself may be lost in a crash.
  SavedGameFaultHook::At(SavedGameWriteStep::SyncFolder);
  const std::string folder = FolderOf(targetFileName);
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) ThrowSystemError("Could not open folder", folder, errno);
  int synced = ::fsync(dirFd);
  int error = errno;
  ::close(dirFd);
  if (synced != 0) ThrowSystemError("Could not sync folder", folder, error);
}
