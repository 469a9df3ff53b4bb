// Common helpers: clock texts, pools, random draws and the smoothing step.
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/common/CommonMath.h"
#include "toolkit/common/DurationStringCache.h"
#include "toolkit/common/ListPool.h"
#include "toolkit/common/ObjectPool.h"

namespace {

// Checks the small shared helpers without a scene: the cache of clock texts, the object and list
// pools, and the random, clamping and smoothing functions. The cache, the list pool and the random
// generator are static and outlive a single test, so the tests compare identities and states they
// took themselves, or seed the generator first.
TEST(DurationStringCache, ClockTexts) {
  struct Case { double sec; const char* want; };
  const Case cases[] = {{0, "0:00"}, {59.99, "0:59"}, {65, "1:05"}, {600, "10:00"}, {605, "10:05"},
                        {3599, "59:59"}, {3661, "1:01:01"}, {7199.9, "1:59:59"}, {7200, "?:??"},
                        {-0.5, "?:??"}, {1e9, "?:??"}, {NAN, "?:??"}};
  for (auto& c : cases) EXPECT_EQ(DurationStringCache::ToString(c.sec), c.want) << c.sec;
}

TEST(DurationStringCache, SameTextObjectAndFillsInOneGo) {
  // 42.2 and 42.9 fall in the same second and must share one string, so the addresses are compared
  // and not the texts.
  const std::string* first = &DurationStringCache::ToString(42.2);
  EXPECT_EQ(first, &DurationStringCache::ToString(42.9));
  DurationStringCache::ToString(5000);
  // Seconds 0 to 5000 make 5001 entries.
  EXPECT_GE(DurationStringCache::CachedCount(), 5001);
  // Growing the cache must not move the texts already handed out.
  EXPECT_EQ(first, &DurationStringCache::ToString(42));
  EXPECT_EQ(*first, "0:42");
  // Asks for more than the cache may hold; it stops at its maximum length.
  DurationStringCache::FillUntil(100000);
  EXPECT_EQ(DurationStringCache::CachedCount(), DurationStringCache::maxListLength);
}

struct Thing {
  int gets = 0;
  int releases = 0;
};

TEST(ObjectPool, TwelveCreationsThenTheThirteenthRaises) {
  ObjectPool<Thing> pool;
  for (int i = 0; i < 12; ++i) pool.Get();
  EXPECT_EQ(pool.CountAll(), 12);
  try {
    pool.Get();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    // The count in the message already includes the object that was refused.
    EXPECT_STREQ(e.what(), "ObjectPool<(anonymous namespace)::Thing>.CountAll=13 Forgot to call Release() after Get() ?!");
  }
}

TEST(ObjectPool, ReusesReleasedObjectsAndRunsActions) {
  ObjectPool<Thing> pool([](Thing& t) { ++t.gets; }, [](Thing& t) { ++t.releases; });
  Thing* a = pool.Get();
  pool.Release(a);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.CountAll(), 1);
  // The get action runs for a new object as well as for a reused one, hence two gets and one
  // release.
  EXPECT_EQ(a->gets, 2);
  EXPECT_EQ(a->releases, 1);
  pool.Release(nullptr);  // ignored
  EXPECT_EQ(pool.CountInactive(), 0);
}

TEST(ObjectPool, DoubleReleaseOnlyCaughtWhenOnTop) {
  ObjectPool<Thing> pool;
  Thing* a = pool.Get();
  Thing* b = pool.Get();
  pool.Release(a);
  try {
    pool.Release(a);
    FAIL() << "expected ERROR-7784";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ERROR-7784");
  }
  pool.Release(b);
  EXPECT_NO_THROW(pool.Release(a));  // A, B, A is not detected
}

TEST(ListPool, ListsComeBackEmpty) {
  auto* list = ListPool<int>::Get();
  list->assign({1, 2, 3});
  ListPool<int>::Release(list);
  // The list released last is handed out first: the same object, but emptied of 1, 2, 3.
  auto* again = ListPool<int>::Get();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());
  ListPool<int>::Release(again);
  {
    // Gives its list back when the block ends, still holding the 7, so the next user would see it
    // if the pool did not clear lists.
    ListPool<int>::ScopedList scoped;
    scoped->push_back(7);
  }
  ListPool<int>::ScopedList next;
  EXPECT_TRUE(next->empty());
}

TEST(CommonMath, EmptyRangesDoNotDraw) {
  CommonMath::Seed(11);
  // Two equal generators would draw the same numbers from here on, so equality afterwards proves
  // that nothing was drawn.
  std::mt19937 copy = CommonMath::rnd();
  EXPECT_EQ(CommonMath::GetRandomInt(5, 5), 5);
  EXPECT_EQ(CommonMath::GetRandomInt(7, 3), 7);
  EXPECT_EQ(copy, CommonMath::rnd());  // generator untouched
  for (int i = 0; i < 200; ++i) {
    // The lower bound can be drawn, the upper one cannot.
    int v = CommonMath::GetRandomInt(-2, 3);
    EXPECT_GE(v, -2);
    EXPECT_LT(v, 3);
  }
}

TEST(CommonMath, AtLeastAndClamp) {
  EXPECT_EQ(CommonMath::AtLeast(3, 5), 5);
  EXPECT_EQ(CommonMath::AtLeast(7, 5), 7);
  EXPECT_FLOAT_EQ(CommonMath::AtLeast(0.5f, 0.25f), 0.5f);
  EXPECT_FLOAT_EQ(CommonMath::AtLeast(NAN, 0.25f), 0.25f);  // i > min fails for NaN
  EXPECT_FLOAT_EQ(CommonMath::Clamp01(-1), 0);
  EXPECT_FLOAT_EQ(CommonMath::Clamp01(2), 1);
  EXPECT_FLOAT_EQ(CommonMath::Clamp01(0.3f), 0.3f);
}

TEST(CommonMath, SmoothDampApproachesWithoutOvershootOrJumps) {
  float v = 0, x = 1;
  float prevStep = 0;
  for (int i = 0; i < 600; ++i) {
    // v carries the speed from one call to the next, so one glide must keep using the same
    // variable.
    float next = CommonMath::SmoothDamp(x, 2, v, 0.5f, 1.0f / 60);
    EXPECT_LE(next, 2.0f);
    EXPECT_GE(next, x);
    prevStep = std::max(prevStep, next - x);
    x = next;
  }
  EXPECT_NEAR(x, 2, 1e-3);
  EXPECT_LT(prevStep, 0.05f);  // a smooth glide, no jump
}

TEST(CommonMath, SmoothDampLandsOnTargetAndRespectsMaxSpeed) {
  float v = 50;  // racing toward the target: the step would pass it
  // At speed 50 a step of 0.1 seconds would cover 5 with only 0.1 left to go, so the result is
  // held at the target and the speed set to 0.
  EXPECT_FLOAT_EQ(CommonMath::SmoothDamp(0.9f, 1, v, 0.1f, 0.1f), 1.0f);
  EXPECT_FLOAT_EQ(v, 0);
  v = 0;
  float x = CommonMath::SmoothDamp(0, 100, v, 1, 1.0f / 60, 1.0f);
  EXPECT_LE(x, 1.0f / 60 + 1e-4);  // at most maxSpeed * dt-ish from rest
}

}  // namespace
