/*
 * Builds and evaluates the curve in two steps. stepIntervals marks the steps, and build checks the
 * points, cuts the rows between steps into maximal runs and fits one BoundedSpline to each run,
 * noting which run every non-step interval belongs to. operator() then finds x by binary search
 * and answers from a row itself, from the straight line of a step or an end, or from the run's
 * spline.
 */
#include "spline/SegmentCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quilbo::spline {

std::vector<bool> SegmentCurve::stepIntervals(const std::vector<double>& x) {
  const std::size_t intervals = x.size() < 2 ? 0 : x.size() - 1;
  std::vector<bool> step(intervals, false);
  auto width = [&x](std::size_t k) { return x[k + 1] - x[k]; };
  for (std::size_t k = 0; k < intervals; ++k) {
    const double w = width(k);
    if (w == 0.0) {
      step[k] = true;
      continue;
    }
    // The negated comparison leaves a NaN width unmarked. With widths 0.2, 0.003, 0.2, the middle
    // one is under 0.015 and under 0.25 × 0.2 = 0.05, so it is a step.
    if (intervals < 2 || !(w < kStepWidth)) continue;
    bool narrower = true;
    // An end interval has one neighbour, so only that one is compared.
    if (k > 0) narrower = narrower && w < kStepShareOfNeighbour * width(k - 1);
    if (k + 1 < intervals) narrower = narrower && w < kStepShareOfNeighbour * width(k + 1);
    step[k] = narrower;
  }
  return step;
}

std::optional<SegmentCurve> SegmentCurve::build(const std::vector<double>& x, const std::vector<double>& y,
                                                std::string* error) {
  auto refuse = [error](const char* why) -> std::optional<SegmentCurve> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (x.size() != y.size()) return refuse("the abscissas and the values differ in number");
  if (x.empty()) return refuse("no point");
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (!std::isfinite(x[k]) || !std::isfinite(y[k])) return refuse("a point that is not a finite number");
    if (k > 0 && x[k] < x[k - 1]) return refuse("abscissas that descend");
  }

  SegmentCurve curve(x, y, stepIntervals(x));
  const std::size_t intervals = curve.step_.size();
  curve.runOfInterval_.assign(intervals, 0);
  for (std::size_t first = 0; first < intervals;) {
    if (curve.step_[first]) {
      ++first;
      continue;
    }
    std::size_t last = first;  // the run's intervals are first to last
    while (last + 1 < intervals && !curve.step_[last + 1]) ++last;
    const auto from = static_cast<std::ptrdiff_t>(first);
    // The end is exclusive, so the run holds rows first to last + 1, both ends of its last
    // interval. With six rows and a step at interval 2, the runs take rows 0–2 and 3–5.
    const auto to = static_cast<std::ptrdiff_t>(last + 2);
    std::optional<BoundedSpline> run = BoundedSpline::build(std::vector<double>(x.begin() + from, x.begin() + to),
                                                           std::vector<double>(y.begin() + from, y.begin() + to),
                                                           error);
    // `error` was already set by BoundedSpline::build, which received it.
    if (!run) return std::nullopt;
    // The run's index is the size of runs_ before the push_back below.
    for (std::size_t k = first; k <= last; ++k) curve.runOfInterval_[k] = curve.runs_.size();
    curve.runs_.push_back(std::move(*run));
    first = last + 1;
  }
  return curve;
}

double SegmentCurve::line(std::size_t k, double x) const {
  const double x0 = x_[k], x1 = x_[k + 1], y0 = y_[k], y1 = y_[k + 1];
  if (x1 == x0) return y0;
  const double slope = (y1 - y0) / (x1 - x0);
  // Starting from the nearer row means x = x0 gives y0 exactly and x = x1 gives y1 exactly, with
  // no rounding from the slope.
  return (x - x0 <= x1 - x) ? y0 + (x - x0) * slope : y1 - (x1 - x) * slope;
}

double SegmentCurve::operator()(double x) const {
  const std::size_t n = x_.size();
  // The first row at or above x: a row's own x gives its value (the first of two rows on
  // one x, as the value below an edge).
  const std::size_t above =
      static_cast<std::size_t>(std::lower_bound(x_.begin(), x_.end(), x) - x_.begin());
  // lower_bound finds the first of equal x, so a shared x answers with the first row.
  if (above < n && x_[above] == x) return y_[above];
  // A single row has no interval, so step_ is empty.
  if (n == 1) return y_[0];
  // Beyond the ends the outermost interval's line is used, whether that interval is a step or part
  // of a run.
  if (above == 0) return line(0, x);
  if (above == n) return line(n - 2, x);
  const std::size_t k = above - 1;  // x lies inside interval k
  if (step_[k]) return line(k, x);
  return runs_[runOfInterval_[k]](x);
}

}  // namespace quilbo::spline
