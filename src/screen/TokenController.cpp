// TokenController: the token's look and its highlight.
#include "screen/TokenController.h"

#include "platform/anim/Animation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "toolkit/effects/SizeEffect.h"
#include "toolkit/fps/FPSController.h"
#include "toolkit/graphics/Outline8.h"

// Null without a game object, without a child, or when the first child has no Image, so each
// caller tests the result.
Image* TokenController::ChildImage() const {
  GameObject* go = gameObject();
  return go && go->childCount() > 0 ? go->GetChild(0)->GetComponent<Image>() : nullptr;
}

void TokenController::Awake() { EnsureNotNull(FPSController); }

void TokenController::SetHighlighted(bool value) {
  highlighted = value;
  if (auto* outline = GetComponent<Outline8>()) outline->SetEnabled(value);
  if (auto* backing = GetComponent<Image>()) backing->SetEnabled(value);
  // Tokens that do not animate get the outline and backing only; their pulse, scale and frame rate
  // votes stay untouched.
  if (!AnimateHighlighted) return;
  Animation* pulse = GetComponent<Animation>();
  if (value) {
    if (pulse) pulse->Stop();
    // Without a pulse or a clip the length is 0, and the vote below is cast with no duration.
    const float length = pulse && pulse->clip() ? pulse->clip()->length() : 0;
    if (FPSController) FPSController->AddFPSVote(this, FPSVote::Max, length);
    if (pulse) {
      pulse->SetEnabled(true);
      pulse->Play();
    }
  } else {
    // Takes back the votes cast under this token. The placing drop votes under its own effect, so
    // ending a highlight does not withdraw that one.
    if (FPSController) FPSController->RemoveVotesOf(this);
    if (pulse) {
      pulse->Stop();
      pulse->SetEnabled(false);
    }
    // The pulse can be cut off at any point of its clip, so the scale is put back to normal by
    // hand.
    transform()->SetLocalScale({1, 1, 1});
  }
}

void TokenController::PlayPlacing() {
  Image* child = ChildImage();
  auto* drop = child ? child->GetComponent<SizeEffect>() : nullptr;
  if (!drop) return;
  drop->TurnOn();
  // The effect's first update comes next frame: the token must not show at full size before it.
  if (drop->func()) drop->SetProperty(drop->func()->Get(0));
  if (FPSController) FPSController->AddFPSVote(drop, FPSVote::Max, drop->DurationSec);
}

::Color TokenController::GetColor() const {
  Image* child = ChildImage();
  return child ? child->color() : ::Color::white();
}

// Tints the token's picture only; the backing image keeps its own colour.
void TokenController::SetColor(::Color value) {
  if (Image* child = ChildImage()) child->SetColor(value);
}

::Sprite* TokenController::GetSprite() const {
  Image* child = ChildImage();
  return child ? child->sprite() : nullptr;
}

void TokenController::SetSprite(::Sprite* value) {
  if (auto* backing = GetComponent<Image>()) backing->SetSprite(value);
  if (Image* child = ChildImage()) child->SetSprite(value);
}

::Color TokenController::HighlightColor() const {
  auto* outline = GetComponent<Outline8>();
  return outline ? outline->effectColor() : ::Color::white();
}

// Without an Outline8 the colour is dropped, and HighlightColor goes on answering white.
void TokenController::SetHighlightColor(::Color value) {
  if (auto* outline = GetComponent<Outline8>()) outline->SetEffectColor(value);
}
