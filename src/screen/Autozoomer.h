// Autozoomer: zooms the board smoothly to a target scale (out, to fit all tokens after a human's move).
// The game screen disables it after the player zoomed in by hand, which pauses a running glide.
#pragma once

#include "platform/scene/Ref.h"
#include "toolkit/common/CommonBehaviour.h"

class FPSController;
class RectTransform;

class Autozoomer : public CommonBehaviour {
 public:
  Ref<RectTransform> Content;
  Ref<::FPSController> FPSController;  // may be empty
  float ArriveDistance = 0.02f;
  float MaxSpeed = 3;  // scale units per second
  float ReachMaxSpeedSec = 1;

  void StartZoomingTo(float TargetZoom);
  void Stop() { automaticZooming = false; }
  bool IsZooming() const { return automaticZooming; }
  float TargetZoom() const { return targetZoom; }

  void Awake() override { EnsureNotNull(Content); }
  void Update() override { AutomaticZooomingTable(); }
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  void AutomaticZooomingTable();

  bool automaticZooming = false;
  float targetZoom = 1;
  float currentVelocity = 0;
};
