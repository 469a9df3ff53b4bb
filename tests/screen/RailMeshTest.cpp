// The tiled rail: ring corners, triangles covering the ring, screen-laid texture coordinates, UV guard.
#include <gtest/gtest.h>

#include <cmath>

#include "screen/RailMesh.h"

namespace {

RailMesh::Placement Identity() { return {Matrix2D::identity(), {0, 0}, {1, 1}}; }

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
  return 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

TEST(RailMesh, DefaultRingOnA1000By800Rectangle) {
  const Rect r(-500, -400, 1000, 800);
  std::array<UIVertex, 8> v;
  RailMesh::Build(r, {100, 100}, {100, 100}, Color::white(), Identity(), {0, 0, 300, 300}, v);
  EXPECT_EQ(v[0].position, (Vector3{-500, -400, 0}));
  EXPECT_EQ(v[2].position, (Vector3{500, 400, 0}));
  EXPECT_EQ(v[4].position, (Vector3{-400, -300, 0}));
  EXPECT_EQ(v[6].position, (Vector3{400, 300, 0}));

  // The 8 triangles cover exactly the ring: outer area minus inner area, each side its own pair.
  float sum = 0;
  for (int t = 0; t < 8; ++t) {
    const auto& i = RailMesh::triangleIndices;
    const float a = TriangleArea(v[i[3 * t]].position, v[i[3 * t + 1]].position, v[i[3 * t + 2]].position);
    EXPECT_GT(a, 0) << "triangle " << t;
    sum += a;
  }
  EXPECT_NEAR(sum, 1000 * 800 - 800 * 600, 1e-1);
}

TEST(RailMesh, CrossingOffsetsStillGiveEightVertices) {
  const auto c = RailMesh::Corners({0, 0, 100, 100}, {80, 80}, {80, 80});
  EXPECT_EQ(c[4], (Vector2{80, 80}));
  EXPECT_EQ(c[6], (Vector2{20, 20}));
}

TEST(RailMesh, TextureFollowsTheScreenPosition) {
  // A graphic drawn at (1000, 500) and scaled 2x: vertices come back to local space, UVs come from the
  // screen point, so the pattern repeats every 300 screen pixels whatever the scale.
  RailMesh::Placement p{Matrix2D::TRS({1000, 500}, 0, {2, 2}), {1000, 500}, {2, 2}};
  std::array<UIVertex, 8> v;
  RailMesh::Build({-50, -50, 100, 100}, {10, 10}, {10, 10}, Color(1, 0, 0, 0.5f), p, {30, 0, 300, 300}, v);
  // Vertex 2: local (50, 50) is screen (1100, 600).
  EXPECT_NEAR(v[2].position.x, 50, 1e-3);
  EXPECT_NEAR(v[2].position.y, 50, 1e-3);
  EXPECT_NEAR(v[2].uv0.x, (30 + 1100) / 300.0f, 1e-5);
  EXPECT_NEAR(v[2].uv0.y, 600 / 300.0f, 1e-5);
  EXPECT_EQ(v[2].color, (Color32{255, 0, 0, 128}));
}

TEST(RailMesh, GuardKeepsSizesAwayFromZero) {
  struct Case { float in, out; };
  for (const Case& c : {Case{0, 0.0002f}, Case{0.00005f, 0.0002f}, Case{-0.00005f, -0.0002f}, Case{-0.0001f, -0.0002f},
                        Case{0.0001f, 0.0001f}, Case{300, 300}, Case{-2, -2}}) {
    const Rect r = RailMesh::GuardUVRect({5, 6, c.in, c.in});
    EXPECT_FLOAT_EQ(r.width, c.out) << c.in;
    EXPECT_FLOAT_EQ(r.height, c.out) << c.in;
    EXPECT_EQ(r.x, 5);
  }
}

}  // namespace
