#pragma once
#include <cmath>

namespace quilbo::test {

// True when a and b agree within `relative` of the larger magnitude.
inline bool nearlyEqual(double a, double b, double relative = 1e-12) {
  const double scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= relative * scale || a == b;
}

}  // namespace quilbo::test
