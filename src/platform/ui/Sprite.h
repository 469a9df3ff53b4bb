// Sprite: a picture for an image component: a texture, the part of it to show (UV rectangle), its
// size in canvas units and its nine-slice borders (left, bottom, right, top) in canvas units. Sprites
// are assets owned by Resources, like textures.
#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Texture.h"

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  Sprite(Texture* texture, Vector2 size, SpriteBorder border = {}, Rect uv = {0, 0, 1, 1}, std::string name = {})
      : tex(texture), sizeValue(size), borderValue(border), uvRect(uv), spriteName(std::move(name)) {}

  Texture* texture() const { return tex; }
  // Size in canvas units (the design size; the texture may hold more pixels).
  Vector2 size() const { return sizeValue; }
  const SpriteBorder& border() const { return borderValue; }
  const Rect& uv() const { return uvRect; }
  const std::string& name() const { return spriteName; }

 private:
  Texture* tex;
  Vector2 sizeValue;
  SpriteBorder borderValue;
  Rect uvRect;
  std::string spriteName;
};
