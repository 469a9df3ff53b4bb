// ScrollRect: bounds of the content in the viewport's space, dragging with rubber-band overstretch,
// the glide (inertia, elastic return, clamping) in LateUpdate, wheel scrolling and normalised positions.
#include "platform/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

namespace {
// Moves a content rectangle behind a view in response to drags, wheel steps, requested positions
// and a per-frame glide. Drag, wheel and glide plan an anchored position, correct it with
// CalculateOffset as the movement type requires, and write it through SetContentAnchoredPosition;
// normalised positions write the local position directly. They all work from viewBounds and
// contentBounds, so UpdateBounds has to run before either is read. LateUpdate also raises
// onValueChanged, and returns early while restKey shows that nothing has changed.
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 LocalCursor(const RectTransform* t, Vector2 screen) { return t->InverseTransformPoint({screen.x, screen.y, 0}).xy(); }
}  // namespace

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
  if (!content) return {};
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  // One inverse for the four corners (the scroll views ask for this every frame).
  const Matrix2D toView = viewRect()->worldToLocalMatrix();
  // Starts inside out, so the first corner sets both ends. All four corners are needed because
  // content rotated against the view has its extremes at any of them.
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (const Vector3& c : corners) {
    const Vector2 p = toView.MultiplyPoint3(c).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

void ScrollRect::UpdateBounds() { ComputeBounds(viewBounds, contentBounds); }

void ScrollRect::ComputeBounds(Bounds& view, Bounds& inner) const {
  const BoundsKey key = CurrentBoundsKey();
  // The mutable cache lets const queries share one computation. A new scene version, content or
  // view makes the key differ and forces a fresh one.
  if (!(key == computedKey)) {
    ComputeBoundsFromScene(computedView, computedInner);
    computedKey = key;
  }
  view = computedView;
  inner = computedInner;
}

void ScrollRect::ComputeBoundsFromScene(Bounds& view, Bounds& inner) const {
  const Rect r = viewRect()->rect();
  view = {r.min(), r.max()};
  inner = ContentBoundsInView();
  if (!content) return;
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = inner.size();
  Vector2 centre = (inner.min + inner.max) * 0.5f;
  // For example, a view of 0..100 and content of 0..60 with pivot 0 leave an excess of 40: the
  // centre moves from 30 to 50 and the size becomes 100, so the left edge stays at 0. With pivot 1
  // the right edge would stay instead.
  const Vector2 excess = view.size() - size;
  const Vector2 pivot = content->pivot();
  if (excess.x > 0) {
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = view.size().x;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = view.size().y;
  }
  inner = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that closes a gap between content and view after a move by delta, or zero
// if there is none. With a view of 0..100 and content of -50..150, a delta of 60 puts the content
// at 10..210, so minOffset is -10 and that is the result. Differences up to 0.001 are ignored as
// rounding noise, and a locked axis stays zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 min = contentBounds.min + delta, max = contentBounds.max + delta;
  if (horizontal) {
    const float maxOffset = viewBounds.max.x - max.x, minOffset = viewBounds.min.x - min.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    const float maxOffset = viewBounds.max.y - max.y, minOffset = viewBounds.min.y - min.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Damps a pull past the edge: the result keeps the sign of the pull and approaches viewSize
// without reaching it. A pull of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 now = content->anchoredPosition();
  // A locked axis keeps its current coordinate, whatever the caller planned for it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  // Bounds as of now: callers may ask right after moving the content.
  Bounds view, inner;
  ComputeBounds(view, inner);
  const float contentSize = Get(inner.size(), axis), viewSize = Get(view.size(), axis);
  // With nothing hidden the division below would have a zero or negative divisor, so the answer is
  // just one end or the other.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    return Get(view.min, axis) > Get(inner.min, axis) ? 1.0f : 0.0f;
  // A view of 0..100 over content of -50..150 gives (0 + 50) / (200 - 100) = 0.5.
  return (Get(view.min, axis) - Get(inner.min, axis)) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return content ? NormalizedOnAxis(0) : 0; }
float ScrollRect::verticalNormalizedPosition() const { return content ? NormalizedOnAxis(1) : 0; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPositionOnAxis(v.x, 0);
  SetNormalizedPositionOnAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  if (!content) return;
  UpdateBounds();
  // With a view of 0..100, content of -50..150 and a value of 0.25, hidden is 100 and wantedMin is
  // -25, so the content moves by +25. The value is not clamped here.
  const float hidden = Get(contentBounds.size(), axis) - Get(viewBounds.size(), axis);
  const float wantedMin = Get(viewBounds.min, axis) - value * hidden;
  Vector3 local = content->localPosition();
  const float next = (axis == 0 ? local.x : local.y) + wantedMin - Get(contentBounds.min, axis);
  if (std::fabs((axis == 0 ? local.x : local.y) - next) > 0.01f) {
    (axis == 0 ? local.x : local.y) = next;
    content->SetLocalPosition(local);
    // Stops the glide on this axis, which would otherwise carry the content away from the
    // requested position.
    At(velocityValue, axis) = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != 0) return;
  // A press alone halts a running glide, before any drag has begun.
  velocityValue = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // OnDrag measures from these two start values rather than adding up steps, so corrections made
  // in one event don't build up in the next.
  pointerStartLocalCursor = LocalCursor(viewRect(), e.position);
  contentStartPosition = content->anchoredPosition();
  dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != 0) return;
  dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging || e.button != 0 || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  const Vector2 pointerDelta = LocalCursor(viewRect(), e.position) - pointerStartLocalCursor;
  Vector2 position = contentStartPosition + pointerDelta;
  // contentBounds describe the content where it is now, so the planned position has to be passed
  // as a difference from the current one.
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The full correction is already in position; this gives back the damped part. Pulled 100 past
    // the edge of a 100 wide view, offset.x is -100 and the content ends up about 35.5 past it.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y *= -1;  // wheel up shows what is above
  if (vertical && !horizontal) {
    // A view that scrolls one way follows the stronger wheel axis, so a vertical wheel also drives
    // a horizontal list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may overshoot here; LateUpdate pulls it back, with three times the smoothing
  // time while scrolling is set.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  scrolling = true;
}

void ScrollRect::OnEnable() {
  restKey.reset();
  UpdateBounds();
  // These snapshots keep the first LateUpdate from reporting the starting position as a change.
  prevViewBounds = viewBounds;
  prevContentBounds = contentBounds;
  if (content) prevPosition = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
  restKey.reset();
  dragging = false;
  scrolling = false;
  velocityValue = {};
}

bool ScrollRect::RestsAsBefore() const {
  return restKey && !dragging && velocityValue == Vector2{} && *restKey == CurrentRestKey();
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  if (RestsAsBefore()) {
    // A wheel event that moved nothing still set this flag, so it is cleared on the early return
    // too.
    scrolling = false;
    return;
  }
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (!dragging && (offset != Vector2{} || velocityValue != Vector2{}) && dt > 0) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocityValue, axis);
      if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
        float speed = v;
        const float smoothTime = scrolling ? elasticity * 3 : elasticity;
        const float now = Get(content->anchoredPosition(), axis);
        // The spring aims at the current position plus the offset, which is the nearest place
        // without a gap. Speeds below 1 become 0, so that the content can come to rest.
        At(position, axis) = Mathf::SmoothDamp(now, now + Get(offset, axis), speed, smoothTime,
                                               std::numeric_limits<float>::infinity(), dt);
        v = std::fabs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // The power makes the decay independent of the frame rate: at a rate of 0.135 a velocity
        // of 1000 is about 135 after one second, however many frames that took.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging && inertia && dt > 0) {
    // Has to run before prevPosition is updated below, or the measured velocity would be zero. The
    // blend weight is dt * 10, so a frame of 0.02 s takes over 20 percent of the new measurement,
    // and the release starts from a smoothed speed.
    const Vector2 measured = (content->anchoredPosition() - prevPosition) / dt;
    velocityValue = Vector2::Lerp(velocityValue, measured, std::min(dt * 10, 1.0f));
  }
  if (!(viewBounds == prevViewBounds) || !(contentBounds == prevContentBounds) ||
      content->anchoredPosition() != prevPosition) {
    // Stored before the listeners run, so content moved by a listener differs from the snapshot
    // and is reported in the next frame.
    prevViewBounds = viewBounds;
    prevContentBounds = contentBounds;
    prevPosition = content->anchoredPosition();
    onValueChanged.Invoke(normalizedPosition());
  }
  scrolling = false;
  // Read last: the move and the listeners above may have changed the scene.
  UpdateBounds();
  // Comparing with the snapshots again catches changes made by listeners: no key is kept then, and
  // the next LateUpdate does its full work.
  const bool still = !dragging && velocityValue == Vector2{} && CalculateOffset({}) == Vector2{} &&
                     viewBounds == prevViewBounds && contentBounds == prevContentBounds &&
                     content->anchoredPosition() == prevPosition;
  if (still)
    restKey = CurrentRestKey();
  else
    restKey.reset();
}
