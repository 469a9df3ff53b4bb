// RawImage: one quad with the UV rectangle.
#include "platform/ui/RawImage.h"

#include "platform/scene/RectTransform.h"

// Builds a single quad over the rect transform's rectangle, its corners running lower left, upper
// left, upper right, lower right, each paired with the same corner of uv.
void RawImage::OnPopulateMesh(VertexHelper& vh) {
  Rect r = rectTransform()->rect();
  Color32 c(color());
  UIVertex q[4] = {{{r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()}},
                   {{r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()}},
                   {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}},
                   {{r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()}}};
  vh.AddUIVertexQuad(q);
}
