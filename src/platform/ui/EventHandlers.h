// Pointer handler interfaces. A component that inherits one receives that event when the event system
// sends it to its object: the first object from the hit upwards that has a handler of the kind.
//   IPointerDownHandler          press on the object
//   IPointerUpHandler            release of a press the object took
//   IPointerClickHandler         release over the same object without a drag that moved the press away
//   IInitializePotentialDragHandler  press, before any movement (scroll views stop their inertia)
//   IBeginDragHandler / IDragHandler / IEndDragHandler   movement beyond the drag threshold, each move, release
//   IScrollHandler               mouse wheel over the object
//   IPointerEnterHandler / IPointerExitHandler   the pointer moved onto / off the object
#pragma once

#include "platform/ui/PointerEventData.h"

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnPointerDown";
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnPointerUp";
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnPointerClick";
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnInitializePotentialDrag";
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnBeginDrag";
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnDrag";
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnEndDrag";
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnScroll";
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnPointerEnter";
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
  static constexpr const char* HOOK = "OnPointerExit";
};
// Controls report whether they take input (the scripted runs' expect-interactable asks it).
struct IInteractable {
  virtual ~IInteractable() = default;
  virtual bool IsInteractable() const = 0;
};
