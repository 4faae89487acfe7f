/*
 * Computes positions on the natural-log chart axes and maps a pointer to the nearest tabulated
 * point.
 */
#include "chart/ChartCoordinates.h"

#include <cmath>

namespace quilbo::chart {

const double kLn10 = std::log(10.0);

double chartX(double energyMeV) { return 3.0 * kLn10 + std::log(energyMeV); }

double decadeGridPosition(int decade, int step) { return decade * kLn10 + std::log(static_cast<double>(step)); }

double readoutPosition(double v) { return std::log(v) + kReadoutOffset; }

int nearestPoint(const double* energyMeV, int pointCount, float x, PastLastPoint past) {
  if (energyMeV == nullptr || pointCount < 1) return 0;
  int i = 1;
  while (true) {
    if (i > pointCount) return past == PastLastPoint::LastPoint ? pointCount : 0;
    if (!(energyMeV[i] > 0.0)) return 0;  // no logarithm
    // This test is made in single precision, like x. The nearness test below uses double
    // precision.
    if (static_cast<float>(readoutPosition(energyMeV[i])) > x) break;
    ++i;
  }
  if (i == 1) return 0;  // left of point 1
  // For example, with points at read-out positions 2.0 and 3.0, x = 2.4 stops the scan at i = 2,
  // and 0.4 < 0.6 takes point 1.
  if (std::fabs(x - readoutPosition(energyMeV[i - 1])) <
      std::fabs(x - readoutPosition(energyMeV[i]))) {
    --i;
  }
  return i;
}

}  // namespace quilbo::chart
