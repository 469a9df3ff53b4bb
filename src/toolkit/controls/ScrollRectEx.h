// ScrollRectEx: a scroll view that keeps the full drawing rate while it is held or still moving, stops
// a clamped glide dead at the edges, centres a given item (also one asked for while the view was
// inactive, as soon as it is enabled), and can be flung from code.
#pragma once

#include "platform/controls/ScrollRect.h"
#include "toolkit/fps/FPSController.h"

class ScrollRectEx : public ScrollRect {
 public:
  Ref<::FPSController> FPSController;  // no votes without it
  float DisableHighFPSVoteWhenNoMouseButtonDownForXSec = 99999;
  bool ResetZeroPositionOnEnabled = false;

  // Scrolls so that item (inside the content) is centred as far as the content allows.
  void JumpToItem(RectTransform* item);
  void ScrollLeftBy(float dx) { SetVelocity(velocity() + Vector2{dx, 0}); }
  void ScrollDownBy(float dy) { SetVelocity(velocity() + Vector2{0, dy}); }
  bool IsScrolling() const;
  static float GetNormalizedPosition(float x1, float x2, float x);
  void StopVelocityAtEdgesHack();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { ScrollRect::OnDisable(); }
  void Update() override;
  void VisitReferences(ReferenceVisitor& v) override {
    ScrollRect::VisitReferences(v);
    v(FPSController);
    v(jumpToThisItemWhenEnabled);
  }

 protected:
  Vector2 lastNormPos{-1, -1};
  bool mouseDownWasOnMe = false;
  float lastTimeMouseWasDown = 0;
  Ref<RectTransform> jumpToThisItemWhenEnabled;
};
