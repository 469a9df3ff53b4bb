// FPSVoter: votes for its drawing rate for as long as its object is active.
#pragma once

#include "toolkit/fps/FPSController.h"

class FPSVoter : public CommonBehaviour {
 public:
  Ref<::FPSController> FPSController;
  FPSVote FpsVote = FPSVote::Max;

  void Awake() override { EnsureNotNull(FPSController); }
  void OnEnable() override {
    if (FPSController) FPSController->AddFPSVote(this, FpsVote, ::FPSController::LONG_TIME_SEC);
  }
  void OnDisable() override {
    if (FPSController) FPSController->RemoveVotesOf(this);
  }
  void VisitReferences(ReferenceVisitor& v) override {
    CommonBehaviour::VisitReferences(v);
    v(FPSController);
  }
};
