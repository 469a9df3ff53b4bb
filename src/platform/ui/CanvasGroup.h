// CanvasGroup: opacity and interaction for a whole subtree. Group alphas multiply down the tree;
// blocksRaycasts = false removes the subtree from the hit test; interactable = false makes controls
// below non-interactable. ignoreParentGroups stops the walk upwards at this group.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneVersion.h"

class GameObject;

class CanvasGroup : public Component {
 public:
  CanvasGroup() { kinds = KIND_CANVAS_GROUP; }
  float alpha() const { return alphaValue; }
  void SetAlpha(float a) { SceneVersion::Assign(alphaValue, a < 0 ? 0.0f : (a > 1 ? 1.0f : a)); }
  bool interactable() const { return interactableValue; }
  void SetInteractable(bool v) { SceneVersion::Assign(interactableValue, v); }
  bool blocksRaycasts() const { return blocks; }
  void SetBlocksRaycasts(bool v) { SceneVersion::Assign(blocks, v); }
  bool ignoreParentGroups() const { return ignoreParents; }
  void SetIgnoreParentGroups(bool v) { SceneVersion::Assign(ignoreParents, v); }

  // Product of the enabled groups' alphas from go upwards.
  static float GetAlphaInHierarchy(const GameObject* go);
  // False when an enabled group on go or above says interactable = false.
  static bool AllowsInteraction(const GameObject* go);
  // False when an enabled group on go or above says blocksRaycasts = false.
  static bool AllowsRaycasts(const GameObject* go);

 private:
  float alphaValue = 1;
  bool interactableValue = true;
  bool blocks = true;
  bool ignoreParents = false;
};
