// Selectable: the base of the interactive controls. It has the interactable flag (also switched off
// by a canvas group above), follows the pointer (inside, pressed) and shows its state by tinting its
// target graphic (colour-tint transition: normal, highlighted, pressed, disabled, fading over
// fadeDuration). The transition owns the target graphic's colour. The Return key submits the selected
// control.
#pragma once

#include "platform/controls/ColorBlock.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IInteractable {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactableFlag; }
  void SetInteractable(bool value);
  // Interactable and not switched off by a canvas group above.
  bool IsInteractable() const override;
  bool IsActive() const { return isActiveAndEnabled(); }
  SelectionState currentSelectionState() const { return state; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  // Keyboard confirm on the selected control.
  virtual void OnSubmit() {}

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitReferences(ReferenceVisitor& v) override {
    Component::VisitReferences(v);
    v(targetGraphic);
  }

 protected:
  bool isPointerDown = false;
  bool isPointerInside = false;
  // A press that moved beyond the drag threshold is a drag (no click), also where no drag handler
  // took it.
  static bool PressMovedIntoDrag(const PointerEventData& e);
  // Re-evaluates the state and starts the transition when it changed.
  void EvaluateAndTransition(bool instant);

 private:
  SelectionState ComputeState() const;
  void StartTransition(SelectionState s, bool instant);
  Color TintFor(SelectionState s) const;

  bool interactableFlag = true;
  SelectionState state = SelectionState::Normal;
  Color fadeFrom, fadeTo;
  float fadeElapsed = 0;
  bool fading = false;
  unsigned long long evaluatedVersion = ~0ull;  // SceneVersion at the last evaluation in Update
};
