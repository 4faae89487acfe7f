#include "spline/NotAKnotSpline.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace quilbo::spline {

namespace {

void setError(std::string* error, const char* text) {
  if (error) *error = text;
}

// Solves the tridiagonal system (sub-diagonal dl, diagonal d, super-diagonal du) for the
// right-hand side b by Gaussian elimination with partial pivoting; dl is reused for the
// second super-diagonal that row interchanges create. False when the matrix is singular.
bool solveTridiagonal(std::vector<double>& dl, std::vector<double>& d, std::vector<double>& du,
                      std::vector<double>& b) {
  const std::size_t n = d.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (std::fabs(d[i]) >= std::fabs(dl[i])) {
      if (d[i] == 0.0) return false;
      const double fact = dl[i] / d[i];
      d[i + 1] -= fact * du[i];
      b[i + 1] -= fact * b[i];
      dl[i] = 0.0;
    } else {
      const double fact = d[i] / dl[i];
      d[i] = dl[i];
      const double temp = d[i + 1];
      d[i + 1] = du[i] - fact * temp;
      if (i + 2 < n) {
        dl[i] = du[i + 1];
        du[i + 1] = -fact * dl[i];
      } else {
        dl[i] = 0.0;
      }
      du[i] = temp;
      const double tb = b[i];
      b[i] = b[i + 1];
      b[i + 1] = tb - fact * b[i + 1];
    }
  }
  if (d[n - 1] == 0.0) return false;
  b[n - 1] /= d[n - 1];
  if (n > 1) b[n - 2] = (b[n - 2] - du[n - 2] * b[n - 1]) / d[n - 2];
  for (std::size_t k = n - 2; k-- > 0;) {
    b[k] = (b[k] - du[k] * b[k + 1] - dl[k] * b[k + 2]) / d[k];
  }
  return true;
}

}  // namespace

std::optional<NotAKnotSpline> NotAKnotSpline::build(const std::vector<double>& x,
                                                    const std::vector<double>& y,
                                                    std::string* error) {
  if (x.size() != y.size()) {
    setError(error, "the abscissas and the values differ in number");
    return std::nullopt;
  }
  const std::size_t n = x.size();
  if (n < 2) {
    setError(error, "fewer than 2 points");
    return std::nullopt;
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (!std::isfinite(x[k]) || !std::isfinite(y[k])) {
      setError(error, "a point that is not a finite number");
      return std::nullopt;
    }
  }

  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&x](std::size_t a, std::size_t b) { return x[a] < x[b]; });

  std::vector<double> sx(n), sy(n);
  for (std::size_t k = 0; k < n; ++k) {
    sx[k] = x[order[k]];
    sy[k] = y[order[k]];
  }
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (sx[k + 1] == sx[k]) {
      setError(error, "two equal abscissas");
      return std::nullopt;
    }
  }

  std::vector<double> h, slope;
  CubicPieces::widthsAndSecants(sx, sy, h, slope);

  // The first derivative at every point.
  std::vector<double> deriv(n);
  if (n == 2) {
    deriv[0] = deriv[1] = slope[0];
  } else if (n == 3) {
    // Both end conditions fall on the middle point: the parabola through the three points.
    const double second = (slope[1] - slope[0]) / (sx[2] - sx[0]);
    deriv[0] = slope[0] - second * h[0];
    deriv[1] = slope[0] + second * h[0];
    deriv[2] = slope[1] + second * h[1];
  } else {
    // Continuity of the second derivative at the inner points; at the ends the
    // not-a-knot condition with the neighbouring row eliminated.
    std::vector<double> dl(n - 1), d(n), du(n - 1), rhs(n);
    const double first = h[0] + h[1];
    d[0] = h[1];
    du[0] = first;
    rhs[0] = ((h[0] + 2.0 * first) * h[1] * slope[0] + h[0] * h[0] * slope[1]) / first;
    for (std::size_t k = 1; k + 1 < n; ++k) {
      dl[k - 1] = h[k];
      d[k] = 2.0 * (h[k - 1] + h[k]);
      du[k] = h[k - 1];
      rhs[k] = 3.0 * (h[k] * slope[k - 1] + h[k - 1] * slope[k]);
    }
    const double hl = h[n - 2], hp = h[n - 3];
    const double last = hl + hp;
    dl[n - 2] = last;
    d[n - 1] = hp;
    rhs[n - 1] = (hl * hl * slope[n - 3] + (2.0 * last + hl) * hp * slope[n - 2]) / last;
    if (!solveTridiagonal(dl, d, du, rhs)) {
      setError(error, "the spline equations cannot be solved");
      return std::nullopt;
    }
    deriv = rhs;
  }

  return NotAKnotSpline(CubicPieces(std::move(sx), std::move(sy), deriv));
}

}  // namespace quilbo::spline
