// Graphic: mesh caching and the default rectangle mesh.
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Canvas.h"

void Graphic::SetColor(Color c) {
  if (c == colorValue) return;
  colorValue = c;
  SetVerticesDirty();
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

const VertexHelper& Graphic::GetMesh(float canvasScale) {
  if (canvasScale <= 0) {
    Canvas* c = canvas();
    canvasScale = c ? c->scaleFactor() : 1;
  }
  Rect r = rectTransform()->rect();
  if (dirty || !(r == builtRect) || canvasScale != builtScale || RebuildsEveryFrame()) {
    builtRect = r;
    builtScale = canvasScale;
    dirty = false;
    // A new mesh: a frame built from the old one (a text whose glyph atlas grew) is built again.
    SceneVersion::Bump();
    mesh.Clear();
    OnPopulateMesh(mesh);
    GameObject* go = gameObject();
    for (int i = 0; i < go->componentCount(); ++i)
      if (auto m = dynamic_cast<BaseMeshEffect*>(go->GetComponentAt(i)); m && m->isActiveAndEnabled()) m->ModifyMesh(mesh);
  }
  return mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  Rect r = rectTransform()->rect();
  Color32 c(colorValue);
  UIVertex q[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                   {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                   {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                   {{r.xMax(), r.yMin(), 0}, c, {1, 0}}};
  vh.AddUIVertexQuad(q);
}
