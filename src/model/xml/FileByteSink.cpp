// File output for the XML writer through the C library's buffered streams.
#include "model/xml/FileByteSink.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace SimpleXml {
namespace {

// Writes bytes to a file that is open from construction until Close, with a null handle standing
// for closed. Write refuses a closed file, and failures name the file and the system's reason.
// Only Close reports an error from flushing or closing, since the destructor drops the result of
// fclose.
[[noreturn]] void ThrowFileError(const char* what, const std::string& fileName, int error) {
  throw std::runtime_error(std::string(what) + " '" + fileName + "': " + std::strerror(error));
}

}  // namespace

FileByteSink::FileByteSink(const std::string& fileName) : fileName(fileName) {
  file = std::fopen(fileName.c_str(), "wb");
  if (!file) ThrowFileError("Could not create file", fileName, errno);
}

FileByteSink::~FileByteSink() {
  if (file) std::fclose(file);
}

void FileByteSink::Write(std::string_view bytes) {
  if (!file) throw std::runtime_error("Write to a closed file '" + fileName + "'");
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
    ThrowFileError("Could not write file", fileName, errno);
}

void FileByteSink::Close() {
  if (!file) return;
  std::FILE* f = file;
  file = nullptr;
  bool flushed = std::fflush(f) == 0;
  // Saved at once because fclose may change errno; if both calls fail, the flush error is
  // reported.
  int error = errno;
  if (std::fclose(f) != 0 && flushed) error = errno, flushed = false;
  if (!flushed) ThrowFileError("Could not write file", fileName, error);
}

}  // namespace SimpleXml
