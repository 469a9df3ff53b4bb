// Number parsing and formatting in the invariant format: what is read, what is refused.
#include <gtest/gtest.h>

#include <cmath>

#include "model/xml/InvariantNumber.h"

using namespace SimpleXml;

// Checks that a parser takes the whole text, with white space allowed around it, and throws
// std::runtime_error for what it cannot read or hold. Floats use a point and no digit grouping,
// and text made by the formatter must parse back to the same value.
TEST(InvariantNumber, Int32) {
  struct Case {
    const char* text;
    int32_t value;
  } accepted[] = {{"0", 0}, {"-12", -12}, {"+7", 7}, {" \t42\r\n", 42}, {"-2147483648", INT32_MIN},
                  {"2147483647", INT32_MAX}, {"007", 7}};
  for (const Case& c : accepted) EXPECT_EQ(ParseInt32(c.text), c.value) << c.text;
  // 2147483648 and -2147483649 lie one step outside the range: overflow is refused, not wrapped.
  for (const char* text : {"", " ", "-", "12,5", "1 000", "1.0", "1e3", "0x10", "++1", "12a", "2147483648",
                           "-2147483649", "99999999999999999999999"})
    EXPECT_THROW(ParseInt32(text), std::runtime_error) << text;
}

TEST(InvariantNumber, Byte) {
  EXPECT_EQ(ParseByte("255"), 255);
  EXPECT_EQ(ParseByte(" 1 "), 1);
  // Minus zero is accepted because its value is in range, unlike -1.
  EXPECT_EQ(ParseByte("-0"), 0);
  for (const char* text : {"256", "-1", "", "1.5", "x"}) EXPECT_THROW(ParseByte(text), std::runtime_error) << text;
}

TEST(InvariantNumber, Float) {
  struct Case {
    const char* text;
    float value;
  } accepted[] = {{"123.9", 123.9f}, {"-0.25", -0.25f}, {"+1e3", 1000.0f}, {" .5 ", 0.5f}, {"5.", 5.0f},
                  {"1E-2", 0.01f}, {"1e-50", 0.0f}, {"0.000e999", 0.0f}, {"3.4028234e38", 3.4028234e38f}};
  // Underflow gives zero, as with 1e-50, while 1e39 below is refused as too large.
  for (const Case& c : accepted) EXPECT_FLOAT_EQ(ParseFloat(c.text), c.value) << c.text;
  for (const char* text : {"", "12,5", "1,000.5", "nan", "inf", "Infinity", "0x1p3", "1e", "e5", ".", "1e39",
                           "-1e39", "1.5f", "--1"})
    EXPECT_THROW(ParseFloat(text), std::runtime_error) << text;
}

TEST(InvariantNumber, FormattingReadsBack) {
  EXPECT_EQ(FormatFloat(123.9f), "123.9");
  EXPECT_EQ(FormatFloat(-0.5f), "-0.5");
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  // EXPECT_EQ allows no rounding error, so the text must carry enough digits even for 1/3.
  for (float v : {0.0f, 1.0f / 3.0f, 1e-30f, 3.4e38f, -7.25f}) EXPECT_EQ(ParseFloat(FormatFloat(v)), v);
}
