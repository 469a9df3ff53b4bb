// Outline: four shadow copies, then the graphic on top.
#include "platform/ui/Outline.h"

// Puts four shifted shadow layers ahead of the graphic's own vertices in the triangle stream,
// using the base class's shadow step.
void Outline::ModifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  static thread_local std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  int n = static_cast<int>(stream.size());
  Vector2 d = effectDistance();
  const float dirs[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (auto& dir : dirs) {
    // The last n vertices are the untouched copy: with n = 6 the passes start at 0, 6, 12 and 18.
    int end = static_cast<int>(stream.size());
    ApplyShadowZeroAlloc(stream, Color32(effectColor()), end - n, end, d.x * dir[0], d.y * dir[1]);
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}
