// Autoscroller: glides the board's scroll view by itself, so that a token the computer placed ends up
// a little inside the view's edge, or so that the middle of a winning line comes to the view's centre.
// The glide is a critically damped spring on the normalised scroll position; a press on the board stops
// it, while its velocity stays and shapes the next glide's start.
#pragma once

#include <array>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "toolkit/common/CommonBehaviour.h"

class FPSController;
class RectTransform;
class ScrollRect;

enum class ScrollingStopCondition : int32_t { ViewPortCenter = 0, WithinViewPortEdge = 1 };

class Autoscroller : public CommonBehaviour {
 public:
  Ref<RectTransform> Content;
  Ref<RectTransform> ViewPort;
  Ref<::ScrollRect> ScrollRect;
  Ref<::FPSController> FPSController;  // may be empty
  // The glide ends closer than this to its target (normalised units).
  float ArriveDistance = 0.02f;
  float MaxSpeed = 0.1f;          // normalised units per second
  float ReachMaxSpeedSec = 1.5f;  // smooth time
  ScrollingStopCondition StopCondition = ScrollingStopCondition::ViewPortCenter;
  // Content units from the view's edge for WithinViewPortEdge.
  float ViewPortEdgeDistance = 40;
  // For ViewPortCenter: where the target comes to rest from the view's centre, in content units (the
  // winning line rests in the part of the view the banners leave free).
  Vector2 CenterOffset{0, 0};

  void StartAutoScrollingTo(GameObject* target, ScrollingStopCondition stopCondition);
  // Puts the view at the target's position at once.
  void JumpTo(GameObject* target);
  void Stop() { automaticScrolling = false; }
  bool IsScrolling() const { return automaticScrolling; }
  Vector2 TargetNormalizedPosition() const { return automaticScrollingToNormalizedPos; }
  // Keeps arriveDistance2 equal to ArriveDistance squared (as at creation).
  void SetArriveDistance(float value);

  Vector2 GetAutomaticScrollNormalizedPos(GameObject* target);
  // The scroll position that centres the view on a content point (from its lower-left corner).
  Vector2 GetNormalizedPosition(Vector2 localPos);
  Vector2 GetContentVisibleRegionLocalSizeThroughViewPort();

  void Awake() override;
  void Update() override { AutomaticScrollingTable(); }
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  void AutomaticScrollingTable();

  float arriveDistance2 = ArriveDistance * ArriveDistance;
  bool automaticScrolling = false;
  Vector2 automaticScrollingToNormalizedPos;
  Vector2 currentVelocity;
  std::array<Vector3, 4> temp{};
};
