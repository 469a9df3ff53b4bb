// PointerEventData: what pointer handlers receive: where the pointer is and was pressed (screen
// pixels, origin lower left), the movement since the last event, the button, which objects took the
// press and the drag, and whether the press may still become a click.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"

class GameObject;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int depth = 0;
  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  int pointerId = -1;  // -1 the primary mouse button (and a single touch)
  int button = 0;      // 0 primary, 1 secondary, 2 middle
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerEnter;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool used = false;
  void Use() { used = true; }
};
