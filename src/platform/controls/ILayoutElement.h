// ILayoutElement: a component that reports the sizes it wants, per axis (0 horizontal, 1 vertical), as
// computed in the layout phase's calculation pass.
#pragma once

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float GetMinSize(int axis) const = 0;
  virtual float GetPreferredSize(int axis) const = 0;
  virtual float GetFlexibleSize(int axis) const = 0;
};
