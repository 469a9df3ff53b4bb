// FunctionFloat: construction checks and evaluation.
#include "toolkit/effects/FunctionFloat.h"

#include <stdexcept>

// Splits the flat list into x and y arrays and refuses bad input, so that Get can rely on two or
// more points with rising x and find the segment by a plain scan.
FunctionFloat::FunctionFloat(std::span<const float> p) {
  if (p.size() < 4 || p.size() % 2 != 0) throw std::runtime_error("ERROR-3658");
  count = static_cast<int32_t>(p.size() / 2);
  last = count - 1;
  xx.resize(count);
  yy.resize(count);
  for (int32_t i = 0; i < count; ++i) {
    xx[i] = p[2 * i];
    yy[i] = p[2 * i + 1];
  }
  // The negated test refuses NaN as well as equal or falling x.
  for (int32_t i = 0; i < last; ++i)
    if (!(xx[i] < xx[i + 1])) throw std::runtime_error("ERROR-3672");
}

float FunctionFloat::Get(float x) const {
  if (x <= xx[0]) return yy[0];
  if (x >= xx[last]) return yy[last];
  for (int32_t i = 0; i < last; ++i) {
    if (x > xx[i + 1]) continue;
    if (x == xx[i + 1] || yy[i + 1] == yy[i]) return yy[i + 1];
    // Points (0, 0) and (2, 10) at x 0.5 give f 0.25 and the result 2.5.
    const double f = (static_cast<double>(x) - xx[i]) / (static_cast<double>(xx[i + 1]) - xx[i]);
    return static_cast<float>(yy[i] + f * (static_cast<double>(yy[i + 1]) - yy[i]));
  }
  throw std::runtime_error("ERROR-9442");  // unreachable after the construction checks
}
