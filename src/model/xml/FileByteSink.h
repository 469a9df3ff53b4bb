// A ByteSink that creates (or truncates) a file and writes to it.
#pragma once

#include <cstdio>
#include <string>

#include "model/xml/ByteSink.h"

namespace SimpleXml {

class FileByteSink : public ByteSink {
 public:
  // Raises std::runtime_error when the file cannot be created.
  explicit FileByteSink(const std::string& fileName);
  ~FileByteSink() override;
  FileByteSink(const FileByteSink&) = delete;
  FileByteSink& operator=(const FileByteSink&) = delete;

  void Write(std::string_view bytes) override;
  void Close() override;

 private:
  std::string fileName;
  std::FILE* file = nullptr;
};

}  // namespace SimpleXml
