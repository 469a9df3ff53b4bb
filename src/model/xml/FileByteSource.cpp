// File input for the XML reader through the C library's buffered streams.
#include "model/xml/FileByteSource.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace SimpleXml {

// Reads a file in binary mode as a stream of bytes, returning 0 once it is closed.
FileByteSource::FileByteSource(const std::string& fileName) : fileName(fileName) {
  file = std::fopen(fileName.c_str(), "rb");
  if (!file) throw std::runtime_error("Could not open file '" + fileName + "': " + std::strerror(errno));
}

FileByteSource::~FileByteSource() { Close(); }

size_t FileByteSource::Read(uint8_t* buffer, size_t size) {
  if (!file) return 0;
  size_t n = std::fread(buffer, 1, size, file);
  // A short read that got some bytes is returned as it stands; an error is raised only by a call
  // that got nothing.
  if (n == 0 && std::ferror(file))
    throw std::runtime_error("Could not read file '" + fileName + "': " + std::strerror(errno));
  return n;
}

void FileByteSource::Close() {
  if (file) std::fclose(file);
  file = nullptr;
}

}  // namespace SimpleXml
