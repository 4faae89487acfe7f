#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "spline/BoundedSpline.h"

namespace quilbo::spline {

// One coefficient over one edge segment of a table, on the log-log scale: x = ln E and
// y = ln c at the segment's rows, x ascending; two rows may share one x (two energies
// whose logarithms single precision does not tell apart).
//
// A pair of rows much closer together than the rows around them (just above or below an
// absorption edge, as chromium's 5.9892 and 6 keV) is a step in the table, not a slope: a
// curve through it takes its shape from a fraction of a percent of energy. Such an
// interval (a step, stepIntervals) is interpolated on the straight line through its two
// rows, as the linear table does, and the rows between steps are interpolated by the
// bounded cubic spline of those rows alone (BoundedSpline: the not-a-knot spline where it
// stays between every pair of neighbouring rows, else the shape-preserving cubic).
//
// Between its rows it never leaves its data: every value lies between the values of the
// two rows around it, and every row keeps its value (the first of two rows on one x).
// Below the first row and above the last it follows the straight line through the two
// rows at that end, as the linear table does; one row gives its value everywhere.
class SegmentCurve {
 public:
  // An interval narrower than this on the ln E scale (1.5 % of its energy) may be a step.
  static constexpr double kStepWidth = 0.015;
  // ... when it is also narrower than this share of each neighbouring interval.
  static constexpr double kStepShareOfNeighbour = 0.25;

  // For each interval between neighbouring x (ascending): true when it is a step, that is
  // of width 0, or narrower than kStepWidth and than kStepShareOfNeighbour of each
  // interval beside it within the segment. An interval without a neighbour (two rows) is
  // a step only at width 0; the straight line it gets is what two rows give anyway.
  static std::vector<bool> stepIntervals(const std::vector<double>& x);

  // Builds it through (x[k], y[k]), x ascending. Refuses (nothing returned, `error` set)
  // no point, x and y of different lengths, x descending, a point that is not finite, or
  // a run of rows between steps that the bounded spline refuses.
  static std::optional<SegmentCurve> build(const std::vector<double>& x, const std::vector<double>& y,
                                           std::string* error = nullptr);

  double operator()(double x) const;

 private:
  SegmentCurve(std::vector<double> x, std::vector<double> y, std::vector<bool> step)
      : x_(std::move(x)), y_(std::move(y)), step_(std::move(step)) {}

  // The straight line through rows k and k + 1, drawn from the row nearer to x.
  double line(std::size_t k, double x) const;

  std::vector<double> x_, y_;
  std::vector<bool> step_;                  // per interval
  std::vector<BoundedSpline> runs_;         // the runs of rows between steps
  std::vector<std::size_t> runOfInterval_;  // per interval that is not a step: its run
};

}  // namespace quilbo::spline
