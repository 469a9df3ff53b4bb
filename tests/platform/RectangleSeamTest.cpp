// A stretched picture cut by a mask, on SDL's software renderer: a straight line in it stays straight.
// SDL maps each triangle on its own with every corner's texel held to a whole one, so a rectangle cut
// into triangles by the clip used to show a line crossing their seams with a one-pixel jog (the rail's
// gold inlay at 1600 x 900).
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "CanvasTestSupport.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"

namespace {

// White, with one red column.
std::unique_ptr<Texture> LineTexture(int w, int h, int column) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      Uint8* p = row + 4 * x;
      const bool line = x == column;
      p[0] = 255, p[1] = line ? 0 : 255, p[2] = line ? 0 : 255, p[3] = 255;
    }
  }
  return std::make_unique<Texture>(s, "line");
}

struct SeamCase {
  Rect place;  // the picture, screen pixels, origin lower left
  Rect mask;   // the mask it lies in
  Rect uv;
  bool repeat;
};

TEST(RectangleSeamTest, AStretchedPictureCutByAMaskKeepsItsLinesStraight) {
  const SeamCase cases[] = {
      {{100.4f, -300.3f, 37.3f, 1500.6f}, {0, 50.5f, 400, 700.2f}, {0, 0, 1, 1}, false},  // a rail's side
      {{20.7f, 10.2f, 301.9f, 60.6f}, {0, 0, 400, 900}, {0, 0, 1, 1}, false},             // no cut
      {{-60.2f, -40.9f, 520.3f, 1000.3f}, {10.5f, 20.7f, 350.2f, 800.1f}, {0, 0, 1, 1}, false},  // cut all round
      {{7.3f, 33.3f, 380.9f, 820.3f}, {0, 0, 400, 900}, {0, 0, 3.3f, 9.7f}, true},         // tiled
  };
  SDL_SetMainReady();
  constexpr int W = 400, H = 900;
  for (const SeamCase& c : cases) {
    SCOPED_TRACE(c.place.x);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    auto tex = LineTexture(30, 30, 20);
    if (c.repeat) tex->SetWrapMode(TextureWrapMode::Repeat);
    {
      CanvasFixture f(W, H);
      GameObject* mask = CanvasFixture::At("Mask", f.canvas, c.mask.x, c.mask.y, c.mask.width, c.mask.height);
      mask->AddComponent<RectMask2D>();
      GameObject* go = CanvasFixture::At("Picture", mask, c.place.x - c.mask.x, c.place.y - c.mask.y,
                                         c.place.width, c.place.height);
      RawImage* raw = go->AddComponent<RawImage>();
      raw->SetTexture(tex.get());
      raw->SetUvRect(c.uv);
      f.scene.RunLayout();
      UIRenderer r;
      r.BuildFrame(f.scene, W, H);
      r.Submit(renderer, Color::black());
    }
    // Every row the picture covers shows its red columns at the same places.
    const int top = static_cast<int>(H - std::min(c.mask.yMax(), c.place.yMax())) + 2;
    const int bottom = static_cast<int>(H - std::max(c.mask.yMin(), c.place.yMin())) - 2;
    std::set<int> first;
    int rows = 0;
    for (int y = top; y < bottom; ++y) {
      std::set<int> red;
      const Uint8* row = static_cast<const Uint8*>(target->pixels) + y * target->pitch;
      for (int x = 0; x < W; ++x)
        if (row[4 * x] > 200 && row[4 * x + 1] < 60) red.insert(x);
      if (red.empty()) continue;
      ++rows;
      if (first.empty()) first = red;
      EXPECT_EQ(red, first) << "row " << y;
      if (red != first) break;
    }
    EXPECT_GT(rows, (bottom - top) / 2);
    Texture::ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
}

}  // namespace
