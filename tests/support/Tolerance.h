#pragma once
#include <cmath>

namespace quilbo::test {

// True when a and b agree within `relative` of the larger magnitude.
inline bool nearlyEqual(double a, double b, double relative = 1e-12) {
  const double scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= relative * scale || a == b;
}

// The straight line through (e0, c0) and (e1, c1) on log-log scales, written as a power
// law: a reference for the log-log interpolation computed another way.
inline double powerLaw(double e0, double c0, double e1, double c1, double e) {
  return c0 * std::pow(e / e0, std::log(c1 / c0) / std::log(e1 / e0));
}

}  // namespace quilbo::test
