#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "spline/CubicPieces.h"

namespace quilbo::spline {

// The cubic spline through n >= 2 points with distinct abscissas and the not-a-knot end
// conditions (the third derivative is continuous at the second and the last-but-one
// point). With 2 points it is the straight line through them, with 3 the parabola. Built
// once, evaluated at many abscissas; outside the end points it is evaluated on the
// polynomial piece of the nearest end interval.
class NotAKnotSpline {
 public:
  // Builds the spline through (x[k], y[k]); the points may come in any order. Refuses
  // (nothing returned, `error` set) fewer than 2 points, two equal abscissas, a value that
  // is not finite, or x and y of different lengths.
  static std::optional<NotAKnotSpline> build(const std::vector<double>& x,
                                             const std::vector<double>& y,
                                             std::string* error = nullptr);

  double operator()(double x) const { return pieces_(x); }

  std::size_t pointCount() const { return pieces_.pointCount(); }

  // Its pieces, on the points sorted by abscissa.
  const CubicPieces& pieces() const { return pieces_; }

 private:
  explicit NotAKnotSpline(CubicPieces pieces) : pieces_(std::move(pieces)) {}

  CubicPieces pieces_;
};

}  // namespace quilbo::spline
