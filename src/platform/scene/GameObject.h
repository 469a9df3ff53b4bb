// GameObject: a scene object. It has a name, an active flag, a rect transform (always its first
// component), further components in order, and ordered children that it owns. Objects are made with
// GameObject::Create and removed with Destroy, which takes effect at the end of the frame.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

class RectTransform;
class Scene;

class GameObject final : public Object {
 public:
  // A new active object under parent (or a root of the current scene), with a rect transform.
  // Throws when there is no current scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Copies original's whole subtree under parent, keeping local placement; references that point into
  // the original's subtree point into the copy. The copy's hooks run as for a new object.
  static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  // Deferred to the end of the frame: OnDisable, OnDestroy, then the object (and its subtree) is freed.
  static void Destroy(Object* target);
  // At once (tests, tear-down). Not allowed inside a hook of the object being destroyed.
  static void DestroyImmediate(Object* target);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  std::string_view GetName() const override { return name; }
  void SetName(std::string value) { name = std::move(value); }

  void SetActive(bool value);
  bool activeSelf() const { return activeSelfFlag; }
  bool activeInHierarchy() const { return activeInHierarchyFlag; }

  RectTransform* transform() const;
  Scene* scene() const { return ownerScene; }

  // Hierarchy.
  GameObject* parent() const { return parentObject; }
  int childCount() const { return static_cast<int>(children.size()); }
  GameObject* GetChild(int index) const;
  // Moves this object under newParent (nullptr: a root), as last child. With worldPositionStays the
  // object keeps its place on screen, otherwise its local placement.
  void SetParent(GameObject* newParent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const GameObject* ancestor) const;  // true also for ancestor itself
  // The descendant at a path of child names "A/B/C"; nullptr when there is none.
  GameObject* Find(std::string_view path) const;
  // "Root/A/B": names from the root down to this object.
  std::string GetPath() const;

  // Components.
  template <class T>
  T* AddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  int componentCount() const { return static_cast<int>(components.size()); }
  Component* GetComponentAt(int index) const { return components[index].get(); }
  // The first component of a kind, told by its flag (no cast: frame walks ask every frame); nullptr
  // when there is none.
  Component* FirstOfKind(Component::Kind kind) const;

 private:
  friend class Scene;
  friend class Component;
  friend struct GameObjectCopier;
  explicit GameObject(std::string name, Scene* scene);

  Component* AttachComponent(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy();
  // Counts n more (or fewer) layout controllers in the subtrees of this object and its ancestors.
  void AddLayoutControllers(int n);
  // Counts c, a component of this object that wants layout.
  void CountLayoutController(Component* c);
  std::unique_ptr<GameObject> DetachFromParent();
  void AttachTo(GameObject* newParent, std::unique_ptr<GameObject> self);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

  std::string name;
  Scene* ownerScene;
  GameObject* parentObject = nullptr;
  bool activeSelfFlag = true;
  bool activeInHierarchyFlag = false;
  // Components that want layout on this object and below, enabled or not: the layout phase walks
  // only the subtrees that hold some.
  int layoutControllers = 0;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<GameObject>> children;
 public:
  // Counts every time the object stops being active in the hierarchy (timers of ExecuteAfter use it).
  unsigned deactivationCount = 0;
};

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Component");
  auto c = std::make_unique<T>();
  c->hooks = Component::HooksOf<T>();
  if constexpr (std::is_copy_constructible_v<T>) {
    c->cloneFunction = [](const Component& from) -> Component* { return new T(static_cast<const T&>(from)); };
  }
  return static_cast<T*>(AttachComponent(std::move(c)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components)
    if (auto p = dynamic_cast<T*>(c.get())) return p;
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  out.clear();
  for (auto& c : components)
    if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchyFlag) return nullptr;
  if (T* p = GetComponent<T>()) return p;
  for (auto& ch : children)
    if (T* p = ch->GetComponentInChildren<T>(includeInactive)) return p;
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchyFlag) return;
  for (auto& c : components)
    if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
  for (auto& ch : children) ch->CollectInChildren(out, includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parentObject)
    if (T* p = g->GetComponent<T>()) return p;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner ? owner->GetComponent<T>() : nullptr;
}
