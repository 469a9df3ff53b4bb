// FloatText: floating-point numbers as locale-independent text, without the standard library's
// floating-point to_chars / from_chars (some standard libraries lack them, the WebAssembly tool chain's
// among them). The texts are exactly those of std::to_chars and the values those of std::from_chars.
// Built on the C library's correctly rounded printf and strtod; a locale's decimal comma is turned
// back into '.', so the texts stay invariant in any locale.
#pragma once

#include <string>
#include <system_error>

namespace FloatText {

// The shortest text that reads back as the same value, as std::to_chars(first, last, value) writes
// it: fixed or scientific ("1e+20", "1.5e-07"), whichever is shorter, fixed on a tie; "inf", "-inf",
// "nan", "-nan". Returns the end of the text, or nullptr when [first, last) is too small.
char* WriteShortest(char* first, char* last, float value);
char* WriteShortest(char* first, char* last, double value);
std::string Shortest(float value);
std::string Shortest(double value);

// As std::to_chars(first, last, value, std::chars_format::fixed, decimals) (0 <= decimals <= 20):
// "-1.50" for (-1.5, 2).
std::string Fixed(double value, int decimals);

struct ReadResult {
  const char* ptr;  // the end of the number read (first when nothing was read)
  std::errc ec;     // invalid_argument: no number; result_out_of_range: too large or too small
};

// Reads a decimal number, [-]digits[.digits][(e|E)[+|-]digits] with at least one mantissa digit, at
// the start of [first, last), or "inf", "infinity", "nan", "nan(...)" in any case, as
// std::from_chars(first, last, value, std::chars_format::general) does: no white space, no '+' in
// front, an exponent without digits is not part of the number, the value is correctly rounded. On an
// error `value` is left as it was.
ReadResult Read(const char* first, const char* last, float& value);
ReadResult Read(const char* first, const char* last, double& value);

}  // namespace FloatText
