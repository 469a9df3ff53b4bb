// ShowcaseHexagon: a custom mesh graphic, a hexagon fan whose UVs follow its size in tiles of
// TileSize canvas units, so that a repeating texture crosses tile borders inside triangles.
#pragma once

#include <cmath>

#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"

class ShowcaseHexagon : public Graphic {
 public:
  Texture* Tex = nullptr;
  float TileSize = 64;
  Texture* mainTexture() const override { return Tex; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    Rect r = rectTransform()->rect();
    Vector2 c = r.center();
    float radius = std::min(r.width, r.height) / 2;
    Color32 col(color());
    auto uv = [&](Vector2 p) { return Vector2((p.x - r.xMin()) / TileSize, (p.y - r.yMin()) / TileSize); };
    vh.AddVert({c.x, c.y, 0}, col, uv(c));
    for (int i = 0; i < 6; ++i) {
      float a = (90 + 60 * i) * 3.14159265f / 180;
      Vector2 p{c.x + std::cos(a) * radius, c.y + std::sin(a) * radius};
      vh.AddVert({p.x, p.y, 0}, col, uv(p));
    }
    for (int i = 0; i < 6; ++i) vh.AddTriangle(0, 1 + i, 1 + (i + 1) % 6);
  }
};
