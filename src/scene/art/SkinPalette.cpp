// SkinPalette: the skin table. Colours chosen so both tokens stand out from the table and from each other;
// "contrast" uses an orange and a sky blue that stay apart under the common colour-vision deficiencies, and
// its two tokens also differ in shape (a disc with a cross, a ring).
#include "scene/art/SkinPalette.h"

namespace {

constexpr ArtColor WHITE{1, 1, 1, 1};
constexpr NineSliceBorder RAIL_BORDER{64, 64, 64, 64};
constexpr int RAIL_BODY = 46;

const SkinPalette SKINS[] = {
    {
        .Name = "wood",
        .Description = "Oak table, walnut rail, red and ivory pieces",
        .BackgroundColor = WHITE,
        .BackgroundTileSize = 800,  // not a whole number of cells: the grain's repeat does not follow the grid
        .GridColor = {0.27f, 0.15f, 0.06f, 0.78f},
        .RailSlicedColor = WHITE,
        .RailTiledColor = {0.30f, 0.17f, 0.08f, 0.28f},
        .Token1Color = {0.93f, 0.22f, 0.17f, 1},
        .Token1HighlightColor = {1.0f, 0.88f, 0.38f, 1},
        .Token2Color = {0.99f, 0.95f, 0.86f, 1},
        .Token2HighlightColor = {1.0f, 0.88f, 0.38f, 1},
        .RailSlicedBorder = RAIL_BORDER,
        .RailSlicedBody = RAIL_BODY,
        .TokenLooksDifferInShape = true,
    },
    {
        .Name = "night",
        .Description = "Night-blue felt, steel rail, glowing coral and aqua gems",
        .BackgroundColor = WHITE,
        .BackgroundTileSize = 512,
        .GridColor = {0.45f, 0.78f, 1.0f, 0.55f},
        .RailSlicedColor = WHITE,
        .RailTiledColor = {0.60f, 0.85f, 1.0f, 0.16f},
        .Token1Color = {1.0f, 0.42f, 0.50f, 1},
        .Token1HighlightColor = {1.0f, 0.96f, 0.70f, 1},
        .Token2Color = {0.30f, 0.93f, 0.83f, 1},
        .Token2HighlightColor = {1.0f, 0.96f, 0.70f, 1},
        .RailSlicedBorder = RAIL_BORDER,
        .RailSlicedBody = RAIL_BODY,
        .TokenLooksDifferInShape = true,
    },
    {
        .Name = "contrast",
        .Description = "High contrast: orange discs with a cross, blue rings",
        .BackgroundColor = WHITE,
        .BackgroundTileSize = 512,
        .GridColor = {0.86f, 0.88f, 0.92f, 0.85f},
        .RailSlicedColor = WHITE,
        .RailTiledColor = {0.0f, 0.0f, 0.0f, 0.10f},
        .Token1Color = {1.0f, 0.62f, 0.05f, 1},
        .Token1HighlightColor = WHITE,
        .Token2Color = {0.35f, 0.72f, 1.0f, 1},
        .Token2HighlightColor = WHITE,
        .RailSlicedBorder = RAIL_BORDER,
        .RailSlicedBody = RAIL_BODY,
        .TokenLooksDifferInShape = true,
    },
};

}  // namespace

std::string SkinPalette::PicturePath(const char* file) const {
  return std::string("skins/") + Name + "/" + file;
}

std::span<const SkinPalette> SkinPalette::All() { return SKINS; }

const SkinPalette* SkinPalette::At(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(SKINS))) return nullptr;
  return &SKINS[index];
}
