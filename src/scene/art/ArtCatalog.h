// ArtCatalog: every SVG picture below assets/ that the game shows, with its own size, its nine-slice
// border where it is stretched, and whether the game tints it (then it is drawn white and grey). The
// scene takes sizes and borders from here rather than repeating them.
#pragma once

#include <span>

#include "scene/art/SkinPalette.h"

struct ArtPicture {
  const char* Path;          // relative to the assets folder
  float Width, Height;       // the picture's own size in SVG units (pixels at scale 1)
  NineSliceBorder Border;    // all zero when the picture is not nine-sliced
  bool Tinted;               // drawn white/grey for a tint colour
  const char* Use;

  bool IsNineSlice() const { return Border.Left || Border.Right || Border.Top || Border.Bottom; }
};

class ArtCatalog {
 public:
  // The shared pictures (board marks, HUD, banner, buttons, icons, menu); the skins' pictures are listed
  // by SkinPalette and SkinPictures.
  static std::span<const ArtPicture> Shared();
  // The entry for a path, or nullptr.
  static const ArtPicture* Find(const char* path);
};
