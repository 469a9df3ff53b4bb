// How pictures are held: SVG pictures checked when loaded, rasterised when first drawn, their pixels let
// go once a renderer has them and made again for a new renderer or a new raster scale.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "log/LogCapture.h"
#include "platform/ui/Resources.h"

namespace {

// A software renderer on a small surface, as the headless backend draws.
class TextureHoldingTest : public ::testing::Test {
 protected:
  TextureHoldingTest() {
    SDL_SetMainReady();
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(target);
  }
  ~TextureHoldingTest() override {
    Texture::ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    Resources::SetRasterScale(1);
  }
  // A red 10 x 20 picture.
  static constexpr const char* SVG =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"20\" viewBox=\"0 0 10 20\">"
      "<rect width=\"10\" height=\"20\" fill=\"#ff0000\"/></svg>";

  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(TextureHoldingTest, DeferredTextureMakesItsPixelsWhenDrawnAndLetsThemGoAfterwards) {
  int made = 0;
  auto t = Texture::Deferred(8, 4, [&made] {
    ++made;
    return SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  });
  EXPECT_EQ(t->width(), 8);
  EXPECT_EQ(t->height(), 4);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(t->PixelBytes(), 0);
  ASSERT_NE(t->GetRendererTexture(renderer), nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(t->PixelBytes(), 0);  // the renderer holds the only copy
  EXPECT_EQ(t->RendererBytes(), 8 * 4 * 4);
  t->GetRendererTexture(renderer);
  EXPECT_EQ(made, 1);  // drawn again: nothing made
  // A renderer that goes takes its copy with it: the next drawing makes the pixels again.
  Texture::ForgetRenderer(renderer);
  ASSERT_NE(t->GetRendererTexture(renderer), nullptr);
  EXPECT_EQ(made, 2);
  // A new size (raster scale): only at the next drawing.
  t->Invalidate(16, 8);
  EXPECT_EQ(t->width(), 16);
  EXPECT_EQ(made, 2);
  t->GetRendererTexture(renderer);
  EXPECT_EQ(made, 3);
  EXPECT_NE(t->surface(), nullptr);  // asked for: made again and kept
  EXPECT_EQ(made, 4);
}

TEST_F(TextureHoldingTest, ATextureThatCannotBeMadeIsNotDrawn) {
  auto t = Texture::Deferred(8, 4, [] { return static_cast<SDL_Surface*>(nullptr); });
  EXPECT_EQ(t->GetRendererTexture(renderer), nullptr);
  EXPECT_EQ(t->surface(), nullptr);
}

TEST_F(TextureHoldingTest, SvgPicturesAreCheckedAtOnceAndRasterisedAtTheScaleOfTheirDrawing) {
  Resources::SetRasterScale(2);
  Texture* t = Resources::TextureFromSvgText("holding-red", SVG, {10, 20});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 20);
  EXPECT_EQ(t->height(), 40);
  EXPECT_EQ(t->PixelBytes(), 0);
  Resources::SetRasterScale(1.5f);
  EXPECT_EQ(t->width(), 15);
  EXPECT_EQ(t->height(), 30);
  SDL_Surface* s = t->surface();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 15);
  EXPECT_EQ(s->h, 30);
  const uint8_t* px = static_cast<const uint8_t*>(s->pixels) + 15 * s->pitch + 4 * 7;
  EXPECT_EQ(px[0], 255);  // red, opaque
  EXPECT_EQ(px[3], 255);

  ScopedLogCapture log;
  EXPECT_EQ(Resources::TextureFromSvgText("holding-broken", "<svg this is not", {10, 10}), nullptr);
  EXPECT_EQ(log.Entries().size(), 1u);
}

// A sprite of an SVG file takes its design size from the file's own width and height.
TEST_F(TextureHoldingTest, SvgFileSpriteHasTheFilesOwnSize) {
  auto path = std::filesystem::temp_directory_path() / ("vorn_holding_" + std::to_string(::getpid()) + ".svg");
  {
    std::ofstream f(path);
    f << "<?xml version=\"1.0\"?>\n<!-- a picture, width=\"99\" in a comment -->\n" << SVG;
  }
  Sprite* sprite = Resources::LoadSprite(path.string());
  std::filesystem::remove(path);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 10);
  EXPECT_EQ(sprite->texture()->height(), 20);
  EXPECT_EQ(sprite->texture()->PixelBytes(), 0);
}

// A picture that leaves the program (the share picture) is rasterised at the file's own size in pixels,
// whatever the raster scale, and only when its pixels are asked for; a broken file gives nothing.
TEST_F(TextureHoldingTest, PictureAtItsOwnSizeIgnoresTheRasterScaleAndIsMadeWhenAskedFor) {
  const std::string stem = std::filesystem::temp_directory_path() / ("vorn_own_" + std::to_string(::getpid()));
  {
    std::ofstream(stem + ".svg") << SVG;
    std::ofstream(stem + "_broken.svg") << "<svg width=\"10\" height=\"20\" this is not";
  }
  Resources::SetRasterScale(2);
  Texture* t = Resources::LoadSvgAtOwnSize(stem + ".svg");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isReadable());
  EXPECT_EQ(t->PixelBytes(), 0);
  Resources::SetRasterScale(3);
  SDL_Surface* s = t->surface();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 10);
  EXPECT_EQ(s->h, 20);
  EXPECT_EQ(static_cast<const uint8_t*>(s->pixels)[10 * s->pitch + 4 * 5], 255);  // red

  ScopedLogCapture log;
  EXPECT_EQ(Resources::LoadSvgAtOwnSize(stem + "_broken.svg"), nullptr);
  EXPECT_EQ(Resources::LoadSvgAtOwnSize(stem + "_missing.svg"), nullptr);
  EXPECT_EQ(log.Entries().size(), 2u);
  std::filesystem::remove(stem + ".svg");
  std::filesystem::remove(stem + "_broken.svg");
}

}  // namespace
