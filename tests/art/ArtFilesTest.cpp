// Checks the SVG pictures as text: every listed file is there with the size the catalogue states, nothing
// unlisted lies in the art folders, and every picture (files and generated avatars) keeps to what nanosvg
// draws: no unsupported elements, gradients defined before use and in user space, comments it can skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "art/ArtTestSupport.h"
#include "scene/art/ArtCatalog.h"
#include "scene/art/AvatarArt.h"
#include "scene/art/SkinPalette.h"

namespace fs = std::filesystem;
using namespace arttest;

namespace {

constexpr double CELL_HEIGHT = 110.85124969482422;
constexpr double HEXAGON_HEIGHT = 147.80166625976562;

TEST(ArtFiles, CatalogueFilesExistWithTheirStatedSize) {
  for (const ArtPicture& p : ArtCatalog::Shared()) {
    SCOPED_TRACE(p.Path);
    const std::string svg = ReadAsset(p.Path);
    ASSERT_FALSE(svg.empty());
    const SvgSize size = ParseSize(svg);
    EXPECT_NEAR(size.Width, p.Width, 1e-3);
    EXPECT_NEAR(size.Height, p.Height, 1e-3);
    if (p.IsNineSlice()) {
      EXPECT_LT(p.Border.Left + p.Border.Right, p.Width);
      EXPECT_LT(p.Border.Top + p.Border.Bottom, p.Height);
    }
  }
}

TEST(ArtFiles, SkinPicturesHaveTheSizesTheBoardNeeds) {
  for (const SkinPalette& skin : SkinPalette::All()) {
    SCOPED_TRACE(skin.Name);
    const SvgSize grid = ParseSize(ReadAsset(skin.PicturePath(SkinPictures::GRID)));
    // One tile is one cell across and two rows up, so the board's grid rectangle lines up with the cells.
    EXPECT_NEAR(grid.Width, 128.0, 1e-4);
    EXPECT_NEAR(grid.Height, 2 * CELL_HEIGHT, 1e-3);
    for (const char* token : {SkinPictures::TOKEN1, SkinPictures::TOKEN2}) {
      const SvgSize t = ParseSize(ReadAsset(skin.PicturePath(token)));
      EXPECT_EQ(t.Width, 128.0);
      EXPECT_EQ(t.Height, 128.0);
    }
    const SvgSize rail = ParseSize(ReadAsset(skin.PicturePath(SkinPictures::RAIL_SLICED)));
    EXPECT_GT(rail.Width, skin.RailSlicedBorder.Left + skin.RailSlicedBorder.Right);
    EXPECT_GT(rail.Height, skin.RailSlicedBorder.Top + skin.RailSlicedBorder.Bottom);
    EXPECT_LE(skin.RailSlicedBody, skin.RailSlicedBorder.Left);
    // The table's background tile is drawn at the size the skin gives; several cells big at least.
    const SvgSize background = ParseSize(ReadAsset(skin.PicturePath(SkinPictures::BACKGROUND)));
    EXPECT_EQ(background.Width, skin.BackgroundTileSize) << skin.Name;
    EXPECT_EQ(background.Height, skin.BackgroundTileSize) << skin.Name;
    EXPECT_GE(skin.BackgroundTileSize, 4 * 128.0f) << skin.Name;
  }
  for (const char* mark : {"board/centre_sign.svg", "board/selection_frame.svg"})
    EXPECT_NEAR(ParseSize(ReadAsset(mark)).Height, HEXAGON_HEIGHT, 1e-3) << mark;
}

TEST(ArtFiles, EveryPictureInTheArtFoldersIsListed) {
  std::set<std::string> listed;
  for (const ArtPicture& p : ArtCatalog::Shared()) listed.insert(p.Path);
  for (const SkinPalette& skin : SkinPalette::All())
    for (const char* file : SkinPictures::ALL) listed.insert(skin.PicturePath(file));
  std::set<std::string> found;
  for (const char* folder : ART_FOLDERS) {
    const fs::path dir = fs::path(VORN_ASSETS) / folder;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().extension() == ".svg") found.insert(fs::relative(e.path(), VORN_ASSETS).generic_string());
  }
  EXPECT_EQ(found, listed);
}

TEST(ArtFiles, EveryPictureKeepsToWhatTheRasteriserDraws) {
  for (const auto& [name, svg] : AllPictures()) {
    SCOPED_TRACE(name);
    for (const std::string& fault : NanosvgFaults(svg)) ADD_FAILURE() << fault;
  }
}

TEST(ArtFiles, LintCatchesTheFaultsItIsThereFor) {
  const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">";
  struct Case {
    const char* body;
    const char* expect;
  } cases[] = {
      {"<rect width=\"8\" height=\"8\" fill=\"url(#g)\"/><defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\"/></defs>",
       "before"},
      {"<defs><linearGradient id=\"g\" x2=\"1\"/></defs><rect fill=\"url(#g)\"/>", "userSpaceOnUse"},
      {"<text x=\"1\">a</text>", "<text"},
      {"<g filter=\"x\"></g>", "filter"},
      {"<!-- a > b --><rect/>", "comment"},
      {"<g><rect/>", "unbalanced"},
  };
  for (const Case& c : cases) {
    const auto faults = NanosvgFaults(head + c.body + "</svg>");
    const bool hit = std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(c.expect) != std::string::npos; });
    EXPECT_TRUE(hit) << c.body;
  }
  EXPECT_TRUE(NanosvgFaults(head + "<rect width=\"8\" height=\"8\"/></svg>").empty());
}

TEST(Avatars, AreThirtySevenDistinctDeterministicPictures) {
  std::set<std::string> seen;
  for (int i = 0; i < AVATAR_COUNT; ++i) {
    const std::string svg = AvatarSvg(i);
    EXPECT_EQ(svg, AvatarSvg(i)) << i;
    const SvgSize size = ParseSize(svg);
    EXPECT_EQ(size.Width, AVATAR_SIZE);
    EXPECT_EQ(size.Height, AVATAR_SIZE);
    seen.insert(svg);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(AVATAR_COUNT));
  EXPECT_THROW(AvatarSvg(-1), std::out_of_range);
  EXPECT_THROW(AvatarSvg(AVATAR_COUNT), std::out_of_range);
}

TEST(SkinPalettes, AreComplete) {
  const auto skins = SkinPalette::All();
  ASSERT_GE(skins.size(), 3u);
  std::set<std::string> names;
  for (const SkinPalette& s : skins) names.insert(s.Name);
  EXPECT_EQ(names.size(), skins.size());
  EXPECT_EQ(SkinPalette::At(0), &skins[0]);
  EXPECT_EQ(SkinPalette::At(static_cast<int>(skins.size())), nullptr);
  EXPECT_EQ(SkinPalette::At(-1), nullptr);
  EXPECT_EQ(skins[0].PicturePath(SkinPictures::GRID), std::string("skins/") + skins[0].Name + "/grid.svg");
}

// Two token colours closer than the end-of-game dimming tolerance would count as one look; and in every
// skin the two sides must stay apart for viewers with red-green colour-vision deficiency too.
TEST(SkinPalettes, TokenColoursStayApartAlsoUnderColourBlindness) {
  bool shapeSkin = false;
  for (const SkinPalette& s : SkinPalette::All()) {
    SCOPED_TRACE(s.Name);
    EXPECT_GT(ColourDistance(s.Token1Color, s.Token2Color), 0.3);
    for (Deficiency d : {Deficiency::Protan, Deficiency::Deutan}) {
      const double apart = ColourDistance(Simulate(s.Token1Color, d), Simulate(s.Token2Color, d));
      EXPECT_GT(apart, s.TokenLooksDifferInShape && std::string(s.Name) != "contrast" ? 0.15 : 0.3);
    }
    if (std::string(s.Name) == "contrast") {
      shapeSkin = true;
      EXPECT_TRUE(s.TokenLooksDifferInShape);
      EXPECT_NE(ReadAsset(s.PicturePath(SkinPictures::TOKEN1)), ReadAsset(s.PicturePath(SkinPictures::TOKEN2)));
    }
  }
  EXPECT_TRUE(shapeSkin);
}

}  // namespace
