// DistinctSlider: reading and choosing entries.
#include "toolkit/controls/DistinctSlider.h"

#include <cmath>

#include "log/Mydebug.h"

// Maps the slider's value to a list entry and back: reading truncates and clamps the index,
// writing searches for the nearest entry. Without whole numbers the slider still works after a
// warning, and 2.7 reads entry 2.
void DistinctSlider::Awake() {
  if (!wholeNumbers()) Mydebug::LogWarning(LogContext(*this), "DistinctSlider.wholeNumbers should be true.");
  Slider::Awake();
}

float DistinctSlider::SelectedDistinctValue() const {
  if (DistinctValueList.empty()) return 0;
  const auto i = static_cast<long>(std::trunc(value()));
  const auto count = static_cast<long>(DistinctValueList.size());
  if (i < 0) return DistinctValueList.front();
  if (i >= count - 1) return DistinctValueList.back();
  return DistinctValueList[i];
}

void DistinctSlider::SetSelectedDistinctValue(float v) {
  int best = 0;
  // The strict comparison keeps the earlier entry on a tie: with {10, 20}, 15 selects index 0.
  for (int i = 1; i < static_cast<int>(DistinctValueList.size()); ++i)
    if (std::fabs(DistinctValueList[i] - v) < std::fabs(DistinctValueList[best] - v)) best = i;
  SetValue(static_cast<float>(best));
}
