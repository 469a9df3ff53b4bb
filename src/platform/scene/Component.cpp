// Component: enabling, naming and the copy that Instantiate makes.
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneVersion.h"

// Ties a component's state to its scene: a change of the enabled flag and the component's
// destruction are passed on to the owner's scene. A copy takes over settings only; its owner, list
// places and awoken and started flags begin at their defaults.
Component::Component(const Component& other)
    : Object(other), wantsLayout(other.wantsLayout), kinds(other.kinds), enabledFlag(other.enabledFlag), hooks(other.hooks),
      cloneFunction(other.cloneFunction) {}

Component::~Component() {
  // The index is -1 while the component is in no scene list, so only a listed component
  // unregisters.
  if (listIndex[0] >= 0 && owner && owner->scene()) owner->scene()->Unregister(this);
}

RectTransform* Component::transform() const { return owner ? owner->transform() : nullptr; }

std::string_view Component::GetName() const { return owner ? owner->GetName() : std::string_view("(detached)"); }

void Component::SetEnabled(bool value) {
  if (enabledFlag == value) return;
  enabledFlag = value;
  SceneVersion::Bump();
  if (!owner || !owner->scene()) return;
  if (value)
    owner->scene()->ActivateComponent(this);
  else
    owner->scene()->DisableComponent(this);
}
