// ContentSizeFitter: sizes its own rectangle to what its content reports (the minimum or preferred
// size of its layout group or text), per axis, in the layout phase.
#pragma once

#include "platform/scene/Component.h"

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() { wantsLayout = true; }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout() override;

 private:
  void FitAxis(int axis, FitMode mode);
};
