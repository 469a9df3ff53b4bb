// Where the XML writer's bytes go: a file, or anything a caller supplies (a temporary file that is
// renamed into place, a buffer in a test).
#pragma once

#include <string_view>

namespace SimpleXml {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Both raise std::runtime_error on failure.
  virtual void Write(std::string_view bytes) = 0;
  // Flushes and releases the destination; a second call does nothing.
  virtual void Close() = 0;
};

}  // namespace SimpleXml
