// EventSystem: the hit test and the pointer events of the canvas. RaycastAll lists every
// raycast-target graphic under a screen point, topmost first (hierarchy drawing order reversed),
// skipping subtrees whose canvas groups do not block raycasts and parts clipped by masks. The primary
// pointer (mouse, or a single touch) is turned into press, release, click, drag and scroll events
// for the handler interfaces (EventHandlers.h); a drag starts when the pointer has moved
// pixelDragThreshold pixels from the press. One event system is current at a time.
#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

class Scene;

class EventSystem {
 public:
  explicit EventSystem(Scene& scene);
  ~EventSystem();
  static EventSystem* current();

  int pixelDragThreshold() const { return dragThreshold; }
  void SetPixelDragThreshold(int px) { dragThreshold = px < 0 ? 0 : px; }
  // The object that took the last press (or a control that selected itself).
  GameObject* currentSelectedGameObject() const { return selected.Get(); }
  void SetSelectedGameObject(GameObject* go) { selected = go; }

  // Every raycast-target graphic under the point, topmost first (results cleared first).
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
  // True when a raycast-target graphic is under the point.
  bool IsPointerOverGameObject(Vector2 screenPoint);

  // Input of the primary pointer, in event order (the frame loop feeds them).
  void PointerDown(Vector2 position, int button);
  void PointerMove(Vector2 position);
  void PointerUp(Vector2 position, int button);
  void Scroll(Vector2 position, Vector2 delta);
  bool isPointerDown() const { return pressed; }

  // The first object from go upwards with an enabled handler of kind T; nullptr when none.
  template <class T>
  static GameObject* GetEventHandler(GameObject* go);
  // Calls f on every enabled handler of kind T on go; false when there was none.
  template <class T, class F>
  static bool Execute(GameObject* go, F f);

 private:
  GameObject* Hit(Vector2 position);
  void UpdateEnter(GameObject* hit);

  Scene& scene;
  EventSystem* previous;
  int dragThreshold = 10;
  PointerEventData pointer;
  bool pressed = false;
  Ref<GameObject> selected;
  std::vector<RaycastResult> hits;
};

#include "platform/scene/GameObject.h"
#include "platform/scene/HookGuard.h"

template <class T>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    for (int i = 0; i < g->componentCount(); ++i) {
      Component* c = g->GetComponentAt(i);
      if (c->isActiveAndEnabled() && dynamic_cast<T*>(c)) return g;
    }
  return nullptr;
}

template <class T, class F>
bool EventSystem::Execute(GameObject* go, F f) {
  if (!go) return false;
  bool any = false;
  for (int i = 0; i < go->componentCount(); ++i) {
    Component* c = go->GetComponentAt(i);
    if (!c->isActiveAndEnabled()) continue;
    if (T* h = dynamic_cast<T*>(c)) {
      any = true;
      HookGuard::Call(c, T::HOOK, [&f, h] { f(*h); });
    }
  }
  return any;
}
