// Text input as 16-bit characters: UTF-8 unless the bytes start with a byte-order mark for UTF-16
// (little or big endian); a UTF-8 mark is skipped. Invalid UTF-8 bytes become U+FFFD; a UTF-16 text of
// odd length ends in TRUNCATED (a cut file).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/xml/ByteSource.h"

namespace SimpleXml {

class TextStreamReader {
 public:
  static constexpr int END = -1;
  // A UTF-16 text whose last character is cut in half.
  static constexpr int TRUNCATED = -3;

  explicit TextStreamReader(std::unique_ptr<ByteSource> source);

  // The next character, END or TRUNCATED.
  int Read();
  // The next character without consuming it, END or TRUNCATED.
  int Peek();
  void Close();

 private:
  enum class Decoding { Unknown, Utf8, Utf16LE, Utf16BE };

  int Decode();
  int DecodeUtf8();
  int DecodeUtf16();
  int ByteAt(size_t ahead);
  void Skip(size_t count) { position += count; }
  void DetectByteOrderMark();

  std::unique_ptr<ByteSource> source;
  Decoding decoding = Decoding::Unknown;
  std::array<uint8_t, 16384> buffer{};
  size_t position = 0, length = 0;
  bool sourceEnded = false;
  int peeked = END - 1;         // none
  int pendingLowSurrogate = 0;  // second half of a character beyond 16 bits
};

}  // namespace SimpleXml
