// CanvasWalk: the one walk over the canvas trees that drawing and the hit test share. Roots are taken
// in canvas sorting order (then scene order), objects depth first in hierarchy order (the drawing
// order). For each active object the walk computes its world matrix, rectangle, group opacity and the
// clip rectangle of the masks above (and on) it, and asks visit(object, state) whether to descend.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/math/Matrix2D.h"
#include "platform/math/Rect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"

struct CanvasWalkState {
  Matrix2D world;
  Rect rect;              // local rectangle
  float alpha = 1;        // product of group opacities
  bool blocksRaycasts = true;
  bool interactable = true;
  bool hasClip = false;
  Rect clip;              // screen rectangle (origin lower left) everything here is clipped to
  float canvasScale = 1;  // pixels per canvas unit
  int depth = 0;
};

namespace canvaswalk {

inline Rect WorldBounds(const Matrix2D& m, const Rect& r) {
  Vector2 p[4] = {m.MultiplyPoint(r.min()), m.MultiplyPoint({r.xMin(), r.yMax()}), m.MultiplyPoint(r.max()),
                  m.MultiplyPoint({r.xMax(), r.yMin()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

inline Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

template <class Visit>
void Walk(GameObject* go, const Matrix2D& parentWorld, const Rect& parentRect, CanvasWalkState state, Visit& visit) {
  if (!go->activeInHierarchy()) return;
  RectTransform* t = go->transform();
  state.rect = t->RectIn(parentRect);
  state.world = parentWorld * t->LocalMatrixIn(parentRect);
  ++state.depth;
  for (int i = 1; i < go->componentCount(); ++i) {
    Component* c = go->GetComponentAt(i);
    if (!c->IsWalked() || !c->enabled()) continue;
    if (c->Is(Component::KIND_CANVAS_GROUP)) {
      auto g = static_cast<CanvasGroup*>(c);
      if (g->ignoreParentGroups()) {
        state.alpha = g->alpha();
        state.blocksRaycasts = g->blocksRaycasts();
        state.interactable = g->interactable();
      } else {
        state.alpha *= g->alpha();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
        state.interactable = state.interactable && g->interactable();
      }
    } else if (c->Is(Component::KIND_RECT_MASK)) {
      Rect box = WorldBounds(state.world, state.rect);
      state.clip = state.hasClip ? Intersect(state.clip, box) : box;
      state.hasClip = true;
    } else if (c->Is(Component::KIND_CANVAS)) {
      state.canvasScale = static_cast<Canvas*>(c)->scaleFactor();
    }
  }
  if (!visit(go, state)) return;
  for (int i = 0; i < go->childCount(); ++i) Walk(go->GetChild(i), state.world, state.rect, state, visit);
}

}  // namespace canvaswalk

// Walks every root of the scene in drawing order.
template <class Visit>
void WalkCanvases(Scene& scene, Visit& visit) {
  static thread_local std::vector<GameObject*> order;
  order.clear();
  for (int i = 0; i < scene.rootCount(); ++i) order.push_back(scene.GetRoot(i));
  auto sortKey = [](GameObject* g) {
    Canvas* c = g->GetComponent<Canvas>();
    return c ? c->sortingOrder() : 0;
  };
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a frame allocates nothing).
  for (size_t i = 1; i < order.size(); ++i)
    for (size_t j = i; j > 0 && sortKey(order[j]) < sortKey(order[j - 1]); --j) std::swap(order[j], order[j - 1]);
  for (GameObject* root : order) canvaswalk::Walk(root, Matrix2D::identity(), Rect(), CanvasWalkState{}, visit);
}
