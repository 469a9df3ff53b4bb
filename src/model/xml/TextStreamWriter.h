// Text output in a chosen encoding: takes UTF-8 text and hands the encoded bytes to a ByteSink,
// one sink write per call.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/xml/ByteSink.h"
#include "model/xml/TextEncoding.h"

namespace SimpleXml {

class TextStreamWriter {
 public:
  TextStreamWriter(std::unique_ptr<ByteSink> sink, TextEncoding encoding);

  // Raises std::runtime_error after Close() or when the sink fails.
  void Write(std::string_view utf8Text);
  // Flushes and releases the sink; harmless when already closed.
  void Close();
  bool IsOpen() const { return sink != nullptr; }
  TextEncoding Encoding() const { return encoding; }

 private:
  std::unique_ptr<ByteSink> sink;
  TextEncoding encoding;
  std::string scratch;
};

}  // namespace SimpleXml
