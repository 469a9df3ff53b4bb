// Character classes of 16-bit characters as the XML reader needs them: letters and digits of any
// alphabet (for names) and Unicode white space (skipped between attributes).
#pragma once

namespace SimpleXml {

bool IsLetter(char16_t c);
bool IsDigit(char16_t c);
bool IsLetterOrDigit(char16_t c);
bool IsWhiteSpace(char16_t c);

}  // namespace SimpleXml
