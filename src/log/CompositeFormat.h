// Composite formatting in the invariant culture: "{0}", "{1:00}", "{1:0.00}", "{0:yyyyMMdd_HHmmss}".
// Values are turned into FormatArg (number, text or date-time); FormatComposite fills the placeholders.
// A malformed format (unclosed brace, bad index, index beyond the values) throws FormatError.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>



struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A local calendar date and time, for the date placeholders ("yyyyMMdd_HHmmss").
struct DateTime {
  int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
  static DateTime Now();
  static DateTime FromTimePoint(std::chrono::system_clock::time_point tp);
};

struct FormatArg {
  enum class Kind { Signed, Unsigned, Floating, Text, Date };
  Kind kind = Kind::Text;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
  bool single = false;  // d holds a float: its plain form uses the float's own precision
  std::string text;
  DateTime date;
};

// Text form of values that are not numbers, strings or dates: ToString() when the type has it,
// otherwise the stream operator.
template <class T>
FormatArg MakeFormatArg(const T& v) {
  FormatArg a;
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) {
    a.text = v ? "True" : "False";
  } else if constexpr (std::is_same_v<D, char>) {
    a.text = std::string(1, v);
  } else if constexpr (std::is_enum_v<D>) {
    a.kind = FormatArg::Kind::Signed;
    a.i = static_cast<int64_t>(v);
  } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
    a.kind = FormatArg::Kind::Signed;
    a.i = v;
  } else if constexpr (std::is_integral_v<D>) {
    a.kind = FormatArg::Kind::Unsigned;
    a.u = v;
  } else if constexpr (std::is_floating_point_v<D>) {
    a.kind = FormatArg::Kind::Floating;
    a.d = v;
    a.single = std::is_same_v<D, float>;
  } else if constexpr (std::is_same_v<D, DateTime>) {
    a.kind = FormatArg::Kind::Date;
    a.date = v;
  } else if constexpr (std::is_same_v<D, std::chrono::system_clock::time_point>) {
    a.kind = FormatArg::Kind::Date;
    a.date = DateTime::FromTimePoint(v);
  } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
    a.text = std::string(std::string_view(v));
  } else if constexpr (requires { v.ToString(); }) {
    a.text = v.ToString();
  } else {
    std::ostringstream s;
    s << v;
    a.text = s.str();
  }
  return a;
}

// Fills the numbered placeholders of format from args; "{{" and "}}" are literal braces.
std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& args);

// One value under one format specifier ("00", "0.00", "F2", "D3", "yyyyMMdd", "" for the plain form).
std::string FormatValue(const FormatArg& arg, std::string_view specifier);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  return FormatComposite(format, std::vector<FormatArg>{MakeFormatArg(args)...});
}


