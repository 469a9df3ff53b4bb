// HudStripWidth: the strip's width from its parent's.
#include "scene/hud/HudStripWidth.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"

void HudStripWidth::Apply() {
  RectTransform* t = transform();
  RectTransform* p = t->parent();
  // A strip turned into a column beside the board (a landscape window) keeps the width it was given.
  if (!p || t->anchorMin().x == t->anchorMax().x) return;
  const float parentWidth = p->rect().width;
  const float inset = std::max(0.0f, parentWidth - MaxWidth);
  const Vector2 size = t->sizeDelta();
  if (size.x != -inset) t->SetSizeDelta({-inset, size.y});
}
