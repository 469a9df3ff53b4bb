// The application icon (the window's, and the icon theme's at every size): square, and kept to what
// the rasteriser that draws it (nanosvg in SDL2_image) reads as written.
#include <gtest/gtest.h>

#include "art/ArtTestSupport.h"

namespace {

using namespace arttest;

TEST(AppIcon, IsSquareAndKeepsToWhatTheRasteriserDraws) {
  const std::string svg = ReadAsset("app/icon.svg");
  ASSERT_FALSE(svg.empty());
  const SvgSize size = ParseSize(svg);
  EXPECT_EQ(size.Width, size.Height);
  EXPECT_GE(size.Width, 256.0) << "drawn for the largest fixed size";
  for (const std::string& fault : NanosvgFaults(svg)) ADD_FAILURE() << fault;
}

}  // namespace
