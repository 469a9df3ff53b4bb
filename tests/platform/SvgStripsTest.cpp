// Large pictures are rasterised in strips on several threads: the joined strips must be the picture
// drawn whole (up to a step or two of anti-aliasing), also at a scale that is no whole number, when
// the picture does not fill the surface, and for edges, curves and gradients that cross strip borders;
// a root element the cut cannot be worked out for leaves the picture whole.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <string>

#include "platform/ui/Resources.h"
#include "platform/ui/SvgStrips.h"

namespace {

// Level and upright edges at whole and fractional places, and a gradient across the strips.
const std::string LEVEL =
    "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ff0000\"/>"
    "<stop offset=\"1\" stop-color=\"#0000ff\"/></linearGradient></defs>"
    "<rect x=\"3\" y=\"7\" width=\"90\" height=\"80\" fill=\"url(#g)\"/>"
    "<rect x=\"10.3\" y=\"12.45\" width=\"30.1\" height=\"61.7\" fill=\"#20c060\" fill-opacity=\"0.7\"/>";
// Slanting edges, curves and strokes.
const std::string SLANTING =
    "<path d=\"M5 95 L60 2 L97 70 Z\" fill=\"#20c060\" fill-opacity=\"0.7\" stroke=\"#ffffff\" stroke-width=\"1.3\"/>"
    "<circle cx=\"50\" cy=\"50\" r=\"33.3\" fill=\"none\" stroke=\"#ffe000\" stroke-width=\"2.7\"/>";

std::string Picture(const std::string& root, const std::string& shapes) {
  return "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\"> -->\n" + root + shapes + "</svg>";
}

SDL_Surface* Whole(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

int Channel(const SDL_Surface* s, int x, int y, int c) {
  return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + c];
}

// How far each channel of `joined` lies outside the range of `whole` around the same pixel (radius 0:
// the same pixel alone); the largest over the picture.
int LargestMiss(const SDL_Surface* whole, const SDL_Surface* joined, int radius) {
  int largest = 0;
  for (int y = 0; y < whole->h; ++y)
    for (int x = 0; x < whole->w; ++x)
      for (int c = 0; c < 4; ++c) {
        int lo = 255, hi = 0;
        for (int dy = -radius; dy <= radius; ++dy)
          for (int dx = -radius; dx <= radius; ++dx) {
            const int nx = std::clamp(x + dx, 0, whole->w - 1), ny = std::clamp(y + dy, 0, whole->h - 1);
            lo = std::min(lo, Channel(whole, nx, ny, c));
            hi = std::max(hi, Channel(whole, nx, ny, c));
          }
        const int v = Channel(joined, x, y, c);
        largest = std::max(largest, std::max(lo - v, v - hi));
      }
  return largest;
}

const char* SCALE_7 = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">";
const char* SCALE_2_33 = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0,0 100,100' width='300px' height='300px'>";

TEST(SvgStripsTest, JoinedStripsAreThePictureDrawnWhole) {
  ASSERT_GT(SvgStrips::StripCount(700, 700, Resources::RasterThreads()), 1) << "this machine has one core";
  struct Case {
    const char* what;
    std::string svg;
    int radius;  // how far an edge may sit from the whole picture's
  } cases[] = {
      {"level edges and a gradient, a scale of 7", Picture(SCALE_7, LEVEL), 0},
      {"level edges and a gradient, a scale of 2.33", Picture(SCALE_2_33, LEVEL), 0},
      {"slanting edges, a scale of 7", Picture(SCALE_7, SLANTING), 2},
      {"slanting edges, a scale of 2.33", Picture(SCALE_2_33, SLANTING), 2},
  };
  Resources::SetRasterScale(1);
  int key = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* whole = Whole(c.svg, 700, 700);
    Texture* t = Resources::TextureFromSvgText("strips-" + std::to_string(key++), c.svg, {700, 700});
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(t, nullptr);
    SDL_Surface* joined = t->surface();
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->w, whole->w);
    ASSERT_EQ(joined->h, whole->h);
    EXPECT_LE(LargestMiss(whole, joined, c.radius), 3);
    SDL_FreeSurface(whole);
  }
}

// A surface of another shape than the picture's is not cut: SDL_image fits the picture into it and
// makes a smaller surface, and the picture comes out exactly as drawn whole.
TEST(SvgStripsTest, ASurfaceOfAnotherShapeIsDrawnWhole) {
  const std::string svg = Picture(SCALE_7, LEVEL + SLANTING);
  for (auto [w, h] : {std::pair{900, 613}, std::pair{613, 900}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    EXPECT_EQ(SvgStrips::Cut(svg, w, h, 0, 100), "");
    SDL_Surface* whole = Whole(svg, w, h);
    Texture* t = Resources::TextureFromSvgText("strips-shape-" + std::to_string(w), svg,
                                               {static_cast<float>(w), static_cast<float>(h)});
    ASSERT_NE(t, nullptr);
    SDL_Surface* made = t->surface();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->w, whole->w);
    ASSERT_EQ(made->h, whole->h);
    EXPECT_EQ(LargestMiss(whole, made, 0), 0);
    SDL_FreeSurface(whole);
  }
}

TEST(SvgStripsTest, ACutMovesTheViewBoxToTheStripsRows) {
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"10 20 200 100\"><g/></svg>";
  // 400 x 200 pixels: 2 pixels a unit of width and height, 1 viewBox unit a pixel row.
  const std::string cut = SvgStrips::Cut(svg, 400, 200, 50, 150);
  EXPECT_NE(cut.find("width=\"100\" height=\"25\" viewBox=\"10 45 200 50\""), std::string::npos) << cut;
  EXPECT_NE(cut.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos) << cut;
  EXPECT_NE(cut.find("><g/></svg>"), std::string::npos) << cut;
}

TEST(SvgStripsTest, RootsThatCannotBeCutAreDrawnWhole) {
  const char* roots[] = {
      "<svg width=\"10mm\" height=\"10mm\">",                      // units other than pixels
      "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 10 10\">",  // relative size
      "<svg width=\"100\" height=\"100\" viewBox=\"0 0 10 20\">",    // nanosvg would centre it
      "<svg height=\"100\">",                                      // no width
      "<svg width=\"100\" height=\"100\"/>",                       // no content
      "<svgx width=\"100\" height=\"100\">",                       // not an svg element
      "<svg width=\"100\" height=100>",                            // not well formed
  };
  for (const char* root : roots) {
    SCOPED_TRACE(root);
    EXPECT_EQ(SvgStrips::Cut(std::string(root) + "</svg>", 400, 400, 0, 100), "");
  }
  EXPECT_EQ(SvgStrips::StripCount(511, 512, 8), 1);  // small pictures stay whole
  EXPECT_EQ(SvgStrips::StripCount(2000, 2000, 1), 1);
  EXPECT_EQ(SvgStrips::StripCount(4000, 128, 8), 2);  // a strip has rows enough
  EXPECT_EQ(SvgStrips::StripCount(2000, 2000, 64), SvgStrips::MAX_STRIPS);
}

}  // namespace
