#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "spline/CoefficientTable.h"
#include "spline/EdgeSegment.h"
#include "spline/SegmentCurve.h"

namespace quilbo::spline {

// Each coefficient of a table as a function of the energy, each on its own: the table is
// split at its absorption edges, and in each segment the natural logarithm of each
// coefficient is a SegmentCurve of the natural logarithm of the energy. The logarithms of
// the rows are rounded to single precision.
class CoefficientCurves {
 public:
  // Builds every segment's curves. Refuses (nothing returned, `error` set) a table without
  // rows, or a segment a curve refuses, naming the table's file and the segment's lines.
  static std::optional<CoefficientCurves> build(const CoefficientTable& table, std::string* error);

  // The three coefficients at `energyKeV`, each from its own curve and rounded to single
  // precision, so that the energy transfer may come out above the attenuation where the
  // curves cross. An energy belongs to the first segment whose upper energy is not below
  // it; one within the rounding of single precision of a segment's upper energy counts as
  // equal to it, so an energy on an absorption edge takes the value below the edge. False,
  // with `error` set, for an energy above the table's last energy or a value beyond the
  // single-precision range.
  bool valuesAt(float energyKeV, std::array<float, 3>& values, std::string* error) const;

 private:
  CoefficientCurves() = default;

  const SegmentCurve& curve(std::size_t segment, std::size_t column) const { return curves_[3 * segment + column]; }

  std::vector<EdgeSegment> segments_;
  std::vector<SegmentCurve> curves_;  // segment by segment, the three columns of each in turn
};

}  // namespace quilbo::spline
