// HudStripWidth: the strip's width from its parent's.
#include "scene/hud/HudStripWidth.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"

void HudStripWidth::Apply() {
  RectTransform* t = transform();
  RectTransform* p = t->parent();
  if (!p) return;
  const float parentWidth = p->rect().width;
  const float inset = std::max(0.0f, parentWidth - MaxWidth);
  const Vector2 size = t->sizeDelta();
  if (size.x != -inset) t->SetSizeDelta({-inset, size.y});
}
