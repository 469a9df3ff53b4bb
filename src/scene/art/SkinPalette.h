// SkinPalette: the colours and picture files of every table skin, as plain data, in skin-index order.
// The scene builds one TableSkin per entry. Pictures that are tinted (grid, tokens, tiled rail) are drawn
// white and grey, so the colour here is the colour the player sees; the background and the sliced rail carry
// their own colours and are tinted white. No engine types, so the table builds and is tested without SDL.
#pragma once

#include <span>
#include <string>

struct ArtColor {
  float R = 1, G = 1, B = 1, A = 1;
};

// Nine-slice border in pixels of the picture at its own SVG size, per side.
struct NineSliceBorder {
  int Left = 0, Bottom = 0, Right = 0, Top = 0;
};

struct SkinPalette {
  const char* Name;            // folder below assets/skins/
  const char* Description;     // for the settings screen's skin picker
  ArtColor BackgroundColor;
  float BackgroundTileSize;    // the background picture's own width and height
  ArtColor GridColor;
  ArtColor RailSlicedColor;
  ArtColor RailTiledColor;
  ArtColor Token1Color;
  ArtColor Token1HighlightColor;
  ArtColor Token2Color;
  ArtColor Token2HighlightColor;
  NineSliceBorder RailSlicedBorder;
  int RailSlicedBody;          // outer part of the border that is frame; the rest is its shadow on the table
  bool TokenLooksDifferInShape;

  // Path of one of the skin's pictures relative to the assets folder, e.g. "skins/wood/grid.svg".
  std::string PicturePath(const char* file) const;

  // The skins in skin-index order; index 0 is the default skin.
  static std::span<const SkinPalette> All();
  // The skin at index, or nullptr when there is none.
  static const SkinPalette* At(int index);
};

// The file names every skin folder holds.
namespace SkinPictures {
inline constexpr const char* BACKGROUND = "background.svg";   // BackgroundTileSize square, tiles both ways
inline constexpr const char* GRID = "grid.svg";               // 128 x 221.7025: one cell across, two rows up
inline constexpr const char* RAIL_SLICED = "rail_sliced.svg"; // 192 x 192 nine-slice, centre empty
inline constexpr const char* RAIL_TILED = "rail_tiled.svg";   // 128 x 128, tiles both ways
inline constexpr const char* TOKEN1 = "token1.svg";           // 128 x 128
inline constexpr const char* TOKEN2 = "token2.svg";           // 128 x 128
inline constexpr const char* ALL[] = {BACKGROUND, GRID, RAIL_SLICED, RAIL_TILED, TOKEN1, TOKEN2};
}  // namespace SkinPictures
