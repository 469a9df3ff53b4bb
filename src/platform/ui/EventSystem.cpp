// EventSystem: the hit test and the press / drag / click rules.
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/render/CanvasWalk.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"

namespace {
EventSystem* currentSystem = nullptr;
}

// Event systems nest: the new one becomes current at once and remembers the one it displaced, so
// that its destruction can hand the role back.
EventSystem::EventSystem(Scene& s) : scene(s), previous(currentSystem) {
  currentSystem = this;
  hits.reserve(32);
}

// Only the system that is current restores its predecessor; one that was displaced by a newer
// system leaves the current pointer alone.
EventSystem::~EventSystem() {
  if (currentSystem == this) currentSystem = previous;
}

EventSystem* EventSystem::current() { return currentSystem; }

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& results) {
  results.clear();
  // Returning false from the visitor prunes the whole subtree. The clip is compared with the
  // screen point itself, while each rectangle is tested in its object's own space.
  auto visit = [&](GameObject* go, const CanvasWalkState& s) {
    if (!s.blocksRaycasts) return false;
    if (s.hasClip && !(p.x >= s.clip.xMin() && p.x <= s.clip.xMax() && p.y >= s.clip.yMin() && p.y <= s.clip.yMax()))
      return false;  // clips only shrink downwards: nothing below is hit either
    for (int i = 1; i < go->componentCount(); ++i) {
      Component* c = go->GetComponentAt(i);
      // The kind flag is what makes the static_cast below valid, without a dynamic_cast for each
      // component on every hit test.
      if (!c->Is(Component::KIND_GRAPHIC)) continue;
      auto* g = static_cast<Graphic*>(c);
      if (!g->enabled() || !g->raycastTarget()) continue;
      // Taking the point back through the object's transform lets a rotated or scaled rectangle be
      // tested as a plain upright one. Points exactly on an edge count as inside.
      Vector2 local = s.world.inverse().MultiplyPoint(p);
      if (local.x >= s.rect.xMin() && local.x <= s.rect.xMax() && local.y >= s.rect.yMin() && local.y <= s.rect.yMax() &&
          g->IsRaycastLocationValid(p))
        results.push_back({go, g, s.depth});
    }
    return true;
  };
  WalkCanvases(scene, visit);
  // The walk collects in drawing order, so what is drawn last, and covers the rest, ends up at the
  // front, where Hit takes it.
  std::reverse(results.begin(), results.end());
}

// Shares the hits buffer with Hit to avoid allocating, but leaves the pointer's stored raycast
// untouched.
bool EventSystem::IsPointerOverGameObject(Vector2 p) {
  RaycastAll(p, hits);
  return !hits.empty();
}

GameObject* EventSystem::Hit(Vector2 position) {
  RaycastAll(position, hits);
  pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  return pointer.pointerCurrentRaycast.gameObject;
}

// Compares the objects that handle the event, not the raw hits, so moving between two children of
// one handler sends nothing. Exit goes out while pointerEnter still names the old object, enter
// once it names the new one.
void EventSystem::UpdateEnter(GameObject* hit) {
  GameObject* enter = GetEventHandler<IPointerEnterHandler>(hit);
  GameObject* old = pointer.pointerEnter.Get();
  if (enter == old) return;
  Execute<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
  pointer.pointerEnter = enter;
  Execute<IPointerEnterHandler>(enter, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
}

void EventSystem::PointerDown(Vector2 position, int button) {
  pointer.delta = position - pointer.position;
  pointer.position = position;
  pointer.pressPosition = position;
  pointer.button = button;
  pointer.dragging = false;
  pointer.used = false;
  pointer.eligibleForClick = true;
  pressed = true;
  GameObject* hit = Hit(position);
  pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
  // Hover is brought up to date before the press, so a touch that arrives without a preceding move
  // still sends enter before down.
  UpdateEnter(hit);
  // The press goes to the first down handler upwards; without one, to the first click handler.
  GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
  if (press)
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
  else
    press = GetEventHandler<IPointerClickHandler>(hit);
  pointer.pointerPress = press;
  // Set after OnPointerDown has run, so the pressed object replaces a selection made inside that
  // handler. A press that finds no handler keeps the earlier selection.
  if (press) selected = press;
  // The drag target is looked up separately from the press, so a button inside a scroll view can
  // take the press while the scroll view takes the drag.
  GameObject* drag = GetEventHandler<IDragHandler>(hit);
  pointer.pointerDrag = drag;
  Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
}

void EventSystem::PointerMove(Vector2 position) {
  pointer.delta = position - pointer.position;
  pointer.position = position;
  // Hover follows the pointer only while nothing is pressed; after a press it stays as it was
  // until PointerUp updates it.
  if (!pressed) {
    UpdateEnter(Hit(position));
    return;
  }
  GameObject* drag = pointer.pointerDrag.Get();
  if (!drag) return;
  if (!pointer.dragging) {
    float t = static_cast<float>(dragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 7) gives 85 < 100
    // and waits, while (6, 8) gives 100 and starts the drag.
    if (pointer.useDragThreshold && (position - pointer.pressPosition).sqrMagnitude() < t * t) return;
    // Called for its side effect: OnBeginDrag then sees the raycast at the present position
    // instead of the one from the press.
    Hit(position);
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
    pointer.dragging = true;
    // A drag taken by another object than the press cancels the press.
    GameObject* press = pointer.pointerPress.Get();
    // When the same object holds both press and drag, the press survives, and a release over it
    // still clicks.
    if (press && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
      pointer.eligibleForClick = false;
      pointer.pointerPress = nullptr;
    }
  }
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::PointerUp(Vector2 position, int button) {
  pointer.delta = position - pointer.position;
  pointer.position = position;
  pointer.button = button;
  if (!pressed) return;
  // Cleared before the handlers run, so they already see isPointerDown() as false. The order they
  // get is up, click, end drag, and hover last.
  pressed = false;
  GameObject* hit = Hit(position);
  GameObject* press = pointer.pointerPress.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
  GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
  // Handlers are compared, not hit graphics: pressing a button's label and releasing on its
  // background still clicks, if both resolve to the button.
  if (press && press == clickTarget && pointer.eligibleForClick) {
    ++pointer.clickCount;
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
  }
  if (GameObject* drag = pointer.pointerDrag.Get(); drag && pointer.dragging)
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
  pointer.dragging = false;
  pointer.pointerPress = nullptr;
  pointer.pointerDrag = nullptr;
  pointer.eligibleForClick = false;
  UpdateEnter(hit);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
  pointer.position = position;
  pointer.scrollDelta = delta;
  GameObject* target = GetEventHandler<IScrollHandler>(Hit(position));
  Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(pointer); });
  // Reset so that later events, which share this pointer data, do not carry an old wheel movement.
  pointer.scrollDelta = {};
}
