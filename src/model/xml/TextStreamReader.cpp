// Decoding of UTF-8 and UTF-16 bytes into 16-bit characters, with a small look-ahead buffer.
#include "model/xml/TextStreamReader.h"

#include <cstring>

namespace SimpleXml {
namespace {

// Turns source bytes into 16-bit characters on demand. Read and Peek share one look-ahead slot in
// front of Decode, which settles the encoding on its first call and then hands over to the UTF-8
// or UTF-16 decoder. Both decoders inspect bytes through ByteAt and consume them with Skip, so a
// byte that was only looked at stays available.
constexpr int REPLACEMENT = 0xFFFD;
// This is -2, so that a peeked END (-1) or TRUNCATED (-3) still counts as a held result.
constexpr int NO_PEEK = TextStreamReader::END - 1;

}  // namespace

TextStreamReader::TextStreamReader(std::unique_ptr<ByteSource> source) : source(std::move(source)) {}

int TextStreamReader::Read() {
  if (peeked != NO_PEEK) {
    int c = peeked;
    peeked = NO_PEEK;
    return c;
  }
  return Decode();
}

int TextStreamReader::Peek() {
  if (peeked == NO_PEEK) peeked = Decode();
  return peeked;
}

void TextStreamReader::Close() {
  if (source) source->Close();
  source.reset();
  position = length = 0;
  sourceEnded = true;
  peeked = NO_PEEK;
  pendingLowSurrogate = 0;
}

// The byte `ahead` places after the current one, or END; refills the buffer as needed.
int TextStreamReader::ByteAt(size_t ahead) {
  while (position + ahead >= length && !sourceEnded) {
    // Unread bytes move to the front before a refill, so that a sequence cut by the buffer's end
    // becomes contiguous.
    if (position > 0) {
      std::memmove(buffer.data(), buffer.data() + position, length - position);
      length -= position;
      position = 0;
    }
    size_t n = source ? source->Read(buffer.data() + length, buffer.size() - length) : 0;
    if (n == 0) sourceEnded = true;
    length += n;
  }
  return position + ahead < length ? buffer[position + ahead] : END;
}

void TextStreamReader::DetectByteOrderMark() {
  decoding = Decoding::Utf8;
  int b0 = ByteAt(0), b1 = ByteAt(1);
  if (b0 == 0xFF && b1 == 0xFE) {
    decoding = Decoding::Utf16LE;
    Skip(2);
  } else if (b0 == 0xFE && b1 == 0xFF) {
    decoding = Decoding::Utf16BE;
    Skip(2);
  } else if (b0 == 0xEF && b1 == 0xBB && ByteAt(2) == 0xBF) {
    Skip(3);
  }
}

int TextStreamReader::Decode() {
  if (decoding == Decoding::Unknown) DetectByteOrderMark();
  // Zero means none, as a low surrogate is at least 0xDC00; it goes out before further bytes are
  // decoded.
  if (pendingLowSurrogate) {
    int c = pendingLowSurrogate;
    pendingLowSurrogate = 0;
    return c;
  }
  return decoding == Decoding::Utf8 ? DecodeUtf8() : DecodeUtf16();
}

int TextStreamReader::DecodeUtf8() {
  int lead = ByteAt(0);
  if (lead == END) return END;
  Skip(1);
  if (lead < 0x80) return lead;
  int more;
  int cp;
  int minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return REPLACEMENT;
  }
  for (int k = 0; k < more; ++k) {
    int b = ByteAt(0);
    if (b == END || (b & 0xC0) != 0x80) return REPLACEMENT;  // the offending byte starts the next one
    Skip(1);
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past U+10FFFF: E0 80 80 gives 0, below 0x800,
  // and becomes one U+FFFD for all three bytes.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return REPLACEMENT;
  if (cp >= 0x10000) {
    // U+1F600 leaves 0xF600 here: 0xD83D is returned now and 0xDE00 waits for the next Decode.
    cp -= 0x10000;
    pendingLowSurrogate = 0xDC00 + (cp & 0x3FF);
    return 0xD800 + (cp >> 10);
  }
  return cp;
}

int TextStreamReader::DecodeUtf16() {
  int b0 = ByteAt(0);
  if (b0 == END) return END;
  int b1 = ByteAt(1);
  if (b1 == END) {
    Skip(1);
    return TRUNCATED;  // a lone last byte
  }
  Skip(2);
  return decoding == Decoding::Utf16LE ? (b0 | (b1 << 8)) : ((b0 << 8) | b1);
}

}  // namespace SimpleXml
