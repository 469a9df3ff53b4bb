// Canvas geometry: the scaler's factor, nine-slice meshes, repeated textures split at tile borders,
// masks clipping, group opacity in vertex colours.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "CanvasTestSupport.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Resources.h"

namespace {

TEST(CanvasScalerTest, FactorMatchesWidthOrHeightByWeight) {
  struct Case {
    int w, h;
    float match, factor;
  } cases[] = {
      {1080, 1920, 0, 1},    {540, 960, 0, 0.5f},      {540, 960, 1, 0.5f},    {1080, 960, 0, 1},
      {1080, 960, 1, 0.5f},  {1080, 960, 0.5f, 0.70710678f}, {2160, 1920, 0.5f, 1.41421356f},
  };
  CanvasScaler s;
  for (const Case& c : cases) {
    s.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(s.ComputeScaleFactor(c.w, c.h), c.factor, 1e-5) << c.w << "x" << c.h << " m=" << c.match;
  }
}

TEST(CanvasScalerTest, CanvasUnitsAreScreenPixelsDividedByTheFactor) {
  CanvasFixture f(540, 960);
  f.canvas->AddComponent<CanvasScaler>();
  f.scene.RunLayout();
  EXPECT_FLOAT_EQ(f.canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
  Rect r = f.canvas->transform()->rect();
  EXPECT_FLOAT_EQ(r.width, 1080);
  EXPECT_FLOAT_EQ(r.height, 1920);
  // The canvas's world space is screen pixels: its lower-left corner is (0, 0), upper-right (540, 960).
  Vector3 c[4];
  f.canvas->transform()->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 0, 1e-3);
  EXPECT_NEAR(c[2].x, 540, 1e-3);
  EXPECT_NEAR(c[2].y, 960, 1e-3);
}

std::vector<float> Distinct(std::vector<float> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end(), [](float a, float b) { return std::fabs(a - b) < 1e-4f; }), v.end());
  return v;
}

struct SliceCase {
  float width, height;
  bool center;
  int quads;
  std::vector<float> xs;
};

TEST(ImageTest, NineSliceKeepsCornersAndShrinksBordersThatDoNotFit) {
  auto tex = Texture::CreateSolid(96, 96, 0xFFFFFFFFu);
  Sprite sprite(tex.get(), {96, 96}, {32, 16, 32, 16});
  const SliceCase cases[] = {
      {200, 100, true, 9, {-100, -68, 68, 100}},
      {200, 100, false, 8, {-100, -68, 68, 100}},
      {40, 100, true, 6, {-20, 0, 20}},  // 32 + 32 > 40: borders of 20, no middle column
  };
  for (const SliceCase& c : cases) {
    CanvasFixture f;
    GameObject* go = GameObject::Create("I", f.canvas);
    go->transform()->SetSizeDelta({c.width, c.height});
    Image* img = go->AddComponent<Image>();
    img->SetSprite(&sprite);
    img->SetType(Image::Type::Sliced);
    img->SetFillCenter(c.center);
    const VertexHelper& m = img->GetMesh(1);
    EXPECT_EQ(m.currentVertCount(), c.quads * 4) << c.width;
    std::vector<float> xs, us;
    for (auto& v : m.Vertices()) xs.push_back(v.position.x), us.push_back(v.uv0.x);
    auto dx = Distinct(xs);
    ASSERT_EQ(dx.size(), c.xs.size()) << c.width;
    for (size_t i = 0; i < dx.size(); ++i) EXPECT_NEAR(dx[i], c.xs[i], 1e-3);
    // UVs stay on the sprite's own slice lines.
    for (float u : Distinct(us)) EXPECT_TRUE(std::fabs(u) < 1e-4 || std::fabs(u - 1.0f / 3) < 1e-4 || std::fabs(u - 2.0f / 3) < 1e-4 ||
                                             std::fabs(u - 1) < 1e-4)
        << u;
  }
}

float Area(const SDL_Vertex* v) {
  return std::fabs((v[1].position.x - v[0].position.x) * (v[2].position.y - v[0].position.y) -
                   (v[2].position.x - v[0].position.x) * (v[1].position.y - v[0].position.y)) / 2;
}

TEST(RendererTest, RepeatedTextureIsSplitAtTileBordersWithUVsInsideOneTile) {
  CanvasFixture f;
  auto tex = Texture::CreateSolid(8, 8, 0xFFFFFFFFu);
  tex->SetWrapMode(TextureWrapMode::Repeat);
  GameObject* go = CanvasFixture::At("Raw", f.canvas, 100, 100, 250, 100);
  RawImage* raw = go->AddComponent<RawImage>();
  raw->SetTexture(tex.get());
  raw->SetUvRect({0, 0, 2.5f, 1});
  f.scene.RunLayout();
  UIRenderer r;
  r.BuildFrame(f.scene, 1080, 1920);
  const auto& v = r.Vertices();
  ASSERT_GT(v.size(), 6u);
  float area = 0;
  for (size_t i = 0; i < v.size(); i += 3) {
    area += Area(&v[i]);
    float u0 = std::min({v[i].tex_coord.x, v[i + 1].tex_coord.x, v[i + 2].tex_coord.x});
    float u1 = std::max({v[i].tex_coord.x, v[i + 1].tex_coord.x, v[i + 2].tex_coord.x});
    // Exactly inside: SDL refuses a whole batch for one UV a hair outside.
    EXPECT_GE(u0, 0);
    EXPECT_LE(u1, 1);
    // The piece covers screen x in one tile of 100 pixels: its UV span matches its width.
    float x0 = std::min({v[i].position.x, v[i + 1].position.x, v[i + 2].position.x});
    float x1 = std::max({v[i].position.x, v[i + 1].position.x, v[i + 2].position.x});
    EXPECT_NEAR((x1 - x0) / 100, u1 - u0, 1e-3);
  }
  EXPECT_NEAR(area, 250 * 100, 1e-1);

  // Without repeat the part beyond the texture shows its edge: pieces right of the first tile hold
  // u = 1, and every UV stays in 0..1.
  tex->SetWrapMode(TextureWrapMode::Clamp);
  r.BuildFrame(f.scene, 1080, 1920);
  area = 0;
  for (size_t i = 0; i < v.size(); i += 3) {
    area += Area(&v[i]);
    float x0 = std::min({v[i].position.x, v[i + 1].position.x, v[i + 2].position.x});
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(v[i + k].tex_coord.x, 0);
      EXPECT_LE(v[i + k].tex_coord.x, 1);
      if (x0 >= 200 - 1e-3f) {
        EXPECT_EQ(v[i + k].tex_coord.x, 1) << "beyond the edge at x " << x0;
      }
    }
  }
  EXPECT_NEAR(area, 250 * 100, 1e-1);

  // Inside 0..1 the two triangles pass unchanged.
  raw->SetUvRect({0, 0, 1, 1});
  r.BuildFrame(f.scene, 1080, 1920);
  EXPECT_EQ(r.triangleCount(), 2);
}

TEST(RendererTest, TrianglesWhoseUVsCrossTilesInBothDirectionsAreCut) {
  ClipVertex tri[3] = {{0, 0, 255, 255, 255, 255, 0.5f, 0.5f},
                       {30, 0, 255, 255, 255, 255, 3.5f, 0.5f},
                       {0, 20, 255, 255, 255, 255, 0.5f, 2.5f}};
  float area = 0;
  int pieces = 0;
  PolygonClipper::SplitByTiles(tri, [&](const ClipPolygon& p) {
    ++pieces;
    for (int k = 0; k < p.count; ++k) {
      EXPECT_GE(p.v[k].u, 0);
      EXPECT_LE(p.v[k].u, 1);
      EXPECT_GE(p.v[k].v, 0);
      EXPECT_LE(p.v[k].v, 1);
    }
    for (int k = 1; k + 1 < p.count; ++k)
      area += std::fabs((p.v[k].x - p.v[0].x) * (p.v[k + 1].y - p.v[0].y) - (p.v[k + 1].x - p.v[0].x) * (p.v[k].y - p.v[0].y)) / 2;
  });
  EXPECT_NEAR(area, 300, 1e-2);
  EXPECT_GE(pieces, 4);
}

// At odd scales and offsets (and with the cut running through tile corners, as a board's diagonal
// does) the pieces add up to the triangle, and each piece maps the texture as the whole triangle did,
// moved into its own tile: the pattern runs on across every tile border.
TEST(RendererTest, TilePiecesKeepTheTrianglesMappingAcrossBorders) {
  struct Case {
    ClipVertex tri[3];
  } cases[] = {
      {{{-41.22f, 210.356f, 255, 255, 255, 255, 0, 0},
        {-41.22f, 749.644f, 255, 255, 255, 255, 0, 3.75f},
        {581.22f, 749.644f, 255, 255, 255, 255, 3.75f, 3.75f}}},
      {{{10.748f, 12.356f, 255, 255, 255, 255, 0.1f, 0.2f},
        {226.732f, 12.356f, 255, 255, 255, 255, 7.76667f, 0.2f},
        {10.748f, 183.606f, 255, 255, 255, 255, 0.1f, 5.5f}}},
      {{{3.3f, 5.9f, 255, 255, 255, 255, -1.35f, 2.7f},
        {233.4f, 40.1f, 255, 255, 255, 255, 4.05f, -0.65f},
        {90.2f, 194.6f, 255, 255, 255, 255, 0.33f, 6.1f}}},
  };
  auto cross = [](float ax, float ay, float bx, float by) { return ax * by - ay * bx; };
  for (const Case& c : cases) {
    const ClipVertex* t = c.tri;
    const float whole = cross(t[1].x - t[0].x, t[1].y - t[0].y, t[2].x - t[0].x, t[2].y - t[0].y);
    // The triangle's own texture coordinates at a screen point.
    auto uvAt = [&](float x, float y) {
      const float b1 = cross(x - t[0].x, y - t[0].y, t[2].x - t[0].x, t[2].y - t[0].y) / whole;
      const float b2 = cross(t[1].x - t[0].x, t[1].y - t[0].y, x - t[0].x, y - t[0].y) / whole;
      const float b0 = 1 - b1 - b2;
      return std::pair<float, float>(b0 * t[0].u + b1 * t[1].u + b2 * t[2].u, b0 * t[0].v + b1 * t[1].v + b2 * t[2].v);
    };
    float area = 0;
    PolygonClipper::SplitByTiles(t, [&](const ClipPolygon& p) {
      float pieceArea = 0;
      for (int k = 1; k + 1 < p.count; ++k)
        pieceArea += std::fabs(cross(p.v[k].x - p.v[0].x, p.v[k].y - p.v[0].y, p.v[k + 1].x - p.v[0].x,
                                     p.v[k + 1].y - p.v[0].y)) / 2;
      area += pieceArea;
      if (pieceArea < 1e-3f) return;  // a sliver at a tile corner draws nothing; its tile is a matter of rounding
      float cx = 0, cy = 0;
      for (int k = 0; k < p.count; ++k) cx += p.v[k].x / p.count, cy += p.v[k].y / p.count;
      const auto [cu, cv] = uvAt(cx, cy);
      const float tileU = std::floor(cu), tileV = std::floor(cv);
      for (int k = 0; k < p.count; ++k) {
        const auto [u, v] = uvAt(p.v[k].x, p.v[k].y);
        EXPECT_NEAR(p.v[k].u, u - tileU, 2e-3) << "at " << p.v[k].x << ", " << p.v[k].y;
        EXPECT_NEAR(p.v[k].v, v - tileV, 2e-3) << "at " << p.v[k].x << ", " << p.v[k].y;
      }
    });
    EXPECT_NEAR(area, std::fabs(whole) / 2, std::fabs(whole) * 1e-5) << "triangle from " << t[0].x << ", " << t[0].y;
  }
}

TEST(RendererTest, MasksClipAndGroupsFadeTheirSubtrees) {
  CanvasFixture f;
  GameObject* mask = CanvasFixture::At("Mask", f.canvas, 100, 100, 100, 100);
  mask->AddComponent<RectMask2D>();
  mask->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* big = CanvasFixture::At("Big", mask, -50, -50, 400, 400);  // sticks out on every side
  big->AddComponent<Image>()->SetColor({1, 0, 0, 1});
  GameObject* outside = CanvasFixture::At("Outside", mask, 500, 500, 10, 10);
  outside->AddComponent<Image>();
  f.scene.RunLayout();
  UIRenderer r;
  r.BuildFrame(f.scene, 1080, 1920);
  float area = 0;
  for (size_t i = 0; i < r.Vertices().size(); i += 3) area += Area(&r.Vertices()[i]);
  EXPECT_NEAR(area, 100 * 100, 1e-2);  // only the mask's square, nothing of Outside
  for (auto& v : r.Vertices()) {
    EXPECT_GE(v.position.x, 100 - 1e-3);
    EXPECT_LE(v.position.x, 200 + 1e-3);
    EXPECT_EQ(v.color.a, 128);  // 255 * 0.5, rounded
    // Screen y is flipped: canvas y 100..200 on a 1920 high screen is 1720..1820 from the top.
    EXPECT_GE(v.position.y, 1720 - 1e-3);
  }
}

}  // namespace
