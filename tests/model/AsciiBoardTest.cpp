// AsciiBoard: layout of rows, offsets, labels and marks.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"

using Ascii = ModelTest;

TEST_F(Ascii, RowsOffsetsLabelsAndLastMove) {
  VornGameState s(3);
  rules.DoMove(s, FMove(0, 0, 1));
  rules.DoMove(s, FMove(2, 1, 2));
  rules.DoMove(s, FMove(1, 2, 1));
  // Rows run from y = 2 down to 0, with row 1 shifted right by two characters. The last move, (1,
  // 2), stands in round brackets.
  EXPECT_EQ(AsciiBoard(s),
            " 2  .  (X)  .\n"
            " 1    .   .   O\n"
            " 0  X   .   .\n"
            "    0   1   2\n");
  AsciiBoardOptions plain;
  plain.MarkLastMove = false;
  // Highlighted cells get square brackets, and with the last-move mark off (1, 2) shows only
  // those.
  plain.Highlight = {{2, 1}, {1, 2}};
  EXPECT_EQ(AsciiBoard(s, plain),
            " 2  .  [X]  .\n"
            " 1    .   .  [O]\n"
            " 0  X   .   .\n"
            "    0   1   2\n");
}

TEST_F(Ascii, WinningLineInBracketsAndTheLastTokenInBraces) {
  VornGameState s(12);
  Place(rules, s, {{0, 11}, {1, 11}, {3, 11}, {4, 11}}, 2);
  // Player 1's five tokens leave gaps between them, so only player 2's closing move at (2, 11)
  // makes a line.
  Place(rules, s, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}, 1);
  rules.DoMove(s, FMove(2, 11, 2));
  ASSERT_TRUE(rules.IsEndOfGame(s));
  const std::string picture = AsciiBoard(s);
  EXPECT_NE(picture.find("11   [O] [O] {O} [O] [O]  .   .   .   .   .   .   .\n"), std::string::npos) << picture;
  EXPECT_NE(picture.find("    0   1   2   3   4   5   6   7   8   9  10  11\n"), std::string::npos) << picture;
}
