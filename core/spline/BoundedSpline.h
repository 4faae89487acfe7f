#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "spline/CubicPieces.h"

namespace quilbo::spline {

// A cubic interpolant that never leaves its data: the not-a-knot cubic spline through the
// points when each of its pieces takes no value outside the values at the piece's two
// ends; otherwise, for all the points, the shape-preserving piecewise cubic Hermite
// interpolant (monotone cubic pieces after Fritsch and Carlson, with slopes that are
// weighted harmonic means of the neighbouring secants, 0 where the data turn), whose
// every piece stays within its two end values. A spline that overshoots on one interval
// is bent on the others as well (its slopes hang together through the whole set of
// points), so the choice is made for all the points at once. Either way every point keeps
// its value and 2 points give the straight line; 3 points give the parabola unless its
// vertex lies between them and beyond their values. Outside the end points it is
// evaluated on the polynomial of the nearest end piece (SegmentCurve, which the worker
// uses, follows the straight line of the end rows there instead).
class BoundedSpline {
 public:
  // Builds it through (x[k], y[k]); the points may come in any order. Refuses as
  // NotAKnotSpline::build does, with the same reasons.
  static std::optional<BoundedSpline> build(const std::vector<double>& x, const std::vector<double>& y,
                                            std::string* error = nullptr);

  double operator()(double x) const { return pieces_(x); }

  std::size_t pointCount() const { return pieces_.pointCount(); }

  // True when it is the not-a-knot spline, false when the shape-preserving interpolant.
  bool isNotAKnot() const { return notAKnot_; }

 private:
  BoundedSpline(CubicPieces pieces, bool notAKnot) : pieces_(std::move(pieces)), notAKnot_(notAKnot) {}

  CubicPieces pieces_;
  bool notAKnot_ = false;
};

}  // namespace quilbo::spline
