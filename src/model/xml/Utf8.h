// UTF-8 helpers shared by the XML text streams: decoding one code point (invalid bytes become
// U+FFFD), appending one, and converting between UTF-8 and 16-bit text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace SimpleXml {

inline constexpr char32_t REPLACEMENT_CHAR = 0xFFFD;

// Decodes the code point at text[pos] and advances pos past it; an invalid sequence yields
// REPLACEMENT_CHAR and advances past the bytes that were checked (at least one).
char32_t DecodeUtf8(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace SimpleXml
