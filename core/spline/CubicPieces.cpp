/*
 * Holds a piecewise cubic in power form and evaluates it. The constructor turns values and slopes
 * at the points into the b, c, d coefficients of each piece. It uses widthsAndSecants, which
 * NotAKnotSpline also calls for its secants. operator() picks a piece by binary search over the
 * inner abscissas, and staysWithinItsEndValues tests a piece for overshoot.
 */
#include "spline/CubicPieces.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quilbo::spline {

CubicPieces::CubicPieces(std::vector<double> x, std::vector<double> y, const std::vector<double>& slope)
    : x_(std::move(x)), y_(std::move(y)) {
  std::vector<double> h, secant;
  widthsAndSecants(x_, y_, h, secant);
  const std::size_t pieces = h.size();
  b_.resize(pieces);
  c_.resize(pieces);
  d_.resize(pieces);
  for (std::size_t k = 0; k < pieces; ++k) {
    b_[k] = slope[k];
    // At t = h these c and d give the value y[k] + h * secant = y[k + 1] and the slope slope[k +
    // 1]. For example, slopes 0 and 0 with secant 1 and h 1 give c = 3 and d = -2, the cubic 3t^2
    // - 2t^3.
    c_[k] = (3.0 * secant[k] - 2.0 * slope[k] - slope[k + 1]) / h[k];
    d_[k] = (slope[k] + slope[k + 1] - 2.0 * secant[k]) / (h[k] * h[k]);
  }
}

void CubicPieces::widthsAndSecants(const std::vector<double>& x, const std::vector<double>& y,
                                   std::vector<double>& width, std::vector<double>& secant) {
  const std::size_t pieces = x.size() - 1;
  width.resize(pieces);
  secant.resize(pieces);
  for (std::size_t k = 0; k < pieces; ++k) {
    width[k] = x[k + 1] - x[k];
    secant[k] = (y[k + 1] - y[k]) / width[k];
  }
}

double CubicPieces::operator()(double x) const {
  const std::size_t n = x_.size();
  // The last abscissa returns its value exactly, which evaluating the last piece at t = h could
  // miss by rounding.
  if (x == x_[n - 1]) return y_[n - 1];
  std::size_t k = 0;
  // x at or beyond x[n - 2] takes the last piece, and x at or below x[1] takes the first, so x
  // outside the range falls on the end polynomials. Between them, upper_bound over x[1]..x[n - 2]
  // finds the first abscissa above x, and the piece starts one before it.
  if (n > 2 && x >= x_[n - 2]) {
    k = n - 2;
  } else if (n > 2 && x > x_[1]) {
    k = static_cast<std::size_t>(std::upper_bound(x_.begin() + 1, x_.end() - 1, x) - x_.begin()) - 1;
  }
  return piece(k, x - x_[k]);
}

double CubicPieces::endSlope(std::size_t k) const {
  const double h = x_[k + 1] - x_[k];
  return b_[k] + h * (2.0 * c_[k] + 3.0 * h * d_[k]);
}

bool CubicPieces::staysWithinItsEndValues(std::size_t k) const {
  const double h = x_[k + 1] - x_[k];
  const double low = std::min(y_[k], y_[k + 1]);
  const double high = std::max(y_[k], y_[k + 1]);
  // The derivative b + 2 c t + 3 d t^2 and its roots, the one of larger size first so
  // that the other, taken as their product over it, keeps its digits.
  const double b = b_[k], c = c_[k], d = d_[k];
  double roots[2];
  int rootCount = 0;
  if (d == 0.0) {
    if (c != 0.0) roots[rootCount++] = -b / (2.0 * c);
  } else {
    const double discriminant = c * c - 3.0 * b * d;
    if (discriminant >= 0.0) {
      // c and sign(c) * sqrt have the same sign, so their sum loses no digits. The roots of 3d t^2
      // + 2c t + b are then q / (3d) and b / q, whose product is b / (3d).
      const double q = -(c + std::copysign(std::sqrt(discriminant), c));
      if (q != 0.0) {
        roots[rootCount++] = q / (3.0 * d);
        roots[rootCount++] = b / q;
      } else {
        roots[rootCount++] = 0.0;  // b = c = 0: the only turning point is the start
      }
    }
  }
  for (int r = 0; r < rootCount; ++r) {
    const double t = roots[r];
    // Only turning points strictly inside the piece are tested, since the ends take y[k] and y[k +
    // 1].
    if (!(t > 0.0 && t < h)) continue;
    const double value = piece(k, t);
    if (value < low || value > high) return false;
  }
  return true;
}

}  // namespace quilbo::spline
