// ScrollRectEx2: a ScrollRectEx that moves a background layer with its scroll position (parallax) and
// hands drags across its own scrolling direction to an enclosing scroll view. Each drag is decided once,
// by its first movement; equal movement both ways stays with this view.
#pragma once

#include "toolkit/controls/ScrollRectEx.h"

class ScrollRectEx2 : public ScrollRectEx {
 public:
  Ref<GameObject> ParallaxBackground;
  float ParallaxDistance = 250;
  Ref<ScrollRect> ParentScrollRect;

  bool RoutesToParent() const { return routeToParent; }

  void OnEnable() override;
  void Update() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void VisitReferences(ReferenceVisitor& v) override {
    ScrollRectEx::VisitReferences(v);
    v(ParallaxBackground);
    v(ParentScrollRect);
  }

 private:
  bool routeToParent = false;
};
