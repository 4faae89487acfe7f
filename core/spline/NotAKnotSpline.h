#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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

  double operator()(double x) const;

  std::size_t pointCount() const { return x_.size(); }

 private:
  NotAKnotSpline() = default;

  // Point k and the piece from x_[k] to x_[k + 1]:
  // y_[k] + t (b_[k] + t (c_[k] + t d_[k])), t = x - x_[k].
  std::vector<double> x_, y_, b_, c_, d_;
};

}  // namespace quilbo::spline
