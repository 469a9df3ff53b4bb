// ScrollRectEx: votes, the edge stop and centring an item.
#include "toolkit/controls/ScrollRectEx.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "toolkit/common/ExtensionMethods.h"

// Each frame the base view scrolls first, then a glide is stopped at the edges and a frame rate
// vote is cast while the view is held or moving. IsScrolling compares against lastNormPos, so
// Update stores that last. A jump requested while inactive waits in jumpToThisItemWhenEnabled for
// OnEnable.
void ScrollRectEx::Awake() {
  ScrollRect::Awake();
  if (!FPSController) Mydebug::LogWarning(LogContext(*this), "ScrollRectEx.FPSController = null");
}

void ScrollRectEx::OnEnable() {
  ScrollRect::OnEnable();
  if (jumpToThisItemWhenEnabled) {
    RectTransform* item = jumpToThisItemWhenEnabled;
    // Cleared before the jump, because JumpToItem may store the item again if the object is still
    // inactive.
    jumpToThisItemWhenEnabled = nullptr;
    JumpToItem(item);
  } else if (ResetZeroPositionOnEnabled && content) {
    content->SetAnchoredPosition({0, 0});
  }
  SetVelocity({});
  // Taken after the jump or reset, so that this move does not count as scrolling.
  lastNormPos = normalizedPosition();
  mouseDownWasOnMe = false;
  Canvas::ForceUpdateCanvases();
}

bool ScrollRectEx::IsScrolling() const {
  const Vector2 v = velocity();
  if (std::fabs(v.x) >= 0.01f || std::fabs(v.y) >= 0.01f) return true;
  const Vector2 p = normalizedPosition();
  return std::fabs(p.x - lastNormPos.x) >= 0.0001f || std::fabs(p.y - lastNormPos.y) >= 0.0001f;
}

float ScrollRectEx::GetNormalizedPosition(float x1, float x2, float x) {
  if (x < x1) return 0;
  if (x > x2) return 1;
  // For x1 = 100, x2 = 300 and x = 150 the result is 0.25. The lower limit on the divisor avoids 0
  // / 0 when all three are equal.
  return (x - x1) / std::max(x2 - x1, 0.0001f);
}

void ScrollRectEx::StopVelocityAtEdgesHack() {
  if (movementType != MovementType::Clamped || !inertia) return;
  Vector2 v = velocity();
  const float y = verticalNormalizedPosition();
  // Position 0 is the bottom, where a positive velocity pushes the content further past its end;
  // position 1 mirrors this.
  if (v.y > 0.5f && y < 0.001f) {
    SetVerticalNormalizedPosition(0);
    v.y = 0;
  } else if (v.y < -0.5f && y > 0.999f) {
    SetVerticalNormalizedPosition(1);
    v.y = 0;
  }
  const float x = horizontalNormalizedPosition();
  if (v.x > 0.5f && x < 0.001f) {
    SetHorizontalNormalizedPosition(0);
    v.x = 0;
  } else if (v.x < -0.5f && x > 0.999f) {
    SetHorizontalNormalizedPosition(1);
    v.x = 0;
  }
  SetVelocity(v);
}

void ScrollRectEx::Update() {
  ScrollRect::Update();
  if (FPSController) {
    StopVelocityAtEdgesHack();
    // Decided only at the press, so a drag that leaves the rectangle still counts as held.
    if (Input::GetMouseButtonDown(0))
      mouseDownWasOnMe = ExtensionMethods::ToWorldRect(*transform()).Contains(Input::mousePosition());
    const bool held = Input::GetMouseButton(0);
    if (held) lastTimeMouseWasDown = Time::time();
    if (Time::time() < lastTimeMouseWasDown + DisableHighFPSVoteWhenNoMouseButtonDownForXSec &&
        ((mouseDownWasOnMe && held) || IsScrolling()))
      FPSController->AddFPSVote(this, FPSVote::Max, 0.1f);
  }
  lastNormPos = normalizedPosition();
}

void ScrollRectEx::JumpToItem(RectTransform* item) {
  if (!item) return;
  if (!gameObject()->activeInHierarchy()) {
    jumpToThisItemWhenEnabled = item;
    return;
  }
  if (!content) return;
  // Brings layouts up to date before the rectangles are read.
  Canvas::ForceUpdateCanvases();
  const Rect V = transform()->rect();
  const Vector2 p = content->InverseTransformPoint(item->position()).xy();
  const Rect C = content->rect();
  if (std::fabs(C.width) < 0.0012f || std::fabs(C.height) < 0.0012f) return;
  SetHorizontalNormalizedPosition(GetNormalizedPosition(V.width / 2, C.width - V.width / 2, p.x));
  // Local y falls from the top while normalized 1 is the top, hence the two reversals. With a view
  // 200 high, content 1000 high and p.y = -300: 1 - (300 - 100) / 800 = 0.75. The sum expects the
  // content's origin at its upper-left corner.
  SetVerticalNormalizedPosition(1 - GetNormalizedPosition(V.height / 2, C.height - V.height / 2, -p.y));
}
