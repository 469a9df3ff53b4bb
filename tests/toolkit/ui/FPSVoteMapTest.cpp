// FPSVoteMap: replacement, removal and expiry of votes.
#include <gtest/gtest.h>

#include "toolkit/fps/FPSVoteMap.h"

namespace {

TEST(FPSVoteMap, ExpiryIsStrictlyAfterNow) {
  int a, b, c;
  FPSVoteMap m;
  m.Set(&a, 1.0f);
  m.Set(&b, 2.0f);
  m.Set(&c, 0.5f);
  m.RemoveOutdated(1.0f);  // a expires exactly now: survives; c is gone
  EXPECT_TRUE(m.Contains(&a));
  EXPECT_TRUE(m.Contains(&b));
  EXPECT_FALSE(m.Contains(&c));
  m.RemoveOutdated(1.5f);
  EXPECT_EQ(m.Count(), 1u);
  m.RemoveOutdated(3.0f);
  EXPECT_TRUE(m.Empty());
}

TEST(FPSVoteMap, VotingAgainReplacesAndRemovingAbsentDoesNothing) {
  int a, b;
  FPSVoteMap m;
  m.Set(&a, 5.0f);
  m.Set(&a, 1.0f);  // shortens
  EXPECT_EQ(m.Count(), 1u);
  EXPECT_FLOAT_EQ(m.ExpiryOf(&a), 1.0f);
  m.Remove(&b);
  EXPECT_EQ(m.Count(), 1u);
  m.Remove(&a);
  EXPECT_TRUE(m.Empty());
  EXPECT_FLOAT_EQ(m.ExpiryOf(&a), -1.0f);
}

}  // namespace
