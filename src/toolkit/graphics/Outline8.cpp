// Outline8: eight shadow passes on a pooled vertex list; the graphic's own vertices end up last.
#include "toolkit/graphics/Outline8.h"

#include "platform/scene/GameObject.h"
#include "toolkit/common/ListPool.h"

void Outline8::ModifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  ListPool<UIVertex>::ScopedList verts;
  vh.GetUIVertexStream(*verts);
  const int n = static_cast<int>(verts->size());
  const float x = effectDistance().x, y = effectDistance().y;
  const Vector2 offsets[8] = {{x, y}, {x, -y}, {-x, y}, {-x, -y}, {0, y}, {0, -y}, {-x, 0}, {x, 0}};
  const Color32 color(effectColor());
  for (const Vector2& o : offsets) {
    const int end = static_cast<int>(verts->size());
    ApplyShadowZeroAlloc(*verts, color, end - n, end, o.x, o.y);
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(*verts);
}
