#pragma once
#include <cstddef>
#include <vector>

namespace quilbo::spline {

// A function made of cubic pieces between ascending abscissas x[0] < ... < x[n - 1],
// n >= 2: on piece k, from x[k] to x[k + 1], it is
// y[k] + t (b[k] + t (c[k] + t d[k])), t = x - x[k]. Outside the end points it is
// evaluated on the polynomial of the nearest end piece.
class CubicPieces {
 public:
  // The cubic Hermite pieces through (x[k], y[k]) with the slope slope[k] at each point
  // (n values and n slopes).
  CubicPieces(std::vector<double> x, std::vector<double> y, const std::vector<double>& slope);

  // The width x[k + 1] - x[k] and the secant (y[k + 1] - y[k]) / width of each interval
  // between neighbouring points.
  static void widthsAndSecants(const std::vector<double>& x, const std::vector<double>& y,
                               std::vector<double>& width, std::vector<double>& secant);

  double operator()(double x) const;

  std::size_t pointCount() const { return x_.size(); }
  const std::vector<double>& abscissas() const { return x_; }
  const std::vector<double>& values() const { return y_; }

  // The slope of piece k at its start and at its end.
  double startSlope(std::size_t k) const { return b_[k]; }
  double endSlope(std::size_t k) const;

  // True when piece k takes no value outside the range of its two end values, judged at
  // the piece's turning points inside the piece (the roots of its derivative).
  bool staysWithinItsEndValues(std::size_t k) const;

 private:
  double piece(std::size_t k, double t) const { return y_[k] + t * (b_[k] + t * (c_[k] + t * d_[k])); }

  std::vector<double> x_, y_, b_, c_, d_;
};

}  // namespace quilbo::spline
