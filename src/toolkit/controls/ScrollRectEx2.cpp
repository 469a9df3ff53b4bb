// ScrollRectEx2: parallax and drag routing.
#include "toolkit/controls/ScrollRectEx2.h"

#include <cmath>

#include "platform/scene/GameObject.h"

// Places the background at the normalized scroll position times ParallaxDistance, after the base
// class has moved the view. OnBeginDrag stores its routing decision in routeToParent, so the later
// drag events reach the same view that received the start.
void ScrollRectEx2::OnEnable() {
  ScrollRectEx::OnEnable();
  if (ResetZeroPositionOnEnabled && content && ParallaxBackground) {
    const Vector2 p = normalizedPosition() * ParallaxDistance;
    ParallaxBackground->transform()->SetLocalPosition({p.x, p.y, 0});
  }
}

void ScrollRectEx2::Update() {
  ScrollRectEx::Update();
  if (!ParallaxBackground) return;
  RectTransform* t = ParallaxBackground->transform();
  const Vector2 p = normalizedPosition();
  // Position 0.5 with distance 250 gives an offset of 125; an axis that does not scroll stays at
  // 0.
  t->SetLocalPosition({horizontal ? p.x * ParallaxDistance : 0, vertical ? p.y * ParallaxDistance : 0,
                       t->localPosition().z});
}

void ScrollRectEx2::OnInitializePotentialDrag(PointerEventData& e) {
  // The direction is not known yet, so both views prepare for the drag.
  if (ParentScrollRect) ParentScrollRect->OnInitializePotentialDrag(e);
  ScrollRectEx::OnInitializePotentialDrag(e);
}

void ScrollRectEx2::OnBeginDrag(PointerEventData& e) {
  const float dx = std::fabs(e.delta.x), dy = std::fabs(e.delta.y);
  // In a view that scrolls only vertically, a delta of (8, 3) goes to the parent, while (5, 5)
  // stays here.
  routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
  if (ParentScrollRect && routeToParent)
    ParentScrollRect->OnBeginDrag(e);
  else
    ScrollRectEx::OnBeginDrag(e);
}

void ScrollRectEx2::OnDrag(PointerEventData& e) {
  if (ParentScrollRect && routeToParent)
    ParentScrollRect->OnDrag(e);
  else
    ScrollRectEx::OnDrag(e);
}

void ScrollRectEx2::OnEndDrag(PointerEventData& e) {
  if (ParentScrollRect && routeToParent)
    ParentScrollRect->OnEndDrag(e);
  else
    ScrollRectEx::OnEndDrag(e);
  routeToParent = false;
}
