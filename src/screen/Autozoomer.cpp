// Autozoomer: the per-frame zoom glide.
#include "screen/Autozoomer.h"

#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "screen/CameraFollowMath.h"
#include "toolkit/fps/FPSController.h"

namespace {
// Moves the content's scale towards a target by one damped step per frame and votes for the
// highest frame rate meanwhile. StartZoomingTo sets the goal, and Update works until the step
// reports arrival.
constexpr float GLIDE_VOTE_SEC = 0.1f;
}

void Autozoomer::StartZoomingTo(float TargetZoom) {
  targetZoom = TargetZoom;
  // Each zoom starts from rest, unlike the scroller, which keeps its velocity.
  currentVelocity = 0;
  automaticZooming = true;
}

void Autozoomer::AutomaticZooomingTable() {
  if (!automaticZooming || !Content) return;
  const Vector3 s = Content->localScale();
  bool arrived = false;
  // The spring needs one number, so the two axis scales are averaged and then written back equal.
  const float z = CameraFollowMath::ZoomStep((s.x + s.y) / 2, targetZoom, currentVelocity, ReachMaxSpeedSec, MaxSpeed,
                                             Time::deltaTime(), ArriveDistance, arrived);
  Content->SetLocalScale({z, z, 0});
  if (FPSController) FPSController->AddFPSVote(this, FPSVote::Max, GLIDE_VOTE_SEC);
  if (arrived) automaticZooming = false;
}

void Autozoomer::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(Content);
  v(FPSController);
}
