// ShowcaseDragScroller: dragging its object moves Content sideways (canvas units) and stops Content's
// animation; the content stays within Min..Max.
#pragma once

#include "platform/anim/Animation.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"

// Turns a horizontal drag into a clamped shift of Content's anchored position, after the drag's
// start has stopped an Animation found on Content, since a clip still playing could overwrite the
// dragged position.
class ShowcaseDragScroller : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> Content;
  float Min = -800, Max = 0;
  bool Dragging = false;
  void VisitReferences(ReferenceVisitor& v) override { v(Content); }
  void OnBeginDrag(PointerEventData&) override {
    Dragging = true;
    if (Content)
      if (auto a = Content->GetComponent<Animation>()) a->Stop();
  }
  void OnDrag(PointerEventData& e) override {
    if (!Content) return;
    Canvas* c = gameObject()->GetComponentInParent<Canvas>();
    float scale = c ? c->scaleFactor() : 1;
    Vector2 p = Content->anchoredPosition();
    // Dividing by the canvas factor turns pixels into canvas units: at factor 0.5, a 30 pixel move
    // shifts Content by 60. std::clamp needs Min <= Max.
    p.x = std::clamp(p.x + e.delta.x / scale, Min, Max);
    Content->SetAnchoredPosition(p);
  }
  void OnEndDrag(PointerEventData&) override { Dragging = false; }
};
