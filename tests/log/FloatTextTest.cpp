// FloatText gives exactly the texts of std::to_chars and the values of std::from_chars: on tables of
// known texts everywhere, and where the standard library has them, against them on random values, on
// the values around every power of two, and on every number written in the sources and test data.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "log/FloatText.h"

namespace {

// Reinterprets a bit pattern as a floating-point value by copying bytes. The four-byte case
// narrows to 32 bits first, so the upper half of the argument is ignored. The result may be
// infinite or NaN, so callers that want numbers must filter it.
template <class T>
T FromBits(uint64_t bits) {
  T v;
  if constexpr (sizeof(T) == 4) {
    const uint32_t b = static_cast<uint32_t>(bits);
    std::memcpy(&v, &b, 4);
  } else {
    std::memcpy(&v, &bits, 8);
  }
  return v;
}

TEST(FloatText, ShortestTexts) {
  // The shorter of plain and exponent notation is expected, and plain wins a tie: 10000 and 1e+04
  // both take five characters, while 100000 loses to 1e+05. Floats near 178690192 lie 16 apart, so
  // 178690190 would read back the same, yet the plain text must show the exact value.
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0"},           {-0.0f, "-0"},         {1.0f, "1"},          {123.9f, "123.9"},
               {-0.5f, "-0.5"},       {0.1f, "0.1"},         {1e20f, "1e+20"},     {1.5e-7f, "1.5e-07"},
               {100000.0f, "1e+05"},      {10000.0f, "10000"}, {1e-5f, "1e-05"},      {0.001f, "0.001"},    {3.4028235e38f, "3.4028235e+38"},
               {1e-45f, "1e-45"},     {16777216.0f, "16777216"}, {178690192.0f, "178690192"}, {0.3f, "0.3"},    {1.0f / 3.0f, "0.33333334"},
               {std::numeric_limits<float>::infinity(), "inf"}, {-std::numeric_limits<float>::infinity(), "-inf"}};
  for (const Case& c : cases) EXPECT_EQ(FloatText::Shortest(c.value), c.text) << c.text;
  // A double literal selects the double digits: the nearest double to 0.1 needs no more than this,
  // and 5e-324 is the smallest subnormal double.
  EXPECT_EQ(FloatText::Shortest(0.1), "0.1");
  EXPECT_EQ(FloatText::Shortest(1e100), "1e+100");
  EXPECT_EQ(FloatText::Shortest(5e-324), "5e-324");
  EXPECT_EQ(FloatText::Shortest(std::nan("")), "nan");
}

// The text 123.25 takes six characters: a room of seven returns the position after the last one, a
// room of five returns null. 1e-20 needs five and gets four, and even a single 0 does not fit an
// empty range.
TEST(FloatText, WritingStopsAtTheEndOfTheBuffer) {
  char buffer[8];
  EXPECT_EQ(FloatText::WriteShortest(buffer, buffer + 7, 123.25f), buffer + 6);
  EXPECT_EQ(FloatText::WriteShortest(buffer, buffer + 5, 123.25f), nullptr);
  EXPECT_EQ(FloatText::WriteShortest(buffer, buffer + 4, 1e-20f), nullptr);
  EXPECT_EQ(FloatText::WriteShortest(buffer, buffer, 0.0f), nullptr);
}

TEST(FloatText, FixedTexts) {
  EXPECT_EQ(FloatText::Fixed(-1.5, 2), "-1.50");
  EXPECT_EQ(FloatText::Fixed(0.125, 2), "0.12");  // exactly half way: to even
  EXPECT_EQ(FloatText::Fixed(2.675, 2), "2.67");  // just below half way in binary
  // The sign survives although every digit shown is zero.
  EXPECT_EQ(FloatText::Fixed(-0.001, 2), "-0.00");
  EXPECT_EQ(FloatText::Fixed(12.0, 0), "12");
  // The value needs 22 digits before the point, more than a 64-bit integer can hold.
  EXPECT_EQ(FloatText::Fixed(1e21, 1), "1000000000000000000000.0");
}

TEST(FloatText, ReadingStopsWhereTheNumberEnds) {
  struct Case {
    // An exponent mark without digits is not part of the number, so "1e+" ends after one
    // character. Out-of-range texts are consumed whole but leave the value alone; invalid ones
    // consume nothing. A zero with a huge exponent is still zero, not an overflow.
    const char* text;
    size_t length;
    std::errc ec;
    float value;  // when read
  } cases[] = {{"1.5", 3, std::errc(), 1.5f},          {"-2e3x", 4, std::errc(), -2000.0f},
               {"1e", 1, std::errc(), 1.0f},           {"1e+", 1, std::errc(), 1.0f},
               {".5", 2, std::errc(), 0.5f},           {"5.", 2, std::errc(), 5.0f},
               {"0.000e999", 9, std::errc(), 0.0f},    {"1e-40", 5, std::errc(), 1e-40f},
               {"1e-50", 5, std::errc::result_out_of_range, 7.0f}, {"1e39", 4, std::errc::result_out_of_range, 7.0f},
               {"", 0, std::errc::invalid_argument, 7.0f},   {"+1", 0, std::errc::invalid_argument, 7.0f},
               {" 1", 0, std::errc::invalid_argument, 7.0f}, {".", 0, std::errc::invalid_argument, 7.0f},
               {"-", 0, std::errc::invalid_argument, 7.0f},  {"e5", 0, std::errc::invalid_argument, 7.0f}};
  for (const Case& c : cases) {
    // Seven marks an untouched result: the rows that fail expect it back, and no successful row
    // reads as seven.
    float v = 7.0f;
    const FloatText::ReadResult r = FloatText::Read(c.text, c.text + std::strlen(c.text), v);
    EXPECT_EQ(r.ptr - c.text, static_cast<long>(c.length)) << c.text;
    EXPECT_EQ(r.ec, c.ec) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

// Under a locale with a decimal comma the texts keep their point (where the machine has such a locale).
TEST(FloatText, TextsKeepThePointUnderADecimalCommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the text its pointer refers
  // to.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) {
      // The first name that setlocale accepts is now active; a refused name returns null and
      // leaves the locale as it was, so the skip below has nothing to restore.
      found = name;
      break;
    }
  if (!found) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  // All results are gathered before the old locale is put back, and checked only afterwards, so
  // neither the messages nor later tests run under the decimal comma.
  const std::string shortest = FloatText::Shortest(1.25f), fixed = FloatText::Fixed(-0.5, 2);
  double read = 0;
  const char text[] = "2.5";
  const FloatText::ReadResult r = FloatText::Read(text, text + 3, read);
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(shortest, "1.25") << found;
  EXPECT_EQ(fixed, "-0.50") << found;
  EXPECT_EQ(r.ptr, text + 3);
  EXPECT_EQ(read, 2.5);
}

#if defined(__cpp_lib_to_chars)

template <class T>
std::string StdShortest(T v) {
  // to_chars writes no terminator, so the returned end pointer bounds the string. The longest
  // shortest-form double takes 24 characters.
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

std::string StdFixed(double v, int decimals) {
  // The largest double has 309 digits before the point; sign, point and the few decimals used here
  // still fit.
  char buffer[400];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals).ptr);
}

// Counts and reports the first few values whose texts differ.
template <class T>
class ShortestCheck {
 public:
  void operator()(T v) {
    const std::string want = StdShortest(v), got = FloatText::Shortest(v);
    // The counter rises only on a mismatch, and from the eleventh on mismatches are counted
    // without being reported, which keeps a broad failure readable.
    if (got != want && ++failures <= 10) ADD_FAILURE() << "to_chars gives " << want << ", FloatText " << got;
  }
  // Read by the tests after their loops, which expect it to be zero.
  int failures = 0;
};

template <class T>
void CheckRandomAndPowersOfTwo(int randomCount) {
  ShortestCheck<T> check;
  // The fixed seed makes each run draw the same values, so a failure can be repeated.
  std::mt19937_64 random(20261226);
  constexpr int BITS = sizeof(T) * 8;
  for (int i = 0; i < randomCount; ++i) {
    // Random bits rather than random numbers spread the values over all exponents, subnormals
    // included. Infinities and NaNs drawn here are skipped and checked by name further down.
    const T v = FromBits<T>(BITS == 32 ? random() & 0xffffffffu : random());
    if (std::isfinite(v)) check(v);
  }
  // Every power of two and its neighbours: there the gap below is half the gap above.
  for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits; e < std::numeric_limits<T>::max_exponent; ++e) {
    // For float the exponent runs from -125 - 24 = -149, the smallest subnormal, up to 127. At the
    // lowest step the neighbour towards zero is zero itself.
    const T p = std::ldexp(T(1), e);
    for (T v : {p, std::nextafter(p, T(0)), std::nextafter(p, std::numeric_limits<T>::infinity())}) {
      check(v);
      check(-v);
    }
  }
  for (T v : {std::numeric_limits<T>::max(), std::numeric_limits<T>::min(), std::numeric_limits<T>::denorm_min(),
              std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(), T(0), -T(0),
              std::numeric_limits<T>::quiet_NaN(), -std::numeric_limits<T>::quiet_NaN()})
    check(v);
  EXPECT_EQ(check.failures, 0);
}

TEST(FloatTextAgainstToChars, RandomFloatsAndEveryPowerOfTwo) { CheckRandomAndPowersOfTwo<float>(300000); }
TEST(FloatTextAgainstToChars, RandomDoublesAndEveryPowerOfTwo) { CheckRandomAndPowersOfTwo<double>(100000); }

// The values a game and its clocks hold: whole numbers, tenths and hundredths, large and small.
TEST(FloatTextAgainstToChars, WholeNumbersTenthsHundredthsAndPowersOfTen) {
  ShortestCheck<float> checkFloat;
  ShortestCheck<double> checkDouble;
  for (int i = 0; i <= 60000; ++i) {
    // The last factor carries the values to about 1e9, well past 2^24, where neighbouring floats
    // are more than one apart.
    for (float v : {static_cast<float>(i), i / 10.0f, i / 100.0f, i / 1000.0f, i * 1000.0f, i * 16777.216f}) checkFloat(v);
    for (double v : {static_cast<double>(i), i / 10.0, i / 100.0, i * 1e12, i * 0.000123}) checkDouble(v);
  }
  for (int e = -45; e <= 38; ++e) {
    // The neighbours on both sides are checked too, so a power that pow rounds one step off does
    // not leave the nearest value out.
    const float p = std::pow(10.0f, static_cast<float>(e));
    for (float v : {p, std::nextafter(p, 0.0f), std::nextafter(p, std::numeric_limits<float>::infinity())}) checkFloat(v);
  }
  for (int e = -323; e <= 308; ++e) {
    const double p = std::pow(10.0, e);
    for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, std::numeric_limits<double>::infinity())}) checkDouble(v);
  }
  EXPECT_EQ(checkFloat.failures, 0);
  EXPECT_EQ(checkDouble.failures, 0);
}

TEST(FloatTextAgainstToChars, FixedOnRandomValuesAndHalfWays) {
  std::mt19937_64 random(7);
  // The wide range exercises long whole parts, the narrow one small values and signs around zero.
  std::uniform_real_distribution<double> wide(-2e6, 2e6), narrow(-3, 3);
  int failures = 0;
  auto check = [&](double v, int decimals) {
    const std::string want = StdFixed(v, decimals), got = FloatText::Fixed(v, decimals);
    if (got != want && ++failures <= 10) ADD_FAILURE() << v << " with " << decimals << ": " << want << " vs " << got;
  };
  for (int i = 0; i < 100000; ++i)
    for (int decimals = 0; decimals <= 3; ++decimals) {
      check(wide(random), decimals);
      check(narrow(random), decimals);
    }
  for (int k = -4000; k <= 4000; ++k)  // k/8 and k/200 fall on or next to half way at 1 and 2 decimals
    for (int decimals = 0; decimals <= 2; ++decimals) {
      // Eighths are exact in binary and give true ties: k = 2 is 0.25, half way at one decimal,
      // and k = 1 is 0.125, half way at two.
      check(k / 8.0, decimals);
      check(k / 200.0, decimals);
      // Multiplying by the rounded 0.005 can land on a different double than dividing by 200, so
      // both sides of a near tie get tried.
      check(k * 0.005, decimals);
    }
  for (double v : {1e300, -1e300, std::numeric_limits<double>::max(), 5e-324}) check(v, 2);
  EXPECT_EQ(failures, 0);
}

// Compares one text read both ways: the end, the error, and the value to the bit.
template <class T>
bool ReadsAlike(const std::string& text) {
  // Both start from the same value, so a failed read that leaves its target untouched compares
  // equal.
  T mine = T(7), theirs = T(7);
  const char* b = text.data();
  const char* e = b + text.size();
  const FloatText::ReadResult r = FloatText::Read(b, e, mine);
  const std::from_chars_result s = std::from_chars(b, e, theirs, std::chars_format::general);
  // Comparing bytes tells -0 from 0 and lets equal NaNs match, which == would not.
  const bool alike = r.ptr == s.ptr && r.ec == s.ec && std::memcmp(&mine, &theirs, sizeof(T)) == 0;
  if (!alike)
    ADD_FAILURE() << "\"" << text << "\" (" << sizeof(T) * 8 << " bits): from_chars read " << s.ptr - b << " chars, ec "
                  << static_cast<int>(s.ec) << ", " << theirs << "; FloatText " << r.ptr - b << ", "
                  << static_cast<int>(r.ec) << ", " << mine;
  return alike;
}

TEST(FloatTextAgainstFromChars, EdgeTextsAndRandomTexts) {
  // Several entries sit at rounding limits. Half the smallest float is about 7.006e-46, so 7e-46
  // falls below it and 8e-46 above. 16777217 is 2^24 + 1, a tie between two floats, and
  // 9007199254740993 is 2^53 + 1, the same for doubles. The long 1.0000000596 texts are exactly
  // half way between 1 and the next float, and a hair above it.
  const std::vector<std::string> edges = {
      "0", "-0", "1", "1.5", "-2e3x", "1e", "1e+", "1e-", ".5", "5.", "-.5", ".", "-", "", "+1", " 1", "e5",
      "0.000e999", "1e-40", "1e-45", "7e-46", "8e-46", "1e-46", "1e-50", "1e-320", "1e-330", "2.5e-324",
      "3e-324", "3.4028234e38", "3.4028235e38", "3.4028236e38", "3.40282357e38", "3.4028236e38", "1e39",
      "1.7976931348623157e308", "1.7976931348623159e308", "1e309", "1e999999999999", "1e-999999999999",
      "000123.4500", "123456789012345678901234567890", "0.000000000000000000000000000001234",
      "1.00000005960464477539062500001", "1.000000059604644775390625", "16777217", "9007199254740993",
      "nan", "inf", "-inf", "INFINITY", "infinit", "NaN(abc_1)", "nan(", "nan()x", "-nan", "0x10", "1,5", "1..2", "1e5.5", "1E5", "2.5E-3"};
  for (const std::string& t : edges) {
    ReadsAlike<float>(t);
    ReadsAlike<double>(t);
  }
  std::mt19937_64 random(11);
  int failures = 0;
  for (int i = 0; i < 100000 && failures < 10; ++i) {
    const double v = FromBits<double>(random());
    if (!std::isfinite(v)) continue;
    char text[64];
    // Up to 19 decimals give as many as 20 significant digits, more than the 17 that identify a
    // double, so surplus digits must round correctly. Many of these texts lie outside the float
    // range and test its errors too.
    std::snprintf(text, sizeof text, "%.*e", static_cast<int>(random() % 20), v);
    if (!ReadsAlike<float>(text)) ++failures;
    if (!ReadsAlike<double>(text)) ++failures;
    if (!ReadsAlike<float>(StdShortest(static_cast<float>(v)))) ++failures;
  }
}

// Every decimal number written in the sources and the test data reads and writes the same both ways.
TEST(FloatTextAgainstToChars, EveryNumberInTheSourcesAndTestData) {
  namespace fs = std::filesystem;
  // The root is taken two levels above the test data path, so moving that folder breaks the
  // search.
  const fs::path root = fs::path(VORN_TEST_DATA).parent_path().parent_path();
  // A match needs a point or an exponent, so plain whole numbers are passed over; a leading sign
  // is not captured.
  const std::regex number(R"((\d+\.\d*|\.\d+|\d+[eE][-+]?\d+)([eE][-+]?\d+)?)");
  std::set<std::string> texts;
  for (const char* folder : {"src", "tests", "apps", "assets"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".xml" && ext != ".svg" && ext != ".vscript") continue;
      std::ifstream in(entry.path());
      std::stringstream content;
      content << in.rdbuf();
      // The regex iterators point into this string, so it must be a named variable that outlives
      // the loop.
      const std::string s = content.str();
      for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it)
        texts.insert(it->str());
    }
  }
  // Without this a wrong root would find no texts and the test would pass having compared nothing.
  ASSERT_GT(texts.size(), 100u) << "the sources were not found under " << root;
  ShortestCheck<float> checkFloat;
  ShortestCheck<double> checkDouble;
  for (const std::string& t : texts) {
    ReadsAlike<float>(t);
    ReadsAlike<double>(t);
    // A text out of range for the type leaves its zero in place, so the writing checks below then
    // run on 0.
    float f = 0;
    double d = 0;
    std::from_chars(t.data(), t.data() + t.size(), f);
    std::from_chars(t.data(), t.data() + t.size(), d);
    checkFloat(f);
    checkDouble(d);
    for (int decimals : {1, 2}) EXPECT_EQ(FloatText::Fixed(d, decimals), StdFixed(d, decimals)) << t;
  }
  EXPECT_EQ(checkFloat.failures, 0);
  EXPECT_EQ(checkDouble.failures, 0);
}

#endif

}  // namespace
