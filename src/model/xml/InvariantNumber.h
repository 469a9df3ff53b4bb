// Numbers as text in the invariant format: '.' as decimal point, no group separators. Integers may
// carry a sign and surrounding white space; so may floating-point numbers, which also take an
// exponent. Every refusal raises std::runtime_error naming the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SimpleXml {

int32_t ParseInt32(std::string_view text);
uint8_t ParseByte(std::string_view text);
// Finite values only; a value too small for a float reads as 0.
float ParseFloat(std::string_view text);

// The shortest text that reads back as the same value.
std::string FormatFloat(float value);
std::string FormatDouble(double value);

}  // namespace SimpleXml
