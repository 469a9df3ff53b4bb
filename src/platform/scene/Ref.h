// Ref<T>: a weak handle to a scene object or component. It reads empty once its target is destroyed
// (at the end of the frame in which Destroy was called), so a component may keep Refs to anything in
// the scene. Copying a template remaps Refs into the template onto the copy (see ReferenceVisitor).
// Refs convert to T* (nullptr when empty); operator-> on an empty Ref throws.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/scene/Object.h"

class RefBase {
 public:
  Object* GetObject() const { return slot ? slot->target : nullptr; }
  // Points this handle at another object of the same dynamic type (the remap of a copied template).
  void RebindTo(Object* target) { slot = target ? target->GetSlot() : nullptr; }
  // True when the handle was never set or its target is gone.
  bool IsEmpty() const { return GetObject() == nullptr; }

 protected:
  RefBase() = default;
  explicit RefBase(std::shared_ptr<ObjectSlot> s) : slot(std::move(s)) {}
  template <class U>
  friend class Ref;
  std::shared_ptr<ObjectSlot> slot;
};

template <class T>
class Ref : public RefBase {
  static_assert(!std::is_pointer_v<T>, "Ref<T> takes the class, not a pointer");

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(p ? static_cast<const Object*>(p)->GetSlot() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : RefBase(o.slot) {}

  T* Get() const { return static_cast<T*>(GetObject()); }
  operator T*() const { return Get(); }
  T* operator->() const {
    T* p = Get();
    if (!p) throw std::runtime_error("Ref: the referenced object is missing or destroyed");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};
