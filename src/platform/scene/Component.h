// Component: a part of a scene object with the life-cycle hooks the engine calls. Hooks and the enabled
// flag live here (there is no separate script base; Behaviour is another name for Component).
//
// Hook order (see docs/architecture.md, "Engine API"):
//   Awake        once, when the object is first active in the hierarchy (also if the component is disabled)
//   OnEnable     each time the component becomes enabled on an object active in the hierarchy
//   Start        once, before the first Update, at the start of the next update phase
//   Update       once per frame while enabled and active
//   OnDisable    each time it stops being enabled-and-active (also just before destruction)
//   OnDestroy    once, at the end of the frame in which Destroy was called (only if Awake ran)
//   OnRectTransformDimensionsChange  in the layout phase when the object's rectangle changed size
//   OnApplicationFocus / OnApplicationPause   on every enabled component when the app's state changes
//   OnGUI        for each raw press / release / wheel / key event, before Update of that frame
#pragma once

#include <string_view>
#include <type_traits>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/ReferenceVisitor.h"

class GameObject;
class RectTransform;
struct GuiEvent;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  GameObject* gameObject() const { return owner; }
  RectTransform* transform() const;
  RectTransform* rectTransform() const { return transform(); }
  std::string_view GetName() const override;

  bool enabled() const { return enabledFlag; }
  void SetEnabled(bool value);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledActive; }

  // Sibling lookups on the own object.
  template <class T>
  T* GetComponent() const;

  // The kinds the frame's walks look for (drawing, the hit test, canvas groups, layout), told by a
  // flag their constructors set instead of a cast per component and frame.
  enum Kind : unsigned char {
    KIND_GRAPHIC = 1, KIND_CANVAS_GROUP = 2, KIND_RECT_MASK = 4, KIND_CANVAS = 8, KIND_LAYOUT_ELEMENT = 16
  };
  bool Is(Kind k) const { return (kinds & k) != 0; }
  // A kind the drawing walk looks at.
  bool IsWalked() const { return (kinds & (KIND_GRAPHIC | KIND_CANVAS_GROUP | KIND_RECT_MASK | KIND_CANVAS)) != 0; }

  // The per-frame hooks a component's type overrides, told when it is added (HooksOf): the update phase
  // visits only the components whose hook does something.
  enum Hook : unsigned char { HOOK_UPDATE = 1, HOOK_LATE_UPDATE = 2 };
  template <class T>
  static constexpr unsigned char HooksOf();

  // Hands every Ref field to the visitor; override when the component holds Refs.
  virtual void VisitReferences(ReferenceVisitor&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnGUI(const GuiEvent&) {}
  // Layout phase, for components that set wantsLayout: CalculateLayout children first, then SetLayout
  // parents first.
  virtual void CalculateLayout() {}
  virtual void SetLayout() {}

 protected:
  // Layout controllers (layout groups, fitters) set this in their constructor.
  bool wantsLayout = false;
  unsigned char kinds = 0;

 private:
  friend class GameObject;
  friend class Scene;
  friend struct GameObjectCopier;
  GameObject* owner = nullptr;
  bool enabledFlag = true;
  bool awoken = false;
  bool started = false;
  bool enabledActive = false;
  bool layoutCounted = false;  // in its object's layoutControllers (wantsLayout may be set in Awake)
  // Overridden per-frame hooks; until the type is known, both (calling a default hook is harmless).
  unsigned char hooks = HOOK_UPDATE | HOOK_LATE_UPDATE;
  // Places in the scene's lists of enabled components: all of them, those with Update, with LateUpdate.
  int listIndex[3] = {-1, -1, -1};
  // Copies this component as its most derived type (set by AddComponent; empty when not copyable).
  Component* (*cloneFunction)(const Component&) = nullptr;
};

using Behaviour = Component;

// Whether T leaves Update / LateUpdate as Component has them. &T::Update names the member of the class
// where lookup finds it: Component's own has type void (Component::*)(). A declaration in T or in a
// base between (an override, also one that calls its base) names that class's member, and one T does
// not let us see makes the expression ill-formed: both count as doing something.
template <class T>
concept InheritsDefaultUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsDefaultLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

template <class T>
constexpr unsigned char Component::HooksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<unsigned char>((InheritsDefaultUpdate<T> ? 0 : HOOK_UPDATE) |
                                    (InheritsDefaultLateUpdate<T> ? 0 : HOOK_LATE_UPDATE));
}

// Component::GetComponent needs the object's definition.
#include "platform/scene/GameObject.h"
