#include "gui/RoundLineSpans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quilbo::gui {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The columns (relative to a, as pixel-centre positions X) where a row's centres may lie
// within `reach` of the segment from (0, 0) to (dx, dy): the union of the row's chords
// through the two end discs and the band along the segment, which is one interval because
// the shape is convex. Empty when lo >= hi.
void rowReach(double y, double dx, double dy, double length, double lengthSquared, double reach,
              double& lo, double& hi) {
  lo = kInfinity;
  hi = -kInfinity;
  const auto join = [&lo, &hi](double l, double h) {
    if (l >= h) return;
    lo = std::min(lo, l);
    hi = std::max(hi, h);
  };
  const double reachSquared = reach * reach;
  if (y * y < reachSquared) {
    const double h = std::sqrt(reachSquared - y * y);
    join(-h, h);
  }
  const double yb = y - dy;
  if (yb * yb < reachSquared) {
    const double h = std::sqrt(reachSquared - yb * yb);
    join(dx - h, dx + h);
  }
  if (lengthSquared == 0.0) return;
  // Within `reach` of the line: |x dy - y dx| < reach * length.
  double bandLo = -kInfinity, bandHi = kInfinity;
  if (dy != 0.0) {
    const double p = (y * dx - reach * length) / dy, q = (y * dx + reach * length) / dy;
    bandLo = std::min(p, q);
    bandHi = std::max(p, q);
  } else if (std::fabs(y * dx) >= reach * length) {
    return;
  }
  // Between the ends: 0 <= x dx + y dy <= length^2.
  double alongLo = -kInfinity, alongHi = kInfinity;
  if (dx != 0.0) {
    const double p = -y * dy / dx, q = (lengthSquared - y * dy) / dx;
    alongLo = std::min(p, q);
    alongHi = std::max(p, q);
  } else if (y * dy < 0.0 || y * dy > lengthSquared) {
    return;
  }
  join(std::max(bandLo, alongLo), std::min(bandHi, alongHi));
}

}  // namespace

bool roundLineSpans(QPoint a, QPoint b, const QRect& bounds, std::vector<PixelSpan>& spans) {
  const QRect reach(QPoint(std::min(a.x(), b.x()) - 2, std::min(a.y(), b.y()) - 2),
                    QPoint(std::max(a.x(), b.x()) + 2, std::max(a.y(), b.y()) + 2));
  if (!bounds.contains(reach)) return false;
  const int across = std::min(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
  const int along = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
  if (across > 0 && along > kLongestSlantingRoundLine) return false;

  const std::size_t before = spans.size();
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double lengthSquared = dx * dx + dy * dy;
  const double length = std::sqrt(lengthSquared);
  const double margin = kRoundLineMargin * length;
  // Pixel (x, y) has its centre at (x + 0.5, y + 0.5); only rows and columns from one
  // before the segment's first to its last can hold a centre within reach.
  const int firstRow = static_cast<int>(std::min(0.0, dy)) - 1;
  const int lastRow = static_cast<int>(std::max(0.0, dy));
  for (int row = firstRow; row <= lastRow; ++row) {
    const double y = row + 0.5;
    double lo, hi;
    rowReach(y, dx, dy, length, lengthSquared, 1.0 + 2.0 * kRoundLineMargin, lo, hi);
    if (lo >= hi) continue;
    const int fromColumn = static_cast<int>(std::floor(lo - 0.5));
    const int toColumn = static_cast<int>(std::ceil(hi - 0.5));
    int left = 1, right = 0;  // the covered columns of the row, none yet
    for (int column = fromColumn; column <= toColumn; ++column) {
      const double x = column + 0.5;
      // Within one pixel of an end: centres lie half a pixel off the integer ends, so
      // their squared distance to an end is a whole number and a half, never near 1.
      const double xb = x - dx, yb = y - dy;
      bool covered = x * x + y * y < 1.0 || xb * xb + yb * yb < 1.0;
      if (lengthSquared > 0.0) {
        const double along = x * dx + y * dy;
        if (along >= 0.0 && along <= lengthSquared) {
          const double across = std::fabs(x * dy - y * dx);  // distance times length
          if (std::fabs(across - length) < margin) {
            spans.resize(before);
            return false;
          }
          if (across < length) covered = true;
        }
      }
      if (!covered) continue;
      if (left > right) left = column;
      right = column;
    }
    if (left <= right) spans.push_back({a.y() + row, a.x() + left, a.x() + right});
  }
  return true;
}

}  // namespace quilbo::gui
