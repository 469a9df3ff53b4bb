// A ByteSource that reads a file.
#pragma once

#include <cstdio>
#include <string>

#include "model/xml/ByteSource.h"

namespace SimpleXml {

class FileByteSource : public ByteSource {
 public:
  // Raises std::runtime_error when the file cannot be opened.
  explicit FileByteSource(const std::string& fileName);
  ~FileByteSource() override;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  size_t Read(uint8_t* buffer, size_t size) override;
  void Close() override;

 private:
  std::string fileName;
  std::FILE* file = nullptr;
};

}  // namespace SimpleXml
