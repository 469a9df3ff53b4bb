// Selectable: pointer state, interactability and the colour tint.
#include "platform/controls/Selectable.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneVersion.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

// Reduces the interactable flag, the canvas groups and the pointer flags to one of four states and
// tints the target graphic to match. Pointer events and SetInteractable go through
// EvaluateAndTransition, which starts a transition when ComputeState differs from the stored
// state. Update advances the fade and evaluates again whenever the scene version has moved.
// Enabling and disabling apply their colour at once, without a fade.
void Selectable::SetInteractable(bool value) {
  if (interactableFlag == value) return;
  interactableFlag = value;
  // Drops the press, so the control does not come back as pressed when it is switched on again.
  // The inside flag stays, so it can come back highlighted.
  if (!value) isPointerDown = false;
  EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
  return interactableFlag && (!gameObject() || CanvasGroup::AllowsInteraction(gameObject()));
}

Selectable::SelectionState Selectable::ComputeState() const {
  // The order is the priority: disabled beats pressed, and pressed beats highlighted. A held press
  // therefore stays pressed even after the pointer leaves.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown) return SelectionState::Pressed;
  if (isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState s) const {
  Color c = colors.normalColor;
  switch (s) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  // The multiplier scales alpha as well, so 0.5 also halves the opacity.
  const float m = colors.colorMultiplier;
  return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::StartTransition(SelectionState s, bool instant) {
  // Recorded before the early return, so the state is right even without a tint or a graphic.
  state = s;
  if (transition != Transition::ColorTint || !targetGraphic) return;
  fadeTo = TintFor(s);
  // A duration of zero or less must not start a fade, because Update divides by it.
  if (instant || colors.fadeDuration <= 0) {
    fading = false;
    targetGraphic->SetColor(fadeTo);
    return;
  }
  // Starting from the colour on show lets a transition that interrupts another one continue
  // without a jump.
  fadeFrom = targetGraphic->color();
  fadeElapsed = 0;
  fading = true;
}

void Selectable::EvaluateAndTransition(bool instant) {
  const SelectionState s = ComputeState();
  if (s != state || instant) StartTransition(s, instant);
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
  isPointerDown = isPointerInside = false;
  // Sets Normal directly instead of evaluating, which could give Disabled. OnEnable evaluates
  // afresh.
  StartTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  // A canvas group above may have changed: groups, the hierarchy and enabled flags change only in
  // ways SceneVersion counts (the pointer's own changes evaluate at once).
  if (SceneVersion::value() != evaluatedVersion) {
    // Stored before evaluating, so a scene change made during the evaluation is noticed in the
    // next frame.
    evaluatedVersion = SceneVersion::value();
    EvaluateAndTransition(false);
  }
  if (fading && targetGraphic) {
    fadeElapsed += Time::unscaledDeltaTime();
    const float f = fadeElapsed / colors.fadeDuration;
    targetGraphic->SetColor(Color::Lerp(fadeFrom, fadeTo, f));
    fading = f < 1;
  }
  if (Input::GetKeyDown(KeyCode::Return) && IsInteractable()) {
    EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() == gameObject()) OnSubmit();
  }
}

bool Selectable::PressMovedIntoDrag(const PointerEventData& e) {
  EventSystem* events = EventSystem::current();
  const float t = events ? static_cast<float>(events->pixelDragThreshold()) : 10.0f;
  // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100
  // and counts as a drag.
  return e.dragging || (e.useDragThreshold && (e.position - e.pressPosition).sqrMagnitude() >= t * t);
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != 0) return;
  if (IsInteractable()) {
    // Only an interactable control takes the selection, which decides where the Return key goes in
    // Update.
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
    isPointerDown = true;
  }
  EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != 0) return;
  isPointerDown = false;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside = false;
  EvaluateAndTransition(false);
}
