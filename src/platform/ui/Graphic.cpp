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
  const bool changesOnItsOwn = RebuildsEveryFrame();
  if (dirty || !(r == builtRect) || canvasScale != builtScale || changesOnItsOwn) {
    builtRect = r;
    builtScale = canvasScale;
    dirty = false;
    // A dirty mark, a new rectangle or scale and a glyph atlas that grows were counted where they were
    // made. What changes by itself whenever it is drawn (particles; a text whose atlas grew while this
    // frame was built) is counted here, so that the next frame is built too.
    if (changesOnItsOwn) SceneVersion::Bump();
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
