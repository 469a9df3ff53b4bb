// The showcase in the headless backend: a screenshot checked at a few pixels, and a warm frame that
// allocates nothing (counted by a replaced global operator new).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/app/Engine.h"
#include "platform/render/CanvasWalk.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/script/ScriptRunner.h"
#include "platform/showcase/Showcase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Resources.h"

// The replacement pairs malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  // VORN_TRAP_ALLOC=1 stops at the first counted allocation, for a debugger's backtrace.
  if (counting.load(std::memory_order_relaxed) && allocations.fetch_add(1, std::memory_order_relaxed) == 0 &&
      std::getenv("VORN_TRAP_ALLOC"))
    __builtin_trap();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Pixel {
  int r, g, b;
};

class ShowcaseTest : public ::testing::Test {
 protected:
  ShowcaseTest() : engine(Options()) { BuildShowcase(engine.scene()); }
  static EngineOptions Options() { return EngineOptions::Headless(540, 960).Seeded(1); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // Pixel at a point given as fractions of an object's rectangle on screen.
  Pixel At(SDL_Surface* s, const char* path, float fx, float fy) {
    GameObject* go = ScriptRunner::FindObject(engine.scene(), path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    Vector3 c[4];
    go->transform()->GetWorldCorners(c);
    Rect r = canvaswalk::WorldBounds(Matrix2D::identity(), Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y));
    int x = static_cast<int>(r.xMin() + r.width * fx), y = s->h - 1 - static_cast<int>(r.yMin() + r.height * fy);
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 3;
    return {p[0], p[1], p[2]};
  }
  Engine engine;
};

void ExpectNear(Pixel p, Pixel want, int tolerance, const char* what) {
  EXPECT_NEAR(p.r, want.r, tolerance) << what;
  EXPECT_NEAR(p.g, want.g, tolerance) << what;
  EXPECT_NEAR(p.b, want.b, tolerance) << what;
}

TEST_F(ShowcaseTest, HeadlessScreenshotShowsTheScene) {
  Frames(5);
  SDL_Surface* s = engine.CaptureNow();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->w, 540);
  ASSERT_EQ(s->h, 960);
  // Corner squares pinned by anchors and pivots, in their own colours.
  ExpectNear(At(s, "Anchors/LowerLeft", 0.5f, 0.5f), {255, 77, 77}, 3, "lower-left square");
  ExpectNear(At(s, "Anchors/UpperRight", 0.5f, 0.5f), {77, 128, 255}, 3, "upper-right square");
  // The centre child's own child is dark, its rim orange.
  ExpectNear(At(s, "Anchors/Centre/Inner", 0.5f, 0.5f), {26, 26, 26}, 3, "inner square");
  ExpectNear(At(s, "Anchors/Centre", 0.1f, 0.5f), {255, 128, 0}, 3, "centre square rim");
  // The nine-slice button's white centre slice tinted green.
  ExpectNear(At(s, "NineSlice/Button", 0.12f, 0.5f), {51, 166, 89}, 6, "button");
  // The frame has no centre: inside it the background shows, not the frame's colour.
  Pixel inside = At(s, "NineSlice/Frame", 0.5f, 0.85f);
  EXPECT_LT(inside.r, 120);
  // The 40 % group: its white panel blends with the dark background.
  Pixel group = At(s, "Group/Panel", 0.1f, 0.5f);
  EXPECT_GT(group.r, 80);
  EXPECT_LT(group.r, 170);
  SDL_FreeSurface(s);
}

TEST_F(ShowcaseTest, WarmFrameAllocatesNothing) {
  Frames(150);  // glyphs, particles and buffers reach their steady sizes
  allocations = 0;
  counting = true;
  Frames(30);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
}

// On a landscape screen the portrait column stands centred at full height, and the background (whose
// tiles then cross many borders) is still drawn: no UV of the frame leaves 0..1, which SDL would refuse.
TEST(ShowcaseShapeTest, LandscapeCentresTheColumnAndDrawsTheBackground) {
  Engine engine(EngineOptions::Headless(1000, 540));
  BuildShowcase(engine.scene());
  for (int i = 0; i < 3; ++i) engine.Frame();
  for (const SDL_Vertex& v : engine.renderer().Vertices()) {
    ASSERT_GE(v.tex_coord.x, 0);
    ASSERT_LE(v.tex_coord.x, 1);
    ASSERT_GE(v.tex_coord.y, 0);
    ASSERT_LE(v.tex_coord.y, 1);
  }
  Vector3 c[4];
  ScriptRunner::FindObject(engine.scene(), "Anchors")->transform()->GetWorldCorners(c);
  const float scale = 540.0f / 1920;  // the height is matched
  EXPECT_NEAR(c[0].x, 500 - (540 - 40) * scale, 0.5f);
  EXPECT_NEAR(c[1].y, 540 - 210 * scale, 0.5f);

  SDL_Surface* s = engine.CaptureNow();
  ASSERT_NE(s, nullptr);
  // Beside the column only the background is drawn over the black of the cleared frame.
  int tinted = 0;
  for (int y = 100; y < 440; y += 3)
    for (int x = 10; x < 200; x += 3) {
      const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 3;
      if (p[0] + p[1] + p[2] > 24) ++tinted;
    }
  EXPECT_GT(tinted, 100);
  SDL_FreeSurface(s);
}

// The software renderer copies a picture drawn 1:1 texel for texel, also turned by 180 degrees: a
// one-pixel checker cut from the middle of a larger texture keeps alternating across the whole
// rectangle (SDL's triangle mapping doubles a column there).
TEST(SoftwareRendererTest, PicturesDrawnOneToOneKeepEveryTexel) {
  Engine engine(EngineOptions::Headless(64, 64));
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch)[x] =
          0xFF000000u | (y % 2 ? 0x0000FF00u : 0) | (x % 2 ? 0x000000FFu : 0);  // red columns, green rows
  static Sprite* checker = Resources::AddSprite(std::make_unique<Sprite>(
      Resources::Add(std::make_unique<Texture>(pixels, "checker")), Vector2(16, 8), SpriteBorder{},
      Rect(1 / 64.0f, 1 / 64.0f, 16 / 64.0f, 8 / 64.0f)));
  GameObject* img = GameObject::Create("Img", canvas);
  img->transform()->SetAnchors({0, 0}, {0, 0});
  img->transform()->SetAnchoredPosition({28, 34});  // 20..36 x 30..38 about its centre
  img->transform()->SetSizeDelta({16, 8});
  img->AddComponent<Image>()->SetSprite(checker);
  for (float turn : {0.0f, 180.0f}) {
    img->transform()->SetLocalRotation(turn);
    engine.Frame();
    SDL_Surface* s = engine.CaptureNow();
    ASSERT_NE(s, nullptr);
    for (int y = 64 - 38; y < 64 - 30; ++y)
      for (int x = 20; x < 36; ++x) {
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 3;
        // Texel (1, 1) is the upper-left corner upright, the lower-right one turned.
        const int column = turn == 0 ? x - 20 : 35 - x, row = turn == 0 ? y - (64 - 38) : (64 - 31) - y;
        EXPECT_EQ(p[0], column % 2 ? 0 : 255) << "turn " << turn << " x " << x << " y " << y;
        EXPECT_EQ(p[1], row % 2 ? 0 : 255) << "turn " << turn << " x " << x << " y " << y;
      }
    SDL_FreeSurface(s);
  }
}

// A repeated texture at odd scales and offsets covers every pixel of its rectangle on the software
// renderer: no tile border leaves a column or row of the cleared frame showing (SDL copied some tile
// pairs one pixel short, depending on how they fell in its call).
TEST(SoftwareRendererTest, RepeatedTilesLeaveNoGapBetweenThem) {
  const EngineOptions o = EngineOptions::Headless(240, 200);
  Engine engine(o);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  static Texture* white = [] {
    Texture* t = Resources::Add(Texture::CreateSolid(16, 16, 0xFFFFFFFFu, "white tile"));
    t->SetWrapMode(TextureWrapMode::Repeat);
    return t;
  }();
  struct Case {
    float x, y, w, h;  // rectangle, lower-left origin
    Rect uv;           // repeats
  } cases[] = {
      {10.748f, 12.356f, 215.984f, 171.25f, {0, 0, 3.75f, 3.75f}},
      {3.3f, 5.9f, 230.1f, 188.7f, {0.1f, 0.2f, 7.66667f, 5.3f}},
      {-41.22f, -20.5f, 300.44f, 250.2f, {0, 0, 3.75f, 3.75f}},
      {7.5f, 7.5f, 200.25f, 150.75f, {0.5f, 0.25f, 11.3f, 9.1f}},
  };
  GameObject* img = GameObject::Create("Tiles", canvas);
  img->transform()->SetAnchors({0, 0}, {0, 0});
  img->transform()->SetPivot({0, 0});
  auto* raw = img->AddComponent<RawImage>();
  raw->SetTexture(white);
  for (const Case& c : cases) {
    img->transform()->SetAnchoredPosition({c.x, c.y});
    img->transform()->SetSizeDelta({c.w, c.h});
    raw->SetUvRect(c.uv);
    engine.Frame();
    SDL_Surface* s = engine.CaptureNow();
    ASSERT_NE(s, nullptr);
    // Inside the rectangle, a pixel off its outer edges (y downwards on the surface).
    const int x0 = std::max(0, static_cast<int>(std::ceil(c.x)) + 1), x1 = std::min(o.width, static_cast<int>(c.x + c.w) - 1);
    const int y0 = std::max(0, o.height - static_cast<int>(c.y + c.h) + 1),
              y1 = std::min(o.height, o.height - static_cast<int>(std::ceil(c.y)) - 1);
    int uncovered = 0, firstX = -1, firstY = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 3;
        if (p[0] + p[1] + p[2] < 3 * 255 && uncovered++ == 0) firstX = x, firstY = y;
      }
    EXPECT_EQ(uncovered, 0) << "rectangle at " << c.x << ", " << c.y << ": first at pixel " << firstX << ", "
                            << firstY;
    SDL_FreeSurface(s);
  }
}

}  // namespace

namespace {

// A second engine after the first one's renderer is gone draws the same pictures again (their copies
// on the old renderer are forgotten, even when the new renderer reuses the old address).
TEST(EngineLifetimeTest, TexturesAreUploadedAgainForANewRenderer) {
  for (int run = 0; run < 2; ++run) {
    Engine engine(EngineOptions::Headless(64, 64));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* img = GameObject::Create("Img", canvas);
    img->transform()->SetAnchors({0, 0}, {1, 1});
    img->transform()->SetSizeDelta({0, 0});
    static Sprite* sprite = Resources::AddSprite(std::make_unique<Sprite>(
        Resources::Add(Texture::CreateSolid(4, 4, 0x00FF00FFu, "green")), Vector2(4, 4)));
    img->AddComponent<Image>()->SetSprite(sprite);
    engine.Frame();
    SDL_Surface* s = engine.CaptureNow();
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + 32 * s->pitch + 32 * 3;
    EXPECT_EQ(p[1], 255) << "run " << run;
    EXPECT_EQ(p[0], 0) << "run " << run;
    SDL_FreeSurface(s);
  }
}

}  // namespace
