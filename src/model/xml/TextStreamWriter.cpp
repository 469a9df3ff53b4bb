// Encoding of UTF-8 text into ASCII ("?" for what ASCII lacks) or checked UTF-8.
#include "model/xml/TextStreamWriter.h"

#include <algorithm>
#include <stdexcept>

#include "model/xml/Utf8.h"

namespace SimpleXml {

// ASCII text goes to the sink unchanged, since both encodings share those bytes; other text is
// rebuilt in scratch code point by code point. Each Write must hold whole characters, because no
// partial sequence is carried to the next call.
TextStreamWriter::TextStreamWriter(std::unique_ptr<ByteSink> sink, TextEncoding encoding)
    : sink(std::move(sink)), encoding(encoding) {}

void TextStreamWriter::Write(std::string_view text) {
  if (!sink) throw std::runtime_error("Write to a closed text stream.");
  bool plainAscii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (plainAscii) {
    sink->Write(text);
    return;
  }
  scratch.clear();
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = DecodeUtf8(text, pos);
    if (encoding == TextEncoding::Ascii)
      scratch += cp < 0x80 ? static_cast<char>(cp) : '?';
    else
      AppendUtf8(scratch, cp);
  }
  sink->Write(scratch);
}

void TextStreamWriter::Close() {
  if (!sink) return;
  // Detached first, so the writer counts as closed even if s->Close() throws.
  auto s = std::move(sink);
  s->Close();
}

}  // namespace SimpleXml
