// CanvasGroup: walks up the tree.
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace {
// Walks from an object up to the root, handing each enabled group to a callback that can end the
// walk by returning false. The alpha query multiplies through the whole walk, while the two
// permission queries end at the first refusal.
template <class F>
void ForEachGroup(const GameObject* go, F f) {
  for (const GameObject* g = go; g; g = g->parent()) {
    bool stop = false;
    for (int i = 0; i < g->componentCount(); ++i)
      if (Component* c = g->GetComponentAt(i); c->Is(Component::KIND_CANVAS_GROUP) && c->enabled()) {
        auto cg = static_cast<CanvasGroup*>(c);
        if (!f(*cg)) return;
        // Acted on only after this object's remaining components, so sibling groups still count.
        stop = stop || cg->ignoreParentGroups();
      }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::GetAlphaInHierarchy(const GameObject* go) {
  float a = 1;
  ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); return true; });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { ok = g.interactable(); return ok; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { ok = g.blocksRaycasts(); return ok; });
  return ok;
}
