#pragma once
#include <string>

#include "spline/CoefficientTable.h"
#include "spline/ResampleResult.h"

namespace quilbo::spline {

// Puts a coefficient table on the even grid EO(i) = (i - 1) DE + 1 keV, i = 1 to NOUT:
// the table is split at its absorption edges, and in each segment the natural logarithm
// of each coefficient is interpolated against the natural logarithm of the energy by a
// cubic that never leaves the data (BoundedSpline: the segment's not-a-knot cubic spline
// where each of its pieces stays within the values at its two ends, else the segment's
// shape-preserving cubic). A
// grid energy belongs to the first segment whose upper energy is not below it, so a grid
// energy equal to an edge energy takes the value below the edge; a grid energy within the
// rounding of single precision of a segment's upper energy counts as equal to it. Every
// stored value (logarithms, grid energies, interpolated values, results) is rounded to
// single precision.
class SplineResampler {
 public:
  // False, with `error` set, when the grid cannot be formed (ResampleGrid::pointCount), a
  // grid energy lies above the table's last energy, the interpolant refuses the segment a
  // grid energy falls into (fewer than 2 points, two equal energies), or a result lies beyond
  // the single-precision range.
  static bool resample(const CoefficientTable& table, float upperEnergyKeV, float stepKeV,
                       ResampleResult& result, std::string* error);
};

}  // namespace quilbo::spline
