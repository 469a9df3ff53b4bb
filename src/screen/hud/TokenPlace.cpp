// TokenPlace: centring a token copy in its place.
#include "screen/hud/TokenPlace.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
#include "screen/TokenController.h"

// Fits the token into its parent by one common factor; without a parent, or with an empty size on
// either side, it stays untouched.
void TokenPlace::Centre(TokenController& token) {
  RectTransform* t = token.transform();
  RectTransform* place = t->parent();
  if (!place) return;
  const Vector2 own = t->sizeDelta();
  const Rect r = place->rect();
  if (own.x <= 0 || own.y <= 0 || r.width <= 0 || r.height <= 0) return;
  // A 100 by 80 token in a 50 by 60 place gets min(0.5, 0.75) = 0.5, so 50 by 40.
  const float k = std::min(r.width / own.x, r.height / own.y);
  t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t->SetPivot({0.5f, 0.5f});
  t->SetAnchoredPosition({0, 0});
  t->SetSizeDelta({own.x * k, own.y * k});
}
