// Slider: value rules, visuals and pointer handling.
#include "platform/controls/Slider.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

namespace {
// Keeps a number within a range and shows it through the anchors of a fill and a handle. A pointer
// position is measured in ClickRect, turned into a fraction from 0 to 1 and passed by way of
// SetNormalizedValue and SetValue to Set, which clamps, stores, redraws and notifies.
// ScreenPointForValue runs the same mapping backwards, from a value to a screen point.
Vector2 LocalPoint(const RectTransform* t, Vector2 screen) { return t->InverseTransformPoint({screen.x, screen.y, 0}).xy(); }
bool Inside(const RectTransform* t, Vector2 screen) {
  const Rect r = t->rect();
  const Vector2 p = LocalPoint(t, screen);
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}
}  // namespace

void Slider::SetDirection(Direction d) {
  dir = d;
  UpdateVisuals();
}
void Slider::SetMinValue(float v) {
  minimum = v;
  Set(current, true);
  // Set returns early when the value itself is unchanged, yet its fraction may have moved: 5 is
  // halfway in 0..10 but a quarter of the way in 0..20.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maximum = v;
  Set(current, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  whole = v;
  Set(current, true);
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  v = Mathf::Clamp(v, minimum, maximum);
  if (whole) v = std::round(v);
  return v;
}

float Slider::value() const { return whole ? std::round(current) : current; }

float Slider::normalizedValue() const {
  // An empty range has no meaningful fraction, so it counts as the start.
  if (Mathf::Approximately(minimum, maximum)) return 0;
  return Mathf::InverseLerp(minimum, maximum, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minimum, maximum, v)); }

void Slider::Set(float v, bool sendCallback) {
  const float next = ClampValue(v);
  // An unchanged value raises no event. As current is stored before the callback, a listener that
  // sets the same value again stops here.
  if (current == next) return;
  current = next;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(next);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value into range without notifying, since enabling is not a user's change.
  Set(current, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (fillRect) {
    // Both anchors are read first, so the coordinates across the sliding axis survive the write.
    Vector2 amin = fillRect->anchorMin(), amax = fillRect->anchorMax();
    // At n = 0.3 a reversed fill spans 0.7..1 and a normal one 0..0.3.
    if (reverseValue()) {
      (a == 0 ? amin.x : amin.y) = 1 - n;
      (a == 0 ? amax.x : amax.y) = 1;
    } else {
      (a == 0 ? amin.x : amin.y) = 0;
      (a == 0 ? amax.x : amax.y) = n;
    }
    fillRect->SetAnchors(amin, amax);
  }
  if (handleRect) {
    Vector2 amin = handleRect->anchorMin(), amax = handleRect->anchorMax();
    const float p = reverseValue() ? 1 - n : n;
    (a == 0 ? amin.x : amin.y) = p;
    (a == 0 ? amax.x : amax.y) = p;
    handleRect->SetAnchors(amin, amax);
  }
}

RectTransform* Slider::ClickRect() const {
  if (handleRect && handleRect->parent()) return handleRect->parent();
  if (fillRect && fillRect->parent()) return fillRect->parent();
  return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* clickRect = ClickRect();
  if (!clickRect) return;
  const Rect r = clickRect->rect();
  // On a track 200 wide starting at x = -100, a pointer at 50 lies 150 in, which gives 0.75. A
  // grip offset of 10 makes that 140, or 0.7.
  const Vector2 local = LocalPoint(clickRect, e.position) - r.position() - offset;
  const float size = axis() == 0 ? r.width : r.height;
  if (size <= 0) return;
  const float v = Mathf::Clamp01((axis() == 0 ? local.x : local.y) / size);
  SetNormalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (e.button != 0 || !IsActive() || !IsInteractable()) return;
  Selectable::OnPointerDown(e);
  offset = {};
  // A press on the handle changes no value by itself; it only records the grip for later drags. A
  // press elsewhere moves the value at once, with a zero offset.
  if (handleRect && Inside(handleRect, e.position)) {
    const Vector2 local = LocalPoint(handleRect, e.position);
    offset = local - handleRect->rect().center();  // keep the grip: the handle does not jump
    offset = {axis() == 0 ? offset.x : 0, axis() == 0 ? 0 : offset.y};
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button != 0 || !IsActive() || !IsInteractable()) return;
  UpdateDrag(e);
}

Vector2 Slider::ScreenPointForValue(float v) const {
  RectTransform* clickRect = ClickRect();
  if (!clickRect) return transform()->position().xy();
  const Rect r = clickRect->rect();
  // The value is clamped first, so 12 in a range of 0..10 maps to the far end: n is 1, or 0 when
  // the direction is reversed.
  float n = Mathf::Approximately(minimum, maximum) ? 0 : Mathf::InverseLerp(minimum, maximum, ClampValue(v));
  if (reverseValue()) n = 1 - n;
  const Vector2 c = r.center();
  const Vector2 local = axis() == 0 ? Vector2{r.xMin() + r.width * n, c.y} : Vector2{c.x, r.yMin() + r.height * n};
  return clickRect->TransformPoint({local.x, local.y, 0}).xy();
}
