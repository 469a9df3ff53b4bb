// Rasterises the pictures with SDL2_image, the rasteriser the game uses, and checks what only the pixels
// show: nothing comes out empty, repeated textures meet without a seam, nine-slice middles survive
// stretching, the grid tile is the right way up, token edges give the highlight outline its colour, and
// no two avatars look the same. Built only where SDL2_image is available.
#ifdef VORN_ART_RASTER

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "art/ArtTestSupport.h"

using namespace arttest;

namespace {

constexpr double CELL_HEIGHT = 110.85124969482422;

struct Pixels {
  int W = 0, H = 0;
  std::vector<Uint32> Argb;
  Uint8 Channel(int x, int y, int c) const { return Uint8(Argb[size_t(y) * W + x] >> (8 * (3 - c))); }  // 0 = alpha
  Uint8 Alpha(int x, int y) const { return Channel(x, y, 0); }
};

// width or height 0 keeps the aspect ratio.
Pixels Raster(const std::string& svg, int w, int h) {
  Pixels px;
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return px;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  px.W = c->w;
  px.H = c->h;
  px.Argb.resize(size_t(px.W) * px.H);
  for (int y = 0; y < px.H; ++y)
    std::memcpy(&px.Argb[size_t(y) * px.W], static_cast<Uint8*>(c->pixels) + y * c->pitch, size_t(px.W) * 4);
  SDL_FreeSurface(c);
  return px;
}

double CoveredFraction(const Pixels& p) {
  size_t n = 0;
  for (Uint32 v : p.Argb) n += (v >> 24) > 16;
  return p.Argb.empty() ? 0 : double(n) / p.Argb.size();
}

// Mean absolute difference (all four channels, premultiplied by alpha) between two pixel columns or rows.
double LineDifference(const Pixels& p, bool columns, int a, int b) {
  double sum = 0;
  const int n = columns ? p.H : p.W;
  for (int i = 0; i < n; ++i) {
    const int xa = columns ? a : i, ya = columns ? i : a, xb = columns ? b : i, yb = columns ? i : b;
    const double fa = p.Alpha(xa, ya) / 255.0, fb = p.Alpha(xb, yb) / 255.0;
    sum += std::abs(p.Alpha(xa, ya) - p.Alpha(xb, yb));
    for (int c = 1; c < 4; ++c) sum += std::abs(p.Channel(xa, ya, c) * fa - p.Channel(xb, yb, c) * fb);
  }
  return sum / (n * 4.0);
}

// The last and the first line of a repeating texture lie side by side on screen: their difference must be
// no larger than that of neighbouring lines inside the picture.
void ExpectSeamless(const Pixels& p, bool columns, const std::string& name) {
  const int n = columns ? p.W : p.H;
  double inner = 0;
  for (int i = 0; i + 1 < n; ++i) inner += LineDifference(p, columns, i, i + 1);
  inner /= (n - 1);
  EXPECT_LE(LineDifference(p, columns, n - 1, 0), 3 * inner + 2.0) << name << (columns ? " left/right" : " top/bottom");
}

class ArtRaster : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(0), 0); }
};

TEST_F(ArtRaster, EveryPictureRastersToSomethingAtTwoSizes) {
  for (const auto& [name, svg] : AllPictures()) {
    for (int size : {32, 256}) {
      const Pixels p = Raster(svg, size, 0);
      ASSERT_GT(p.W, 0) << name << " at " << size << ": " << IMG_GetError();
      EXPECT_GT(CoveredFraction(p), 0.01) << name << " at " << size;
    }
  }
}

TEST_F(ArtRaster, RepeatingTexturesHaveNoSeam) {
  for (const SkinPalette& s : SkinPalette::All())
    for (const char* f : {SkinPictures::BACKGROUND, SkinPictures::GRID, SkinPictures::RAIL_TILED}) {
      const std::string name = s.PicturePath(f);
      const Pixels p = Raster(ReadAsset(name), 256, 0);
      ExpectSeamless(p, true, name);
      ExpectSeamless(p, false, name);
    }
  const Pixels menu = Raster(ReadAsset("menu/menu_background.svg"), 256, 0);
  ExpectSeamless(menu, true, "menu background");
  ExpectSeamless(Raster(PanoramaSvg(), 256, 0), true, "panorama");
}

// Across its width the panorama reads as night, morning, day, evening and night: the sky is darkest at
// the edges and brightest in the middle, and the morning and evening skies are warm near the horizon.
TEST_F(ArtRaster, ThePanoramaGoesFromNightThroughTheDayToNight) {
  const Pixels p = Raster(PanoramaSvg(), 256, 256);
  ASSERT_EQ(p.W, 256);
  auto sky = [&](double at, int c) {
    double sum = 0;
    const int x = std::min(255, static_cast<int>(at * 256));
    for (int y = 10; y < 160; ++y) sum += p.Channel(x, y, c);
    return sum / 150;
  };
  auto light = [&](double at) { return sky(at, 1) + sky(at, 2) + sky(at, 3); };
  EXPECT_LT(light(0.02), light(0.5) / 3) << "night against day";
  EXPECT_LT(light(0.98), light(0.5) / 3);
  EXPECT_GT(light(0.26), light(0.02));
  EXPECT_GT(light(0.74), light(0.02));
  const int horizon = 170;
  for (double at : {0.26, 0.74}) EXPECT_GT(p.Channel(static_cast<int>(at * 256), horizon, 1), p.Channel(static_cast<int>(at * 256), horizon, 3)) << at;
}

// The middle slices are stretched: along the stretch they must not change.
TEST_F(ArtRaster, NineSliceMiddlesSurviveStretching) {
  std::vector<std::pair<std::string, NineSliceBorder>> sliced;
  for (const ArtPicture& p : ArtCatalog::Shared())
    if (p.IsNineSlice()) sliced.emplace_back(p.Path, p.Border);
  for (const SkinPalette& s : SkinPalette::All()) sliced.emplace_back(s.PicturePath(SkinPictures::RAIL_SLICED), s.RailSlicedBorder);
  for (const auto& [name, b] : sliced) {
    const Pixels p = Raster(ReadAsset(name), static_cast<int>(ParseSize(ReadAsset(name)).Width), 0);
    int worst = 0;
    for (int y = b.Top; y < p.H - b.Bottom; ++y)        // left and right columns, down the middle rows
      for (int x = 0; x < p.W; ++x) {
        if (x >= b.Left && x < p.W - b.Right) continue;
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(p.Channel(x, y, c) - p.Channel(x, b.Top, c)));
      }
    for (int x = b.Left; x < p.W - b.Right; ++x)        // top and bottom rows, across the middle columns
      for (int y = 0; y < p.H; ++y) {
        if (y >= b.Top && y < p.H - b.Bottom) continue;
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(p.Channel(x, y, c) - p.Channel(b.Left, y, c)));
      }
    EXPECT_LE(worst, 8) << name;
  }
}

// Board y points up and the tile's lower edge is board y = 0: cell centres are free of lines, the upright
// edges between row 0's cells lie on the tile's left and right edges.
TEST_F(ArtRaster, GridTileIsTheRightWayUp) {
  for (const SkinPalette& s : SkinPalette::All()) {
    SCOPED_TRACE(s.Name);
    const Pixels p = Raster(ReadAsset(s.PicturePath(SkinPictures::GRID)), 256, 0);  // 2 pixels per unit
    const double h = 2 * CELL_HEIGHT;
    auto at = [&](double x, double y) { return p.Alpha(std::clamp(int(x * 2), 0, p.W - 1), std::clamp(int((h - y) * 2), 0, p.H - 1)); };
    EXPECT_LT(at(64, (0 + 0.6666667) * CELL_HEIGHT), 40);  // row 0 centre
    EXPECT_LT(at(1, (1 + 0.6666667) * CELL_HEIGHT), 40);   // row 1 centre, on the left edge
    EXPECT_GT(at(0.2, 0.6666667 * CELL_HEIGHT), 100);       // edge between cells (-1, 0) and (0, 0)
    EXPECT_GT(at(64, 1.6666667 * CELL_HEIGHT), 100);        // edge between cells (0, 1) and (1, 1)
  }
}

// The highlight outline repeats the token picture in the highlight colour around it, so the picture's
// outer band must be light; a dark rim would turn the outline muddy.
TEST_F(ArtRaster, TokenEdgesAreLightForTheHighlightOutline) {
  for (const SkinPalette& s : SkinPalette::All())
    for (const char* f : {SkinPictures::TOKEN1, SkinPictures::TOKEN2}) {
      const std::string name = s.PicturePath(f);
      const Pixels p = Raster(ReadAsset(name), 128, 128);
      double lum = 0, weight = 0;
      for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
          const double r = std::hypot(x + 0.5 - 64, y + 0.5 - 64);
          if (r < 47 || r > 53) continue;
          const double a = p.Alpha(x, y) / 255.0;
          lum += a * (0.3 * p.Channel(x, y, 1) + 0.59 * p.Channel(x, y, 2) + 0.11 * p.Channel(x, y, 3)) / 255.0;
          weight += a;
        }
      ASSERT_GT(weight, 0) << name;
      EXPECT_GT(lum / weight, 0.6) << name;
      EXPECT_GT(p.Alpha(64, 64) + p.Alpha(64, 40), 0) << name;
      EXPECT_EQ(p.Alpha(0, 0), 0) << name;
    }
}

TEST_F(ArtRaster, AvatarsLookDifferentFromEachOther) {
  std::vector<Pixels> pics;
  for (int i = 0; i < AVATAR_COUNT; ++i) pics.push_back(Raster(AvatarSvg(i), 64, 64));
  for (int i = 0; i < AVATAR_COUNT; ++i)
    for (int j = i + 1; j < AVATAR_COUNT; ++j) {
      int differing = 0;
      for (size_t k = 0; k < pics[i].Argb.size(); ++k) {
        int d = 0;
        for (int c = 0; c < 4; ++c)
          d = std::max(d, std::abs(int((pics[i].Argb[k] >> (8 * c)) & 255) - int((pics[j].Argb[k] >> (8 * c)) & 255)));
        differing += d > 48;
      }
      EXPECT_GT(differing, 40) << "avatars " << i << " and " << j;
    }
}

}  // namespace

#endif
