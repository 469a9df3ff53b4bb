// Where the XML reader's bytes come from: a file, or a buffer in memory (the fuzzer, tools).
#pragma once

#include <cstddef>
#include <cstdint>

namespace SimpleXml {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills up to size bytes and returns how many; 0 only at the end. Raises std::runtime_error on a
  // read error.
  virtual size_t Read(uint8_t* buffer, size_t size) = 0;
  // Releases the source; a second call does nothing.
  virtual void Close() = 0;
};

}  // namespace SimpleXml
