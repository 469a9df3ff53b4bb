// Int2 and FMove: arithmetic and the text forms used in log lines.
#include <gtest/gtest.h>

#include "model/FMove.h"
#include "model/Int2.h"

// Compares the results of operators, text conversion and hashing with hand-built values, so
// equality of both types is exercised along the way.
TEST(Int2, ArithmeticAndText) {
  EXPECT_EQ(Int2(3, -4) + Int2(1, 1), Int2(4, -3));
  EXPECT_EQ(Int2(3, -4) - Int2::One, Int2(2, -5));
  EXPECT_EQ(Int2(-3, 7) / 2, Int2(-1, 3));  // truncates toward zero
  EXPECT_EQ(Int2::Zero, Int2(0, 0));
  EXPECT_NE(Int2(1, 2), Int2(2, 1));
  EXPECT_EQ(Int2(3, -4).ToString(), "(3, -4)");
  // Swapped coordinates must hash differently, so adding X and Y alone would fail here.
  EXPECT_NE(std::hash<Int2>{}(Int2(1, 2)), std::hash<Int2>{}(Int2(2, 1)));
}

TEST(FMove, EmptyAndText) {
  EXPECT_EQ(FMove::Empty, FMove(0, 0, 0));
  EXPECT_EQ(FMove(Int2(7, 12), 1), FMove(7, 12, 1));
  // Coordinates below ten get a leading zero.
  EXPECT_EQ(FMove(7, 12, 1).ToString(), "x:07 y:12 value:1");
  EXPECT_EQ(FMove(14, 3, 2).ToString(), "x:14 y:03 value:2");
  EXPECT_EQ(FMove::Empty.ToString(), "x:00 y:00 value:0");
}
