// Strict, locale-independent number parsing and formatting for XML attribute values.
#include "model/xml/InvariantNumber.h"

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "log/FloatText.h"

namespace SimpleXml {
namespace {

// Turns attribute text into integers and floats and back, with the same result under any locale.
// The integer parsers share one digit loop and then check their own range. The float parser checks
// the syntax itself before the conversion, so words such as "inf" or "nan" are refused as
// malformed. Errors quote the text as passed in, before trimming.
bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsNumberWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsNumberWhite(s.back())) s.remove_suffix(1);
  return s;
}

[[noreturn]] void ThrowFormat(std::string_view text, const char* kind) {
  throw std::runtime_error("Input string '" + std::string(text) + "' is not a valid " + kind + ".");
}

[[noreturn]] void ThrowRange(std::string_view text, const char* kind) {
  throw std::runtime_error("Value '" + std::string(text) + "' was either too large or too small for " + kind + ".");
}

// Sign and digits only; the result is clamped far beyond 32 bits so that overflow is detected.
int64_t ParseInteger(std::string_view text, const char* kind) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) ThrowFormat(text, kind);
  int64_t value = 0;
  for (char c : s) {
    if (!IsDigit(c)) ThrowFormat(text, kind);
    // Digits stop being added once value reaches 2^40, so it stays far below the int64_t limit yet
    // outside both callers' ranges. The loop still runs to the end, so a stray letter after many
    // digits is a format error, not a range error.
    if (value < (int64_t{1} << 40)) value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace

int32_t ParseInt32(std::string_view text) {
  int64_t v = ParseInteger(text, "32-bit integer");
  if (v < INT32_MIN || v > INT32_MAX) ThrowRange(text, "a 32-bit integer");
  return static_cast<int32_t>(v);
}

uint8_t ParseByte(std::string_view text) {
  int64_t v = ParseInteger(text, "unsigned byte");
  if (v < 0 || v > 255) ThrowRange(text, "an unsigned byte");
  return static_cast<uint8_t>(v);
}

float ParseFloat(std::string_view text) {
  constexpr const char* KIND = "floating-point number";
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // digits [. digits] [e [sign] digits], with at least one mantissa digit. `magnitude` tracks the
  // decimal exponent of the leading digit, to tell overflow from underflow.
  size_t i = 0, mantissaDigits = 0;
  int64_t magnitude = 0;
  bool leadingZeros = true;
  while (i < s.size() && IsDigit(s[i])) {
    if (s[i] != '0') leadingZeros = false;
    if (!leadingZeros) ++magnitude;
    ++i, ++mantissaDigits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      if (s[i] != '0') leadingZeros = false;
      // Zeros right after the point lower the exponent until a nonzero digit comes: "0.001" gives
      // -2, while "123.4" gives 3 from its integer digits.
      if (leadingZeros) --magnitude;
      ++i, ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) ThrowFormat(text, KIND);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    size_t expStart = i;
    int64_t exponent = 0;
    while (i < s.size() && IsDigit(s[i])) {
      // The cap keeps a very long exponent from overflowing int64_t.
      if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == expStart) ThrowFormat(text, KIND);
    magnitude += negativeExponent ? -exponent : exponent;
  }
  if (i != s.size()) ThrowFormat(text, KIND);

  float value = 0;
  const FloatText::ReadResult result = FloatText::Read(s.data(), s.data() + s.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range either way: too large is refused, too small reads as zero.
    if (magnitude > 0) ThrowRange(text, "a 32-bit float");
    value = 0;
  } else if (result.ec != std::errc() || result.ptr != s.data() + s.size()) {
    ThrowFormat(text, KIND);
  }
  if (!std::isfinite(value)) ThrowRange(text, "a 32-bit float");
  return negative ? -value : value;
}

std::string FormatFloat(float value) { return FloatText::Shortest(value); }
std::string FormatDouble(double value) { return FloatText::Shortest(value); }

}  // namespace SimpleXml
