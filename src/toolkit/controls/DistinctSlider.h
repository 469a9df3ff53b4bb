// DistinctSlider: a slider whose whole-number positions stand for the entries of a list of values
// (table sizes, clock limits, volume steps). Its value is an index into DistinctValueList.
#pragma once

#include <vector>

#include "platform/controls/Slider.h"

class DistinctSlider : public Slider {
 public:
  std::vector<float> DistinctValueList;

  // The entry at the slider's value truncated toward zero (first and last entries beyond the ends);
  // 0 for an empty list.
  float SelectedDistinctValue() const;
  // Moves the slider to the entry closest to v (the first of equally close ones), notifying as any
  // change does; index 0 for an empty list.
  void SetSelectedDistinctValue(float v);

  void Awake() override;
};
