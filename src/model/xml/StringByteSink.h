// A ByteSink that appends to a text in memory (tools, tests, the fuzzer's round trip).
#pragma once

#include <string>

#include "model/xml/ByteSink.h"

namespace SimpleXml {

class StringByteSink : public ByteSink {
 public:
  explicit StringByteSink(std::string& target) : target(target) {}
  void Write(std::string_view bytes) override { target.append(bytes); }
  void Close() override {}

 private:
  std::string& target;
};

}  // namespace SimpleXml
