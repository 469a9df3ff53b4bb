// ExtensionMethods: threshold comparisons and address escaping.
#include <gtest/gtest.h>

#include "toolkit/common/ExtensionMethods.h"

namespace {

// Checks the range and closeness comparisons and the percent-escaping of text with fixed inputs,
// mostly at their edges.
TEST(ExtensionMethods, ThresholdComparisons) {
  // The bounds may come in either order.
  EXPECT_TRUE(ExtensionMethods::Between(5, 10, 0, 0));
  // The threshold widens the range at both ends, limit included: 10.5 passes, 10.6 and -1 do not.
  EXPECT_TRUE(ExtensionMethods::Between(10.5f, 0, 10, 0.5f));
  EXPECT_FALSE(ExtensionMethods::Between(10.6f, 0, 10, 0.5f));
  EXPECT_FALSE(ExtensionMethods::Between(-1, 0, 10, 0.5f));
  EXPECT_FALSE(ExtensionMethods::AlmostEquals(1, 1.5f, 0.5f));  // strict
  EXPECT_TRUE(ExtensionMethods::AlmostEquals(1, 1.4f, 0.5f));
}

TEST(ExtensionMethods, EscapeURL) {
  // No value gives the same empty result as an empty text.
  EXPECT_EQ(ExtensionMethods::EscapeURL(std::nullopt), "");
  EXPECT_EQ(ExtensionMethods::EscapeURL(""), "");
  EXPECT_EQ(ExtensionMethods::EscapeURL("Hello world"), "Hello%20world");
  EXPECT_EQ(ExtensionMethods::EscapeURL("a+b&c=d"), "a%2Bb%26c%3Dd");
  EXPECT_EQ(ExtensionMethods::EscapeURL("line\nnext"), "line%0Anext");
  EXPECT_EQ(ExtensionMethods::EscapeURL("\xC3\xA9"), "%C3%A9");  // UTF-8 bytes
  EXPECT_EQ(ExtensionMethods::EscapeURL("Vorn-1.0_x~"), "Vorn-1.0_x~");
}

}  // namespace
