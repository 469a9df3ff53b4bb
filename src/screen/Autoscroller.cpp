// Autoscroller: glide targets and the per-frame glide step.
#include "screen/Autoscroller.h"

#include <stdexcept>

#include "platform/app/Screen.h"
#include "platform/controls/ScrollRect.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "screen/CameraFollowMath.h"
#include "toolkit/common/ExtensionMethods.h"
#include "toolkit/fps/FPSController.h"

namespace {
// Converts a target object into a normalised scroll position and brings the scroll view there,
// either at once or by one spring step per frame. The target is measured in Content's local space,
// adjusted by the stop condition and then normalised against the visible size. That happens once,
// when the movement is requested, so a later change of zoom or layout does not alter a running
// glide. The velocity carries over from one glide to the next.
constexpr float GLIDE_VOTE_SEC = 0.1f;
}

void Autoscroller::Awake() {
  EnsureNotNull(ScrollRect, ViewPort, Content);
  // ArriveDistance is a public field that may have been set since construction, so the square is
  // taken again here: 0.02 becomes 0.0004. Later changes must go through SetArriveDistance or the
  // square goes stale.
  arriveDistance2 = ArriveDistance * ArriveDistance;
}

void Autoscroller::SetArriveDistance(float value) {
  ArriveDistance = value;
  arriveDistance2 = value * value;
}

void Autoscroller::StartAutoScrollingTo(GameObject* target, ScrollingStopCondition stopCondition) {
  // Must be stored first, because the target calculation on the next line reads it.
  StopCondition = stopCondition;
  automaticScrollingToNormalizedPos = GetAutomaticScrollNormalizedPos(target);
  automaticScrolling = true;
}

// Uses whichever stop condition was set last. A running glide is ended so that the next Update
// does not pull the view away again.
void Autoscroller::JumpTo(GameObject* target) {
  automaticScrollingToNormalizedPos = GetAutomaticScrollNormalizedPos(target);
  automaticScrolling = false;
  ScrollRect->SetNormalizedPosition(automaticScrollingToNormalizedPos);
}

Vector2 Autoscroller::GetAutomaticScrollNormalizedPos(GameObject* target) {
  const Vector3 world = target->transform()->position();
  Vector2 p = ExtensionMethods::GetLocalPositionAtScreenPos(*Content, {world.x, world.y});
  switch (StopCondition) {
    case ScrollingStopCondition::ViewPortCenter:
      // The view is centred on a point shifted the opposite way: an offset of (0, 100) centres it
      // 100 units below the target, which then rests 100 above the centre.
      p = p - CenterOffset;
      break;
    case ScrollingStopCondition::WithinViewPortEdge: {
      // The middle of the screen serves as the view's present centre, converted into content units
      // like the target.
      const Vector2 screenCentre{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
      const Vector2 c = ExtensionMethods::GetLocalPositionAtScreenPos(*Content, screenCentre);
      p = CameraFollowMath::WithinEdgeTarget(p, c, GetContentVisibleRegionLocalSizeThroughViewPort(),
                                             ViewPortEdgeDistance);
      break;
    }
    default:
      throw std::runtime_error("Unexpected case");
  }
  return GetNormalizedPosition(p);
}

Vector2 Autoscroller::GetNormalizedPosition(Vector2 localPos) {
  return CameraFollowMath::NormalizedPosition(localPos, Content->rect().size(),
                                              GetContentVisibleRegionLocalSizeThroughViewPort());
}

Vector2 Autoscroller::GetContentVisibleRegionLocalSizeThroughViewPort() {
  // Corners 0 and 2 are the lower-left and upper-right ones. Dividing by the content's scale gives
  // content units: a 1000 wide view at scale 2 shows 500.
  ViewPort->GetLocalCorners(temp.data());
  const Vector3 scale = Content->localScale();
  return CameraFollowMath::VisibleRegionSize(temp[0], temp[2], {scale.x, scale.y});
}

void Autoscroller::AutomaticScrollingTable() {
  if (!automaticScrolling || !ScrollRect) return;
  bool arrived = false;
  const Vector2 next =
      CameraFollowMath::ScrollStep(ScrollRect->normalizedPosition(), automaticScrollingToNormalizedPos, currentVelocity,
                                   ReachMaxSpeedSec, MaxSpeed, Time::deltaTime(), arriveDistance2, arrived);
  ScrollRect->SetNormalizedPosition(next);
  if (FPSController) FPSController->AddFPSVote(this, FPSVote::Max, GLIDE_VOTE_SEC);
  // Arrival is judged by the position before this step, and the step is still applied. The view is
  // not snapped to the exact target.
  if (arrived) automaticScrolling = false;
}

void Autoscroller::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(Content);
  v(ViewPort);
  v(ScrollRect);
  v(FPSController);
}
