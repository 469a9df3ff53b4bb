// RawImage: shows a texture with a UV rectangle (x, y, width, height in texture repeats). UVs past
// 0..1 repeat the texture when its wrap mode is Repeat (the drawing splits the geometry at tile
// borders).
#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

class RawImage : public Graphic {
 public:
  Texture* texture() const { return tex; }
  void SetTexture(Texture* t) {
    if (t == tex) return;
    tex = t;
    SetVerticesDirty();
  }
  Rect uvRect() const { return uv; }
  void SetUvRect(Rect r) {
    if (r == uv) return;
    uv = r;
    SetVerticesDirty();
  }
  Texture* mainTexture() const override { return tex; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Texture* tex = nullptr;
  Rect uv{0, 0, 1, 1};
};
