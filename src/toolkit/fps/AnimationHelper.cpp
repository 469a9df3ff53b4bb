// AnimationHelper: playing the default clip and the votes around it.
#include "toolkit/fps/AnimationHelper.h"

#include "platform/anim/Animation.h"
#include "platform/scene/GameObject.h"

// Holds a long half-rate vote while enabled and adds a full-rate one when a clip starts; in the
// controller's votes mode the full-rate vote wins until it expires, then half rate applies again.
void AnimationHelper::OnEnable() {
  if (FPSController) FPSController->AddFPSVote(this, FPSVote::Half, IDLE_VOTE_SEC);
}

void AnimationHelper::OnDisable() {
  if (FPSController) FPSController->RemoveVotesOf(this);
}

void AnimationHelper::StartAnimation() {
  auto* animation = GetComponent<Animation>();
  if (!animation) return;
  animation->Play();
  if (FPSController && animation->clip()) FPSController->AddFPSVote(this, FPSVote::Max, animation->clip()->length());
}

void AnimationHelper::StopAnimation() {
  if (auto* animation = GetComponent<Animation>()) animation->Stop();
  if (!FPSController) return;
  // This drops both kinds of vote, so the half-rate one has to be cast again.
  FPSController->RemoveVotesOf(this);
  FPSController->AddFPSVote(this, FPSVote::Half, IDLE_VOTE_SEC);
}
