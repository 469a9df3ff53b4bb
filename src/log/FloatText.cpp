// FloatText: shortest round-trip texts from printf's correctly rounded digits, values from strtod.
#include "log/FloatText.h"

#include <algorithm>
#include <clocale>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace FloatText {
namespace {

char LocalePoint() {
  const char* p = std::localeconv()->decimal_point;
  return p && p[0] ? p[0] : '.';
}

float StrTo(const char* s, char** end, float*) { return std::strtof(s, end); }
double StrTo(const char* s, char** end, double*) { return std::strtod(s, end); }

template <class T>
constexpr int MAX_DIGITS = sizeof(T) == 4 ? 9 : 17;  // enough to tell every value apart

// A decimal d1.d2...dn x 10^exp, n <= 17, in the C library's text form.
struct Decimal {
  char digits[24];
  int count = 0;
  int exp = 0;

  // Adds (+1) or takes away (-1) one unit of the last digit; the count stays, the exponent follows.
  void Step(int direction) {
    int i = count - 1;
    if (direction > 0) {
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {  // 9.99 -> 10.0: one more place in front
        std::memmove(digits + 1, digits, count - 1);
        digits[0] = '1';
        ++exp;
      }
    } else {
      while (i >= 0 && digits[i] == '0') digits[i--] = '9';
      --digits[i];  // never all zeros: a nonzero value's leading digit is nonzero
      if (digits[0] == '0') {  // 1.00 -> 0.999: the step below is a tenth as large
        std::memmove(digits, digits + 1, count - 1);
        digits[count - 1] = '9';
        --exp;
      }
    }
  }

  template <class T>
  bool ReadsBackAs(T value) const {
    char text[48];
    char* p = text;
    *p++ = digits[0];
    *p++ = LocalePoint();
    std::memcpy(p, digits + 1, count - 1);
    p += count - 1;
    std::snprintf(p, text + sizeof text - p, "e%d", exp);
    return StrTo(text, nullptr, static_cast<T*>(nullptr)) == value;
  }
};

// The nearest decimal of `count` significant digits to a positive finite value (printf rounds exactly).
Decimal Nearest(double value, int count) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*e", count - 1, value);
  Decimal d;
  d.count = count;
  const char* p = text;
  for (int i = 0; i < count; ++p)
    if (*p >= '0' && *p <= '9') d.digits[i++] = *p;
  d.exp = std::atoi(std::strchr(p, 'e') + 1);
  return d;
}

// The fewest significant digits that read back as the value. The nearest decimal of n digits reads back
// whenever any decimal of n digits does, but where the gap to the next value below is half the gap
// above (powers of two), only a neighbour of the nearest may read back; nothing further out can.
template <class T>
Decimal ShortestDecimal(T value) {
  for (int n = 1;; ++n) {
    Decimal d = Nearest(static_cast<double>(value), n);
    if (n == MAX_DIGITS<T> || d.ReadsBackAs(value)) return d;
    Decimal up = d, down = d;
    up.Step(+1);
    if (up.ReadsBackAs(value)) return up;
    down.Step(-1);
    if (down.ReadsBackAs(value)) return down;
  }
}

// Writes s at p when it fits before last; returns the new end or nullptr.
char* Put(char* p, char* last, const char* s, size_t n) {
  if (!p || static_cast<size_t>(last - p) < n) return nullptr;
  std::memcpy(p, s, n);
  return p + n;
}

char* PutZeros(char* p, char* last, int n) {
  if (!p || n < 0 || last - p < n) return nullptr;
  std::fill(p, p + n, '0');
  return p + n;
}

int FixedLength(const Decimal& d) {
  if (d.exp >= d.count - 1) return d.exp + 1;
  if (d.exp >= 0) return d.count + 1;
  return d.count + 1 - d.exp;  // "0." and -exp - 1 zeros
}

int ScientificLength(const Decimal& d) {
  const int e = std::abs(d.exp);
  return d.count + (d.count > 1 ? 1 : 0) + 2 + (e >= 100 ? 3 : 2);
}

// A whole number is written with all its digits, as printf's %.0f does (1e10f is 10000000000, but the
// float nearest 178690190 is 178690192), the others with the shortest digits.
char* WriteFixed(char* p, char* last, const Decimal& d, double value) {
  if (d.exp >= d.count - 1) {
    char whole[320];
    const int n = std::snprintf(whole, sizeof whole, "%.0f", value);
    return Put(p, last, whole, static_cast<size_t>(n));
  }
  if (d.exp >= 0) {
    p = Put(p, last, d.digits, d.exp + 1);
    p = Put(p, last, ".", 1);
    return Put(p, last, d.digits + d.exp + 1, d.count - d.exp - 1);
  }
  p = PutZeros(Put(p, last, "0.", 2), last, -d.exp - 1);
  return Put(p, last, d.digits, d.count);
}

char* WriteScientific(char* p, char* last, const Decimal& d) {
  p = Put(p, last, d.digits, 1);
  if (d.count > 1) p = Put(Put(p, last, ".", 1), last, d.digits + 1, d.count - 1);
  char exponent[16];
  const int n = std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exp < 0 ? '-' : '+', std::abs(d.exp));
  return Put(p, last, exponent, n);
}

template <class T>
char* WriteShortestOf(char* first, char* last, T value) {
  char* p = first;
  if (std::signbit(value)) p = Put(p, last, "-", 1);
  if (std::isnan(value)) return Put(p, last, "nan", 3);
  if (std::isinf(value)) return Put(p, last, "inf", 3);
  if (value == 0) return Put(p, last, "0", 1);
  const T magnitude = std::fabs(value);
  const Decimal d = ShortestDecimal(magnitude);
  return FixedLength(d) <= ScientificLength(d) ? WriteFixed(p, last, d, static_cast<double>(magnitude))
                                               : WriteScientific(p, last, d);
}

template <class T>
std::string ShortestOf(T value) {
  char buffer[40];
  return std::string(buffer, WriteShortestOf(buffer, buffer + sizeof buffer, value));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct NumberSpan {
  size_t length = 0;     // 0: no number
  bool nonzero = false;  // a mantissa digit other than 0
};

// The decimal number at the start of [first, last).
NumberSpan FindNumber(const char* first, const char* last) {
  NumberSpan span;
  const char* p = first;
  if (p < last && *p == '-') ++p;
  size_t mantissa = 0;
  auto digits = [&] {
    for (; p < last && IsDigit(*p); ++p, ++mantissa) span.nonzero |= *p != '0';
  };
  digits();
  if (p < last && *p == '.') {
    ++p;
    digits();
  }
  if (mantissa == 0) return span;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    if (e < last && (*e == '+' || *e == '-')) ++e;
    if (e < last && IsDigit(*e)) {
      while (e < last && IsDigit(*e)) ++e;
      p = e;
    }
  }
  span.length = static_cast<size_t>(p - first);
  return span;
}

bool StartsWithWord(const char* p, const char* last, const char* word) {
  for (; *word; ++p, ++word)
    if (p == last || (*p | 0x20) != *word) return false;
  return true;
}

// "inf", "infinity" or "nan", "nan(letters, digits, _)", in any case, after an optional '-'; 0 if none.
template <class T>
size_t ReadSpecial(const char* first, const char* last, T& value) {
  const bool negative = first < last && *first == '-';
  const char* p = first + (negative ? 1 : 0);
  T special;
  if (StartsWithWord(p, last, "inf")) {
    p += StartsWithWord(p, last, "infinity") ? 8 : 3;
    special = std::numeric_limits<T>::infinity();
  } else if (StartsWithWord(p, last, "nan")) {
    p += 3;
    const char* q = p;
    if (q < last && *q == '(') {
      for (++q; q < last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_');) ++q;
      if (q < last && *q == ')') p = q + 1;
    }
    special = std::numeric_limits<T>::quiet_NaN();
  } else {
    return 0;
  }
  value = negative ? -special : special;
  return static_cast<size_t>(p - first);
}

template <class T>
ReadResult ReadOf(const char* first, const char* last, T& value) {
  const NumberSpan span = FindNumber(first, last);
  if (span.length == 0) {
    const size_t special = ReadSpecial(first, last, value);
    return special ? ReadResult{first + special, std::errc()} : ReadResult{first, std::errc::invalid_argument};
  }
  std::string text(first, span.length);
  const char point = LocalePoint();
  if (point != '.') std::replace(text.begin(), text.end(), '.', point);
  const T result = StrTo(text.c_str(), nullptr, static_cast<T*>(nullptr));
  // As from_chars: beyond the largest value, or a nonzero number that reads as zero, is out of range.
  if (std::isinf(result) || (result == 0 && span.nonzero)) return {first + span.length, std::errc::result_out_of_range};
  value = result;
  return {first + span.length, std::errc()};
}

}  // namespace

char* WriteShortest(char* first, char* last, float value) { return WriteShortestOf(first, last, value); }
char* WriteShortest(char* first, char* last, double value) { return WriteShortestOf(first, last, value); }
std::string Shortest(float value) { return ShortestOf(value); }
std::string Shortest(double value) { return ShortestOf(value); }

std::string Fixed(double value, int decimals) {
  char buffer[352];  // the largest double has 309 digits before the point
  const int n = std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 20), value);
  std::string text(buffer, static_cast<size_t>(std::max(n, 0)));
  const char point = LocalePoint();
  if (point != '.') std::replace(text.begin(), text.end(), point, '.');
  return text;
}

ReadResult Read(const char* first, const char* last, float& value) { return ReadOf(first, last, value); }
ReadResult Read(const char* first, const char* last, double& value) { return ReadOf(first, last, value); }

}  // namespace FloatText
