#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedModalBoxes.h"
#include "TestFolder.h"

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

// A chart test in a fresh working folder with scripted boxes; the viewer's windows and
// shared state are dropped afterwards.
template <class Module1>
class ChartTestBase : public ::testing::Test {
 protected:
  void TearDown() override { Module1::destroyAll(); }

  TestFolder folder_;
  ScriptedModalBoxes boxes_;
};

}  // namespace quilbo::test
