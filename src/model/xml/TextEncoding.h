// The text encodings the XML writer can write, and the names they carry in the XML declaration.
#pragma once

namespace SimpleXml {

enum class TextEncoding {
  Ascii,  // characters outside ASCII are written as "?"
  Utf8,   // no byte-order mark; the reader takes UTF-8 by default
};

inline const char* HeaderName(TextEncoding encoding) {
  return encoding == TextEncoding::Ascii ? "us-ascii" : "utf-8";
}

}  // namespace SimpleXml
