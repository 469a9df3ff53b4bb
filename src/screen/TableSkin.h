// TableSkin: one table skin, a child of the game screen's skin folder selected by its position: the
// rail pictures, the background and grid textures, and the two token looks with their tints and
// highlight colours. Pictures and textures are assets owned by the resources.
#pragma once

#include "platform/math/Color.h"
#include "toolkit/common/CommonBehaviour.h"

class Sprite;
class Texture;

class TableSkin : public CommonBehaviour {
 public:
  Sprite* RailSlicedSprite = nullptr;
  Color RailSlicedColor = Color::white();
  Texture* RailTiledTexture = nullptr;
  Color RailTiledColor{0.8f, 0.8f, 0.8f, 0.2f};
  Texture* BackgroundTexture = nullptr;  // may be empty: the background is then the plain tint
  Color BackgroundColor = Color::grey();
  float BackgroundTileSize = 512;  // canvas units one copy of the background covers, both ways
  Texture* GridTexture = nullptr;
  Color GridColor = Color::black();
  Sprite* Token1Sprite = nullptr;
  Color Token1Color = Color::red();
  Color Token1HighlightColor = Color::white();
  Sprite* Token2Sprite = nullptr;
  Color Token2Color = Color::blue();
  Color Token2HighlightColor = Color::white();

  // Look 1 or 2 (TokenLookRule).
  Sprite* TokenSprite(int look) const { return look == 1 ? Token1Sprite : Token2Sprite; }
  Color TokenColor(int look) const { return look == 1 ? Token1Color : Token2Color; }
  Color TokenHighlightColor(int look) const { return look == 1 ? Token1HighlightColor : Token2HighlightColor; }
};
