#pragma once
#include <string>

#include "spline/CoefficientTable.h"
#include "spline/ResampleResult.h"

namespace quilbo::spline {

// Puts a coefficient table on the even grid EO(i) = (i - 1) DE + 1 keV, i = 1 to NOUT,
// through its CoefficientCurves: per segment between absorption edges, the logarithm of
// each coefficient against the logarithm of the energy, a bounded cubic spline between
// steps in the table and the straight line across them and below the first row. A grid
// energy on an absorption edge takes the value below the edge. Every stored value
// (logarithms, grid energies, interpolated values, results) is rounded to single
// precision.
//
// The energy transfer is a part of the attenuation and the energy absorption a part of
// the energy transfer, in every data row and in the log-log linear table; where the
// columns, interpolated each on its own, would cross, a part is held at the whole.
class SplineResampler {
 public:
  // False, with `error` set, when the grid cannot be formed (ResampleGrid::pointCount), the
  // curves refuse the table (CoefficientCurves::build) or a grid energy
  // (CoefficientCurves::valuesAt: one above the table's last energy, a value beyond the
  // single-precision range).
  static bool resample(const CoefficientTable& table, float upperEnergyKeV, float stepKeV,
                       ResampleResult& result, std::string* error);
};

}  // namespace quilbo::spline
