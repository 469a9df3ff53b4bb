// Slider: a value between minValue and maxValue (optionally whole numbers only) shown by a fill and a
// handle. A press on the track jumps the value there; a press on the handle grabs it where it was
// taken; dragging moves it. onValueChanged is raised with each new value.
#pragma once

#include "platform/controls/Selectable.h"
#include "platform/scene/Event.h"
#include "platform/scene/RectTransform.h"

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  using SliderEvent = Event<float>;

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderEvent onValueChanged;

  Direction direction() const { return dir; }
  void SetDirection(Direction d);
  float minValue() const { return minimum; }
  void SetMinValue(float v);
  float maxValue() const { return maximum; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole; }
  void SetWholeNumbers(bool v);
  float value() const;
  virtual void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  // Screen point (origin lower left) of the handle centre for a value, for scripted drags.
  Vector2 ScreenPointForValue(float v) const;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override { UpdateVisuals(); }
  void VisitReferences(ReferenceVisitor& v) override {
    Selectable::VisitReferences(v);
    v(fillRect);
    v(handleRect);
    v(onValueChanged);
  }

 protected:
  virtual void Set(float v, bool sendCallback);
  float ClampValue(float v) const;
  void UpdateVisuals();

 private:
  int axis() const { return dir == Direction::LeftToRight || dir == Direction::RightToLeft ? 0 : 1; }
  bool reverseValue() const { return dir == Direction::RightToLeft || dir == Direction::TopToBottom; }
  // The rectangle a press is measured in: the handle's parent, else the fill's parent.
  RectTransform* ClickRect() const;
  void UpdateDrag(const PointerEventData& e);

  Direction dir = Direction::LeftToRight;
  float minimum = 0, maximum = 1;
  bool whole = false;
  float current = 0;
  Vector2 offset;  // where the handle was grabbed, from its centre
};
