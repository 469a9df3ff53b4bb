// A ByteSource over bytes in memory. It does not copy them: they must outlive the source.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "model/xml/ByteSource.h"

namespace SimpleXml {

class MemoryByteSource : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes(bytes) {}

  size_t Read(uint8_t* buffer, size_t size) override {
    size_t n = std::min(size, bytes.size() - position);
    if (n) std::memcpy(buffer, bytes.data() + position, n);
    position += n;
    return n;
  }
  void Close() override { position = bytes.size(); }

 private:
  std::string_view bytes;
  size_t position = 0;
};

}  // namespace SimpleXml
