// Image: simple and nine-slice meshes.
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"

// Only the pointer is compared, so setting the same sprite again does not trigger a rebuild.
void Image::SetSprite(Sprite* s) {
  if (s == spriteValue) return;
  spriteValue = s;
  SetVerticesDirty();
}

// Sliced without a sprite or without borders falls back to the simple mesh; preserveAspect is
// honoured only there.
void Image::OnPopulateMesh(VertexHelper& vh) {
  if (typeValue == Type::Sliced && spriteValue && !spriteValue->border().IsZero())
    PopulateSliced(vh);
  else
    PopulateSimple(vh);
}

namespace {
void AddQuad(VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color32 c) {
  UIVertex q[4] = {{{p0.x, p0.y, 0}, c, {uv0.x, uv0.y}},
                   {{p0.x, p1.y, 0}, c, {uv0.x, uv1.y}},
                   {{p1.x, p1.y, 0}, c, {uv1.x, uv1.y}},
                   {{p1.x, p0.y, 0}, c, {uv1.x, uv0.y}}};
  vh.AddUIVertexQuad(q);
}
}  // namespace

void Image::PopulateSimple(VertexHelper& vh) {
  Rect r = rectTransform()->rect();
  if (keepAspect && spriteValue && spriteValue->size().x > 0 && spriteValue->size().y > 0) {
    float aspect = spriteValue->size().x / spriteValue->size().y;
    Vector2 pivot = rectTransform()->pivot();
    // The sprite is fitted inside and the spare room divided by the pivot. A 200 by 100 sprite in
    // a 300 by 100 rectangle is drawn 200 wide; pivot 0.5 shifts it right by 50, pivot 0 keeps it
    // at the left edge.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    }
  }
  Rect uv = spriteValue ? spriteValue->uv() : Rect(0, 0, 1, 1);
  AddQuad(vh, r.min(), r.max(), uv.min(), uv.max(), Color32(color()));
}

void Image::PopulateSliced(VertexHelper& vh) {
  Rect r = rectTransform()->rect();
  const SpriteBorder& b = spriteValue->border();
  Vector2 spriteSize = spriteValue->size();
  Rect uv = spriteValue->uv();
  // The multiplier changes only the drawn border, not the part of the sprite it shows: a border of
  // 20 with multiplier 2 is drawn 10 wide, yet the UVs below still cover 20.
  float l = b.left / ppuMultiplier, rt = b.right / ppuMultiplier;
  float bo = b.bottom / ppuMultiplier, tp = b.top / ppuMultiplier;
  // Borders that do not fit shrink in proportion.
  if (l + rt > r.width && l + rt > 0) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes.
    float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bo + tp > r.height && bo + tp > 0) {
    float k = r.height / (bo + tp);
    bo *= k;
    tp *= k;
  }
  float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - tp, r.yMax()};
  // Borders become fractions of the sprite's own UV area: 16 of a 64 wide sprite is a quarter of
  // uv.width.
  float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.left / spriteSize.x, uv.xMax() - uv.width * b.right / spriteSize.x,
                 uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.bottom / spriteSize.y,
                 uv.yMax() - uv.height * b.top / spriteSize.y, uv.yMax()};
  Color32 c(color());
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      if (!center && x == 1 && y == 1) continue;
      // Drops slices without area, such as those of a zero border or a middle squeezed out by
      // shrinking.
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
    }
}
