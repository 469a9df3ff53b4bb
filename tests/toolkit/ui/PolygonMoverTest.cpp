// Polygon2D sampling and MoveObjectAlongPolygon2D laps, modes and end of run.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "toolkit/graphics/MoveObjectAlongPolygon2D.h"
#include "toolkit/graphics/Polygon2D.h"

namespace {

// Checks sampling of a path by the distance walked along it, then a mover that carries a subject
// along such a path. Path builds a polygon straight from points, while MoverTest builds a scene
// whose marker objects supply them. Each frame adds speed times elapsed time to T, the distance
// along the path, and the tests compare the subject's local position, T and loopIndex with values
// worked out by hand. The path is open: its length does not include a side from the last point
// back to the first.
Polygon2D Path(std::initializer_list<Vector2> pts) {
  Polygon2D p;
  p.Points = pts;
  p.Refresh();
  return p;
}

TEST(Polygon2D, Sampling) {
  Polygon2D p = Path({{0, 0}, {3, 0}, {3, 4}});
  EXPECT_DOUBLE_EQ(p.Length(), 7);
  struct Case { double s; Vector2 want; };
  // The sides are 3 and 4 long. Distance 5 uses up the first and goes 2 up the second, giving (3,
  // 2); -1 and 9 fall outside 0 to 7 and are held at the ends.
  const Case cases[] = {{5, {3, 2}}, {-1, {0, 0}}, {9, {3, 4}}, {0, {0, 0}}, {3, {3, 0}}, {1.5, {1.5f, 0}}};
  for (auto& c : cases) EXPECT_EQ(p.GetInnerPoint(c.s), c.want) << c.s;
  EXPECT_EQ(Path({{0, 0}, {2, 0}, {2, 0}, {2, 2}}).GetInnerPoint(3), Vector2(2, 1));  // repeated point skipped
  EXPECT_EQ(Path({{5, 5}}).GetInnerPoint(3), Vector2(5, 5));
  // Without points there is no position to return, so callers get an infinite coordinate instead
  // of a plausible (0, 0).
  EXPECT_TRUE(std::isinf(Path({}).GetInnerPoint(1).x));
  EXPECT_EQ(Path({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).ToString(), "Road Points=4");
}

class MoverTest : public SceneFixture {
 protected:
  // A mover at the root's origin with markers at the given places and a subject.
  MoveObjectAlongPolygon2D* Mover(std::initializer_list<Vector2> markers) {
    GameObject* root = Root();
    GameObject* go = GameObject::Create("Mover", root);
    go->SetActive(false);  // configured before its creation hook runs, as a scene builder does
    go->transform()->SetAnchors({0, 0}, {0, 0});
    go->transform()->SetPivot({0, 0});
    go->transform()->SetSizeDelta({0, 0});
    GameObject* folder = GameObject::Create("Points", go);
    int i = 0;
    for (Vector2 m : markers) {
      GameObject* p = GameObject::Create("P" + std::to_string(i++), folder);
      p->transform()->SetLocalPosition({m.x, m.y, 0});
    }
    // The subject and the folder both hang under a mover of zero size, so the subject's local
    // position can be compared directly with the marker coordinates.
    subject = GameObject::Create("Subject", go)->transform();
    auto* mover = go->AddComponent<MoveObjectAlongPolygon2D>();
    mover->Subject = subject;
    mover->PointsFolder = folder->transform();
    go->SetActive(true);
    return mover;
  }
  Vector2 At() const { return subject->localPosition().xy(); }
  RectTransform* subject = nullptr;
};

TEST_F(MoverTest, OneLapAtSpeedTwoEndsAndDeactivates) {
  auto* m = Mover({{0, 0}, {3, 0}, {3, 4}});
  m->Speed = 2;
  m->Loops = 1;
  int frames = 0;
  // The frame limit keeps a mover that fails to end its run from hanging the test.
  while (m->gameObject()->activeSelf() && frames < 1000) {
    Frame(0.1f);
    ++frames;
  }
  EXPECT_EQ(m->PointsCount, 3);
  EXPECT_EQ(m->loopIndex, 1);
  EXPECT_EQ(frames, 36);  // T passes 7 in the 36th frame of 0.2
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

TEST_F(MoverTest, ContinuousGlideFollowsThePath) {
  auto* m = Mover({{0, 0}, {3, 0}, {3, 4}});
  m->Speed = 2;
  Frames(25, 0.1f);  // T = 5
  EXPECT_NEAR(At().x, 3, 1e-3);
  EXPECT_NEAR(At().y, 2, 1e-3);
}

TEST_F(MoverTest, NegativeSpeedJumpsToTheFarEnd) {
  auto* m = Mover({{0, 0}, {3, 0}, {3, 4}});
  m->Speed = -2;
  // T goes from 0 to -0.5 and wraps to 7 - 0.5 = 6.5, which counts as a lap; 6.5 lies 3.5 up the
  // second side.
  Frame(0.25f);
  EXPECT_NEAR(m->T, 6.5f, 1e-4);
  EXPECT_EQ(m->loopIndex, 1);
  EXPECT_NEAR(At().y, 3.5f, 1e-3);
}

TEST_F(MoverTest, DiscreteModeStandsOnTheMarkerBehind) {
  auto* m = Mover({{0, 0}, {2, 0}, {4, 0}, {8, 0}});  // length 8, 4 markers: 2 units each
  m->MoveMode = MoveObjectMode::Discrete;
  m->Speed = 1;
  Frame(0.1f);
  // Shares are equal parts of the length, whatever the real gaps between markers. T is put just
  // below the border at 2 so that two small steps fall on either side of it.
  m->T = 1.85f;
  Frame(0.1f);  // 1.95
  EXPECT_EQ(At(), Vector2(0, 0));
  Frame(0.1f);  // 2.05
  EXPECT_EQ(At(), Vector2(2, 0));
}

TEST_F(MoverTest, ManualModeOnlyMovesThroughSetPercent) {
  auto* m = Mover({{0, 0}, {10, 0}});
  m->MoveMode = MoveObjectMode::Manual;
  Frames(10);
  EXPECT_EQ(At(), Vector2(0, 0));
  // The move happens within the call, with no frame needed. The argument is a fraction of the
  // length, so 0.25 gives 2.5 and 7 is held at 1.
  m->SetPercent(0.25f);
  EXPECT_EQ(At(), Vector2(2.5f, 0));
  m->SetPercent(7);
  EXPECT_EQ(At(), Vector2(10, 0));
}

TEST_F(MoverTest, RandomDiscreteJumpsOnlyOnEnteringAnotherShare) {
  auto* m = Mover({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  m->MoveMode = MoveObjectMode::RandomDiscrete;
  m->Speed = 0.01f;  // stays within the first marker's share for many frames
  Frame();
  Vector2 first = At();
  // A place no marker has: a further jump would overwrite it. The frames here advance T by about
  // 0.001 in all.
  subject->SetLocalPosition({99, 99, 0});
  Frames(5);
  EXPECT_EQ(At(), Vector2(99, 99));  // no new jump within the same share
  EXPECT_EQ(first.y, 0);
}

TEST_F(MoverTest, EnablingAgainStartsAFreshRun) {
  auto* m = Mover({{0, 0}, {1, 0}});
  m->Speed = 5;
  m->Loops = 1;
  // Each frame covers 0.5 of a path of length 1, so five frames are more than enough to finish the
  // lap.
  Frames(5, 0.1f);
  EXPECT_FALSE(m->gameObject()->activeSelf());
  // Activation itself must reset the run, as no frame passes before the checks.
  m->gameObject()->SetActive(true);
  EXPECT_EQ(m->loopIndex, 0);
  EXPECT_EQ(m->T, 0);
}

}  // namespace
