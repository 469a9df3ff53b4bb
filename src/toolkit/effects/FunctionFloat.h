// FunctionFloat: a piecewise linear function through points with strictly rising x, held flat before
// the first and after the last point. The curve of every timed effect and of the tooltip fader.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class FunctionFloat {
 public:
  // From x0, y0, x1, y1, ...: throws "ERROR-3658" for fewer than 4 or an odd number of values and
  // "ERROR-3672" when x does not rise strictly.
  explicit FunctionFloat(std::span<const float> p);
  FunctionFloat(std::initializer_list<float> p) : FunctionFloat(std::span<const float>(p.begin(), p.size())) {}

  float Get(float x) const;
  float LastX() const { return xx[last]; }
  int32_t Count() const { return count; }

 private:
  std::vector<float> xx;
  std::vector<float> yy;
  int32_t count = 0;
  int32_t last = 0;
};
