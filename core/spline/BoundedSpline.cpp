#include "spline/BoundedSpline.h"

#include <cmath>

#include "spline/NotAKnotSpline.h"

namespace quilbo::spline {

namespace {

// The slopes of the shape-preserving piecewise cubic Hermite interpolant at the ascending
// points (x, y), n >= 2 (the slopes of Fritsch and Butland): at an inner point 0 where
// the secants on either side differ in sign or one is 0, else their harmonic mean
// weighted by the interval widths; at an end the three-point estimate, set to 0 when it
// points against the end secant and held to 3 times that secant when the secants differ
// in sign. With these slopes each piece meets the conditions of Fritsch and Carlson for a
// monotone cubic and so stays within its interval's two values.
std::vector<double> monotoneSlopes(const std::vector<double>& x, const std::vector<double>& y) {
  const std::size_t n = x.size();
  const std::size_t pieces = n - 1;
  std::vector<double> h, secant;
  CubicPieces::widthsAndSecants(x, y, h, secant);
  std::vector<double> slope(n);
  if (n == 2) {
    slope[0] = slope[1] = secant[0];
    return slope;
  }
  for (std::size_t k = 1; k < pieces; ++k) {
    const double before = secant[k - 1], after = secant[k];
    if (before == 0.0 || after == 0.0 || (before > 0.0) != (after > 0.0)) {
      slope[k] = 0.0;
      continue;
    }
    const double w1 = 2.0 * h[k] + h[k - 1];
    const double w2 = h[k] + 2.0 * h[k - 1];
    slope[k] = (w1 + w2) / (w1 / before + w2 / after);
  }
  auto endSlope = [](double hNear, double hFar, double near, double far) {
    const double estimate = ((2.0 * hNear + hFar) * near - hNear * far) / (hNear + hFar);
    if (estimate == 0.0 || near == 0.0 || (estimate > 0.0) != (near > 0.0)) return 0.0;
    if ((near > 0.0) != (far > 0.0) && std::fabs(estimate) > 3.0 * std::fabs(near)) return 3.0 * near;
    return estimate;
  };
  slope[0] = endSlope(h[0], h[1], secant[0], secant[1]);
  slope[n - 1] = endSlope(h[pieces - 1], h[pieces - 2], secant[pieces - 1], secant[pieces - 2]);
  return slope;
}

}  // namespace

std::optional<BoundedSpline> BoundedSpline::build(const std::vector<double>& x, const std::vector<double>& y,
                                                  std::string* error) {
  const std::optional<NotAKnotSpline> spline = NotAKnotSpline::build(x, y, error);
  if (!spline) return std::nullopt;
  const CubicPieces& free = spline->pieces();
  const std::size_t pieces = free.pointCount() - 1;
  bool staysWithin = true;
  for (std::size_t k = 0; k < pieces && staysWithin; ++k) staysWithin = free.staysWithinItsEndValues(k);
  if (staysWithin) return BoundedSpline(free, true);

  const std::vector<double>& sx = free.abscissas();
  const std::vector<double>& sy = free.values();
  return BoundedSpline(CubicPieces(sx, sy, monotoneSlopes(sx, sy)), false);
}

}  // namespace quilbo::spline
