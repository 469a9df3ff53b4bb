// Large textured triangles on SDL's software renderer: every pixel shows the texel the mapping asks
// for. The rasteriser keeps a texel coordinate times the triangle's area in 32 bits, so a big picture
// drawn large (a wood tile or the panorama on a tablet) used to read far outside its texture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "CanvasTestSupport.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"

namespace {

// Each texel names its own place: red and green the low bytes of x and y, blue their high bits.
std::unique_ptr<Texture> CoordinateTexture(int size) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < size; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < size; ++x) {
      Uint8* p = row + 4 * x;
      p[0] = static_cast<Uint8>(x & 255);
      p[1] = static_cast<Uint8>(y & 255);
      p[2] = static_cast<Uint8>((x >> 8) | ((y >> 8) << 4));
      p[3] = 255;
    }
  }
  return std::make_unique<Texture>(s, "coordinates");
}

constexpr float SLACK = 3;
// No texel of the pictures has this colour (blue holds only the high bits, up to 7 of x and y).
const Color CLEAR{1, 0, 1, 1};

// True when f lies within d of 0 or 1: a tile border, where either side's texel is right.
bool WithinOf(float f, float d) { return f < d || f > 1 - d; }

struct Drawn {
  int texelX, texelY;
};

Drawn At(SDL_Surface* target, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + 4 * x;
  return {p[0] | ((p[2] & 15) << 8), p[1] | ((p[2] >> 4) << 8)};
}

struct LargeCase {
  int screenW, screenH, textureSize;
  Rect place;   // in screen pixels, origin lower left
  Rect uv;      // the part of the texture shown
  bool masked;  // inside a mask the size of the screen, as the board's scroll view
  bool repeat;  // a repeating texture, cut at its tile borders
};

// A picture filling a screen-sized (or larger) rectangle, drawn on the software renderer: sampled
// pixels all over it, both triangles of the quad, show the texel their place maps to, and no pixel is
// left out.
TEST(LargeTriangleTest, EveryPixelOfAHugeTexturedQuadShowsItsOwnTexel) {
  const LargeCase cases[] = {
      {1536, 2048, 1024, {0, 0, 1536, 2048}, {0, 0, 1, 1}, false, false},
      {1080, 2400, 768, {0, 0, 1080, 2400}, {0, 0, 1, 1}, false, false},
      {1080, 2400, 1024, {-300, -100, 1680, 2600}, {0.25f, 0.5f, 0.75f, 0.5f}, false, false},  // its upper right
      {1920, 1080, 2048, {0, 0, 1920, 1080}, {0, 0, 1, 1}, false, false},
      {1536, 2048, 1024, {-20, -30, 1600, 2100}, {0, 0, 1, 1}, true, false},
      {1080, 2400, 768, {-100, 0, 1280, 2600}, {0, 0, 1, 1}, true, false},
      {1080, 2400, 768, {-7.5f, -3.25f, 2400, 2700}, {0, 0, 1.7f, 1.3f}, false, true},  // the wood table
  };
  SDL_SetMainReady();
  for (const LargeCase& c : cases) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.screenW, c.screenH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    auto tex = CoordinateTexture(c.textureSize);
    if (c.repeat) tex->SetWrapMode(TextureWrapMode::Repeat);
    {
      CanvasFixture f(c.screenW, c.screenH);
      GameObject* parent = f.canvas;
      if (c.masked) {
        parent = CanvasFixture::At("Mask", f.canvas, 0, 0, c.screenW, c.screenH);
        parent->AddComponent<RectMask2D>();
      }
      GameObject* go = CanvasFixture::At("Picture", parent, c.place.x, c.place.y, c.place.width, c.place.height);
      RawImage* raw = go->AddComponent<RawImage>();
      raw->SetTexture(tex.get());
      raw->SetUvRect(c.uv);
      f.scene.RunLayout();
      UIRenderer r;
      r.BuildFrame(f.scene, c.screenW, c.screenH);
      r.Submit(renderer, CLEAR);
    }
    int wrong = 0;
    for (int y = 1; y < c.screenH; y += 37) {
      for (int x = 1; x < c.screenW; x += 29) {
        // Screen row y counts from the top; the picture's rows too (its v runs upwards).
        float u = c.uv.x + (x + 0.5f - c.place.x) / c.place.width * c.uv.width;
        const float top = c.screenH - (c.place.y + c.place.height);
        float v = (1 - c.uv.y - c.uv.height) + (y + 0.5f - top) / c.place.height * c.uv.height;
        const Drawn d = At(target, x, y);
        if (c.repeat && (WithinOf(u - std::floor(u), 0.01f) || WithinOf(v - std::floor(v), 0.01f))) continue;
        if (c.repeat) u -= std::floor(u), v -= std::floor(v);
        // SDL cuts every corner's texel to a whole one and pulls the far corners in by one: a few
        // texels of slack. A wrapped mapping is hundreds off, or another texture.
        const bool near = std::abs(d.texelX - u * c.textureSize) <= SLACK && std::abs(d.texelY - v * c.textureSize) <= SLACK;
        if (!near && ++wrong <= 3)
          ADD_FAILURE() << c.screenW << "x" << c.screenH << " texture " << c.textureSize << ": pixel (" << x << ", "
                        << y << ") shows texel (" << d.texelX << ", " << d.texelY << "), wanted about ("
                        << u * c.textureSize << ", " << v * c.textureSize << ")";
      }
    }
    // The picture covers the screen: no crack between the pieces a large triangle is drawn in.
    int uncovered = 0;
    for (int y = 0; y < c.screenH; ++y)
      for (int x = 0; x < c.screenW; ++x) {
        const Uint8* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + 4 * x;
        uncovered += p[0] == 255 && p[1] == 0 && p[2] == 255;
      }
    EXPECT_EQ(uncovered, 0) << c.screenW << "x" << c.screenH << " texture " << c.textureSize;
    EXPECT_EQ(wrong, 0) << c.screenW << "x" << c.screenH << " texture " << c.textureSize;
    Texture::ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
}

}  // namespace
