// ScrollRect: a scroll view. Its content (a child rectangle, usually under a masked viewport) is
// dragged horizontally and / or vertically, glides on with a velocity that decays (inertia), and is
// kept inside the viewport elastically, clamped, or not at all. The wheel scrolls it by
// scrollSensitivity per unit. normalizedPosition is 0..1 per axis (x 0 = left, y 0 = bottom).
// The drag notifications are virtual so that derived views can route them elsewhere.
#pragma once

#include <optional>

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneVersion.h"
#include "platform/ui/EventHandlers.h"

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  using ScrollRectEvent = Event<Vector2>;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's own rectangle when empty
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 1;
  ScrollRectEvent onValueChanged;

  Vector2 velocity() const { return velocityValue; }
  void SetVelocity(Vector2 v) { velocityValue = v; }
  void StopMovement() { velocityValue = {}; }
  bool isDragging() const { return dragging; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void VisitReferences(ReferenceVisitor& v) override {
    Component::VisitReferences(v);
    v(content);
    v(viewport);
    v(onValueChanged);
  }

 protected:
  RectTransform* viewRect() const { return viewport ? viewport.Get() : transform(); }

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  // What the bounds are computed from besides the scene's placements, which SceneVersion counts.
  struct BoundsKey {
    unsigned long long sceneVersion = ~0ull;
    const RectTransform* content = nullptr;
    const RectTransform* view = nullptr;
    bool operator==(const BoundsKey&) const = default;
  };
  // What else decides that content at rest stays at rest.
  struct RestKey {
    BoundsKey bounds;
    MovementType movementType = MovementType::Unrestricted;
    bool horizontal = false, vertical = false;
    bool operator==(const RestKey&) const = default;
  };
  BoundsKey CurrentBoundsKey() const { return {SceneVersion::value(), content.Get(), viewRect()}; }
  RestKey CurrentRestKey() const { return {CurrentBoundsKey(), movementType, horizontal, vertical}; }
  bool RestsAsBefore() const;
  void UpdateBounds();
  // The bounds as of now; computed again only after the scene changed (the scroll views ask every frame).
  void ComputeBounds(Bounds& view, Bounds& inner) const;
  void ComputeBoundsFromScene(Bounds& view, Bounds& inner) const;
  Bounds ContentBoundsInView() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float value, int axis);
  static float RubberDelta(float overStretching, float viewSize);
  float NormalizedOnAxis(int axis) const;

  Vector2 velocityValue;
  bool dragging = false;
  bool scrolling = false;
  Vector2 pointerStartLocalCursor;
  Vector2 contentStartPosition;
  Bounds viewBounds, contentBounds, prevViewBounds, prevContentBounds;
  Vector2 prevPosition;
  mutable BoundsKey computedKey;
  mutable Bounds computedView, computedInner;
  // Set when a LateUpdate left the content still and inside its bounds: until the scene or the key's
  // settings change, or a drag or a velocity starts, the next LateUpdate would find nothing to do.
  std::optional<RestKey> restKey;
};
