// Invariant-culture composite formatting: custom numeric patterns ("0", "00", "0.00", "#.##"),
// standard ones ("D2", "F1", "N0"), and date patterns (yyyy MM dd HH mm ss fff).
#include "log/CompositeFormat.h"

#include <cmath>
#include <cstdio>
#include <ctime>

// Turns a template and its typed arguments into text. FormatComposite cuts a placeholder into
// index, alignment and specifier, and FormatValue picks the formatter by the argument's kind: text
// passes through, dates go to FormatDate, and numbers go to PlainNumber, StandardNumeric or
// CustomNumeric. The last two get their digits from RoundedDigits as separate sign, integer and
// fraction strings, then pad, trim or group them. They report an unsupported specifier by
// returning false, which FormatValue turns into a FormatError.
DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point tp) {
  std::time_t t = std::chrono::system_clock::to_time_t(tp);
  std::tm tm{};
  localtime_r(&t, &tm);
  // A remainder takes the sign of the dividend, so it can be negative before 1970; adding 1000
  // below keeps the field in 0..999, which the 'f' case of FormatDate relies on.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(tp.time_since_epoch()).count() % 1000;
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

DateTime DateTime::Now() { return FromTimePoint(std::chrono::system_clock::now()); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIntegral(const FormatArg& a) {
  return a.kind == FormatArg::Kind::Signed || a.kind == FormatArg::Kind::Unsigned;
}

std::string PlainNumber(const FormatArg& a) {
  if (a.kind == FormatArg::Kind::Signed) return std::to_string(a.i);
  if (a.kind == FormatArg::Kind::Unsigned) return std::to_string(a.u);
  // NaN and infinity must leave before the search below: NaN never compares equal, so no precision
  // would ever match.
  if (std::isnan(a.d)) return "NaN";
  if (std::isinf(a.d)) return a.d > 0 ? "Infinity" : "-Infinity";
  // Shortest form that reads back the same value, as the invariant culture prints it; a float reads
  // back as a float (9 digits at most), so 0.1f is "0.1" and not its double widening.
  char buf[40];
  const int maxPrecision = a.single ? 9 : 17;
  // Tries one more significant digit each time until the text reads back as the value: 0.25 fails
  // as 0.2 and passes as 0.25. At 9 digits for a float or 17 for a double every finite value reads
  // back.
  for (int precision = 1; precision <= maxPrecision; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, a.d);
    const double back = std::strtod(buf, nullptr);
    if (a.single ? static_cast<float>(back) == static_cast<float>(a.d) : back == a.d) break;
  }
  std::string s = buf;
  auto e = s.find('e');
  if (e != std::string::npos) {  // 1e+20 -> 1E+20, as .NET writes exponents
    std::string mant = s.substr(0, e), ex = s.substr(e + 1);
    char sign = ex[0];
    ex = ex.substr(1);
    while (ex.size() < 2) ex = "0" + ex;
    s = mant + "E" + sign + ex;
  }
  return s;
}

// Digits of |value| rounded half away from zero to `decimals` places, as (integer part, fraction part).
void RoundedDigits(const FormatArg& a, int decimals, bool& negative, std::string& intPart, std::string& frac) {
  if (IsIntegral(a)) {
    negative = a.kind == FormatArg::Kind::Signed && a.i < 0;
    // Negating the smallest int64 directly would overflow, so 1 is added before the negation and
    // again afterwards in unsigned arithmetic.
    uint64_t mag = negative ? static_cast<uint64_t>(-(a.i + 1)) + 1 : (a.kind == FormatArg::Kind::Signed ? a.i : a.u);
    intPart = std::to_string(mag);
    frac.assign(decimals, '0');
    return;
  }
  double v = a.d;
  negative = std::signbit(v);
  double mag = std::fabs(v);
  double scale = std::pow(10.0, decimals);
  // Round half away from zero on the decimal text, not on binary noise: go through %.17g first.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals + 3, mag);
  double refined = std::strtod(buf, nullptr);
  // Adding 0.5 and flooring sends halves upwards, and the sign is already off, so that means away
  // from zero: 0.125 at two decimals becomes 12.5, then 13, while printf's own rounding would give
  // 0.12.
  double scaled = std::floor(refined * scale + 0.5);
  std::snprintf(buf, sizeof buf, "%.0f", scaled);
  std::string digits = buf;
  // Small results need leading zeros before the split: 5 at two decimals becomes "005", which is
  // cut into "0" and "05".
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  intPart = digits.substr(0, digits.size() - decimals);
  frac = digits.substr(digits.size() - decimals);
  if (scaled == 0) negative = false;  // no "-0"
}

std::string GroupThousands(const std::string& s) {
  std::string out;
  int n = static_cast<int>(s.size());
  for (int i = 0; i < n; ++i) {
    out += s[i];
    // A comma follows a digit when the count of digits still to come is a multiple of three:
    // "1234567" gets one after the 1 (six left) and the 4 (three left). Expects digits only; the
    // callers add the sign afterwards.
    if ((n - i - 1) % 3 == 0 && i != n - 1) out += ',';
  }
  return out;
}

// Custom numeric pattern made of '0', '#', '.' and ','.
bool CustomNumeric(const FormatArg& a, std::string_view spec, std::string& out) {
  auto dot = spec.find('.');
  std::string_view ip = spec.substr(0, dot);
  std::string_view fp = dot == std::string_view::npos ? std::string_view{} : spec.substr(dot + 1);
  // '0' demands a digit and '#' merely allows one. With "#.##", 0.5 is rounded to "0" and "50",
  // the optional trailing zero is dropped, the lone integer zero is cleared, and the result is
  // ".5".
  int minInt = 0, minFrac = 0, maxFrac = 0;
  bool group = false;
  for (char c : ip) {
    if (c == '0') ++minInt;
    else if (c == ',') group = true;
    else if (c != '#') return false;
  }
  for (char c : fp) {
    if (c == '0') { ++minFrac; ++maxFrac; }
    else if (c == '#') ++maxFrac;
    else return false;
  }
  bool negative;
  std::string intPart, frac;
  RoundedDigits(a, maxFrac, negative, intPart, frac);
  while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
  if (intPart == "0" && minInt == 0) intPart.clear();
  // Padding comes before grouping so that the added zeros get separators too: 7 under "0,000"
  // becomes "0007", then "0,007".
  if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, minInt - intPart.size(), '0');
  if (group && !intPart.empty()) intPart = GroupThousands(intPart);
  out = (negative ? "-" : "") + intPart + (frac.empty() ? "" : "." + frac);
  return true;
}

bool StandardNumeric(const FormatArg& a, std::string_view spec, std::string& out) {
  char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
  // -1 marks a specifier without digits, which keeps "F0" (no decimals) apart from a bare "F" (two
  // for a floating value).
  int precision = -1;
  if (spec.size() > 1) {
    precision = 0;
    for (char c : spec.substr(1)) {
      if (!IsDigit(c)) return false;
      precision = precision * 10 + (c - '0');
    }
  }
  bool negative;
  std::string intPart, frac;
  switch (kind) {
    case 'D':
      if (!IsIntegral(a)) return false;
      RoundedDigits(a, 0, negative, intPart, frac);
      // The width counts digits and not the sign, so -5 under "D3" is "-005".
      if (precision > 0 && static_cast<int>(intPart.size()) < precision) intPart.insert(0, precision - intPart.size(), '0');
      out = (negative ? "-" : "") + intPart;
      return true;
    case 'F':
    case 'N':
      RoundedDigits(a, precision < 0 ? (IsIntegral(a) ? 0 : 2) : precision, negative, intPart, frac);
      if (precision < 0 && IsIntegral(a)) frac.clear();
      if (kind == 'N') intPart = GroupThousands(intPart);
      out = (negative ? "-" : "") + intPart + (frac.empty() ? "" : "." + frac);
      return true;
    case 'G':
      out = PlainNumber(a);
      return true;
    default:
      return false;
  }
}

// The width is a minimum; a longer value is written whole.
void AppendPadded(std::string& out, int value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  out += s;
}

std::string FormatDate(const DateTime& d, std::string_view spec) {
  if (spec.empty()) spec = "MM/dd/yyyy HH:mm:ss";
  std::string out;
  for (size_t i = 0; i < spec.size();) {
    char c = spec[i];
    // A run of one repeated letter is a field and its length is the width, so "yyyyMMdd" splits
    // into runs of 4, 2 and 2 without separators.
    size_t run = 1;
    while (i + run < spec.size() && spec[i + run] == c) ++run;
    switch (c) {
      case 'y': AppendPadded(out, run <= 2 ? d.Year % 100 : d.Year, static_cast<int>(run)); break;
      case 'M': AppendPadded(out, d.Month, static_cast<int>(run)); break;
      case 'd': AppendPadded(out, d.Day, static_cast<int>(run)); break;
      case 'H': AppendPadded(out, d.Hour, static_cast<int>(run)); break;
      // On the 12-hour clock both 0 and 12 show as 12, and 15 as 3.
      case 'h': AppendPadded(out, d.Hour % 12 == 0 ? 12 : d.Hour % 12, static_cast<int>(run)); break;
      case 'm': AppendPadded(out, d.Minute, static_cast<int>(run)); break;
      case 's': AppendPadded(out, d.Second, static_cast<int>(run)); break;
      case 'f': {
        // Adding 1000 and dropping the first character keeps leading zeros: 7 becomes "1007", then
        // "007". Fewer f's cut digits off without rounding.
        std::string ms = std::to_string(1000 + d.Millisecond).substr(1);
        out += ms.substr(0, std::min<size_t>(run, 3));
        break;
      }
      default: out.append(run, c); break;
    }
    i += run;
  }
  return out;
}

}  // namespace

std::string FormatValue(const FormatArg& a, std::string_view spec) {
  switch (a.kind) {
    // Text ignores its specifier, so "{0:00}" given a string prints it unchanged.
    case FormatArg::Kind::Text: return a.text;
    case FormatArg::Kind::Date: return FormatDate(a.date, spec);
    default: break;
  }
  if (spec.empty()) return PlainNumber(a);
  std::string out;
  // A leading letter selects the standard formats, anything else the custom patterns; spec is
  // known to be non-empty here, so reading spec[0] is valid.
  if (std::isalpha(static_cast<unsigned char>(spec[0])) ? StandardNumeric(a, spec, out) : CustomNumeric(a, spec, out))
    return out;
  throw FormatError("Unsupported number format: " + std::string(spec));
}

std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      // The extra ++i skips the second brace of the pair; a single '}' outside a placeholder is an
      // error.
      if (i + 1 < format.size() && format[i + 1] == '}') { out += '}'; ++i; continue; }
      throw FormatError("Input string was not in a correct format.");
    }
    if (c != '{') { out += c; continue; }
    if (i + 1 < format.size() && format[i + 1] == '{') { out += '{'; ++i; continue; }
    size_t close = format.find('}', i);
    if (close == std::string_view::npos) throw FormatError("Input string was not in a correct format.");
    std::string_view body = format.substr(i + 1, close - i - 1);
    std::string_view spec;
    // The colon is split off before the comma is looked for, so a comma in the specifier stays
    // there: "0,8:#,##0" gives index 0, alignment 8 and pattern "#,##0".
    auto colon = body.find(':');
    if (colon != std::string_view::npos) {
      spec = body.substr(colon + 1);
      body = body.substr(0, colon);
    }
    // An optional alignment ",-5" pads to a width.
    int align = 0;
    auto comma = body.find(',');
    std::string_view indexText = body.substr(0, comma);
    while (!indexText.empty() && indexText.back() == ' ') indexText.remove_suffix(1);
    if (indexText.empty()) throw FormatError("Input string was not in a correct format.");
    size_t index = 0;
    for (char d : indexText) {
      if (!IsDigit(d)) throw FormatError("Input string was not in a correct format.");
      index = index * 10 + (d - '0');
      // Checked after each digit, so a long run of digits is refused before the index can
      // overflow.
      if (index > 1000000) throw FormatError("Index out of range.");
    }
    if (comma != std::string_view::npos) {
      std::string a(body.substr(comma + 1));
      // std::stoi throws its own exceptions for text that is not a number or does not fit an int;
      // callers see only FormatError.
      try { align = std::stoi(a); } catch (...) { throw FormatError("Input string was not in a correct format."); }
    }
    if (index >= args.size())
      throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    std::string v = FormatValue(args[index], spec);
    size_t width = static_cast<size_t>(std::abs(align));
    // A positive alignment pads on the left and a negative one on the right: 7 gives "  7" under 3
    // and "7  " under -3. Longer values are not cut.
    if (v.size() < width) {
      if (align > 0) v.insert(0, width - v.size(), ' ');
      else v.append(width - v.size(), ' ');
    }
    out += v;
    // The loop's ++i then steps past the closing brace. The inserted value is not scanned again,
    // so braces inside an argument stay literal.
    i = close;
  }
  return out;
}
