#pragma once
#include <gtest/gtest.h>

#include <cmath>

namespace quilbo::test {

// An energy whose read-out position ln E + 6.909 is exactly `position` in double
// precision, so that a pointer can be put exactly halfway between two points.
inline double energyAtReadoutPosition(double position) {
  double e = std::exp(position - 6.909);
  for (int step = 0; step < 100000; ++step) {
    const double p = std::log(e) + 6.909;
    if (p == position) return e;
    e = std::nextafter(e, p < position ? 1e300 : 0.0);
  }
  ADD_FAILURE() << "no energy found for the read-out position " << position;
  return std::exp(position - 6.909);
}

// An energy from 1 keV up whose read-out position ln E + 6.909 rounds down to single
// precision: a pointer at the rounded position lies just left of the exact one.
inline double energyWhosePositionRoundsDown() {
  double e = 0.001;
  while (static_cast<double>(static_cast<float>(std::log(e) + 6.909)) >= std::log(e) + 6.909)
    e *= 1.001;
  return e;
}

}  // namespace quilbo::test
