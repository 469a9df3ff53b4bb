// Object: the base of scene objects and components. Each object owns a small slot that weak handles
// (Ref) point at; the slot outlives the object and reads empty once the object is destroyed.
#pragma once

#include <memory>
#include <string_view>

class Object;

// What weak handles share with their target. Only the engine writes it.
struct ObjectSlot {
  Object* target = nullptr;
};

class Object {
 public:
  Object();
  // A copy is a new object with a slot of its own (references to the original stay with the original).
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual std::string_view GetName() const = 0;
  // True once Destroy was called; the object itself lives until the end of the frame.
  bool IsDestroyRequested() const { return destroyRequested; }

  const std::shared_ptr<ObjectSlot>& GetSlot() const { return slot; }

 protected:
  friend class Scene;
  bool destroyRequested = false;

 private:
  std::shared_ptr<ObjectSlot> slot;
};
