// CommonBehaviour: the base of nearly every scene component of the program, with the reference checks
// (IsNullSafe, EnsureNotNull), scene utilities (paths, creating and clearing objects, timed actions,
// forced layout) and the timer helper CheckIfTimerReached0.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "log/Mydebug.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Resources.h"

class CommonBehaviour : public Component {
 public:
  // True when the reference is empty or its target has been destroyed.
  static bool IsNullSafe(const RefBase& ref) { return ref.IsEmpty(); }
  static bool IsNullSafe(const Object* obj) { return obj == nullptr; }
  static bool IsNullSafe(std::nullptr_t) { return true; }
  // Pictures are assets, not scene objects: only a missing one is empty.
  static bool IsNullSafe(const Sprite* sprite) { return sprite == nullptr; }

  // Logs "ERROR-1001 ..." for each empty entry, with its position; never stops the caller.
  template <class... R>
  void EnsureNotNull(const R&... refs) const {
    int i = 0;
    (ReportIfNull(IsNullSafe(refs), i++), ...);
  }

  // "A / B / C": names from the scene root down to this component's object.
  std::string GetSceneObjectHierarchyPath() const;
  static std::string GetSceneObjectHierarchyPath(const GameObject* go);

  // Deactivates each entry's object (a component stands for its object); empty entries are skipped.
  template <class... R>
  static void SetInactive(const R&... refs) {
    (DeactivateObjectOf(ObjectOf(refs)), ...);
  }

  // (x, screen height - y): a top-left point to the bottom-left origin of screen coordinates.
  static Vector2 FlipY(Vector2 p);

  // The topmost object hit by the user interface at a top-left point (only x and y used), skipping the
  // objects in RaycastIngoreList; nullptr when nothing (else) is hit.
  static GameObject* GetTopMostSceneObjectAt(Vector3 point, const std::vector<GameObject*>* RaycastIngoreList = nullptr);

  // An asset below the built-in resource folder: Texture or Sprite. nullptr when there is none; a type
  // that is not a picture asset throws a type-mismatch error when the file exists.
  template <class T>
  static T* GetResource(const std::string& path) {
    if (!ResourceExists(path)) return nullptr;
    if constexpr (std::is_same_v<T, Texture> || std::is_same_v<T, Sprite>) {
      if (!IsPictureFile(path)) throw std::runtime_error("GetResource: \"" + path + "\" is not of the asked type");
      if constexpr (std::is_same_v<T, Texture>)
        return Resources::LoadTexture(path);
      else
        return Resources::LoadSprite(path);
    } else {
      throw std::runtime_error("GetResource: \"" + path + "\" is not of the asked type");
    }
  }

  // Runs action once after seconds of scaled game time, unless this object is deactivated or
  // destroyed first.
  void ExecuteAfter(float seconds, std::function<void()> action);

  // Runs the pending layout of the whole scene now; a given layout group is then switched off and on so
  // that it lays out its children anew.
  void ForceUpdateCanvases(Component* layoutGroup = nullptr) const;

  // Counts a positive timer down by the frame's delta; true exactly in the frame it reaches 0.
  static bool CheckIfTimerReached0(float& timer);

  // A new object named name under parent (an object or a component's object), with a T component.
  // With a size the rectangle gets it; without, the object fills its parent.
  template <class T>
  static T* CreateSceneObjectWith(std::string name, const Object* parent = nullptr,
                                  std::optional<Vector2> size = std::nullopt) {
    GameObject* go = GameObject::Create(std::move(name), GameObjectOf(parent));
    T* result;
    if constexpr (std::is_same_v<T, RectTransform>)
      result = go->transform();
    else
      result = go->AddComponent<T>();
    PlaceNewObject(go->transform(), size);
    return result;
  }

  // Deactivates, detaches and destroys (at the end of the frame) every child of parent's object.
  static void DestroyChildren(const Object* parent);

 protected:
  static GameObject* GameObjectOf(const Object* obj);
  static bool ResourceExists(const std::string& path);
  // PNG, JPEG or SVG, by the file's ending.
  static bool IsPictureFile(const std::string& path);

 private:
  void ReportIfNull(bool isNull, int index) const;
  static void PlaceNewObject(RectTransform* t, std::optional<Vector2> size);
  static void DeactivateObjectOf(GameObject* go) {
    if (go) go->SetActive(false);
  }
  static GameObject* ObjectOf(const RefBase& ref) { return GameObjectOf(ref.GetObject()); }
  static GameObject* ObjectOf(const Object* obj) { return GameObjectOf(obj); }
};
