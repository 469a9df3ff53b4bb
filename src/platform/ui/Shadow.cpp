// Shadow: the shadow step and the one-copy shadow.
#include "platform/ui/Shadow.h"

// Makes a shadow by recolouring and moving vertices in place while their untouched copies go to
// the end, so the graphic follows its shadow in the stream.
void Shadow::ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x,
                                  float y) const {
  size_t needed = verts.size() + static_cast<size_t>(end - start);
  // One reservation up front spares repeated growth in the loop.
  if (verts.capacity() < needed) verts.reserve(needed);
  for (int i = start; i < end; ++i) {
    UIVertex v = verts[i];
    verts.push_back(v);
    v.position.x += x;
    v.position.y += y;
    Color32 c = color;
    // verts[i] still holds the original here; alphas of 128 and 128 give 64.
    if (graphicAlpha) c.a = static_cast<uint8_t>(c.a * verts[i].color.a / 255);
    v.color = c;
    verts[i] = v;
  }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  static thread_local std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ApplyShadowZeroAlloc(stream, Color32(colorValue), 0, static_cast<int>(stream.size()), distance.x, distance.y);
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}
