#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "spline/BoundedSpline.h"
#include "spline/NotAKnotSpline.h"
#include "support/Tolerance.h"

using quilbo::spline::BoundedSpline;
using quilbo::spline::NotAKnotSpline;
using quilbo::test::nearlyEqual;

namespace {

// Points and values between them worked out by hand.
struct PointsCase {
  const char* name;
  std::vector<double> x, y;
  std::vector<std::pair<double, double>> expected;
};

void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.name; }

std::string caseName(const ::testing::TestParamInfo<PointsCase>& info) { return info.param.name; }

// Points on which the not-a-knot spline stays within every interval's values: it is kept,
// and its own contracts hold (2 points the line, 3 the parabola).
class WhereTheSplineStaysOnTheData : public ::testing::TestWithParam<PointsCase> {};

TEST_P(WhereTheSplineStaysOnTheData, ItIsTheNotAKnotSpline) {
  const PointsCase& c = GetParam();
  std::string error;
  const auto bounded = BoundedSpline::build(c.x, c.y, &error);
  ASSERT_TRUE(bounded) << error;
  EXPECT_TRUE(bounded->isNotAKnot());
  for (const auto& [x, value] : c.expected) {
    EXPECT_TRUE(nearlyEqual((*bounded)(x), value, 1e-12)) << c.name << " at " << x << ": " << (*bounded)(x);
  }
  const auto spline = NotAKnotSpline::build(c.x, c.y);
  ASSERT_TRUE(spline);
  for (double x = c.x.front() - 0.5; x <= c.x.back() + 0.5; x += 0.0625) {
    EXPECT_TRUE(nearlyEqual((*bounded)(x), (*spline)(x), 1e-12)) << c.name << " at " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WhereTheSplineStaysOnTheData,
    ::testing::Values(
        // A power law in log-log terms, a line through any number of points.
        PointsCase{"line2", {0.0, 2.0}, {8.0, 2.0}, {{1.0, 5.0}, {3.0, -1.0}}},
        PointsCase{"line4", {0.0, 0.5, 1.5, 3.0}, {1.0, 0.0, -2.0, -5.0}, {{1.0, -1.0}, {2.5, -4.0}}},
        // y = -x^2/6 + 7x/6, rising through 0, 1 and 3; its top at 3.5 lies beyond the points.
        PointsCase{"parabola3", {0.0, 1.0, 3.0}, {0.0, 1.0, 2.0}, {{0.5, 13.0 / 24.0}, {2.0, 5.0 / 3.0}, {4.0, 2.0}}},
        // y = 1 - x + x^3/8 falls all the way from 0 to 2 (its slope -1 + 3x^2/8 stays below 0).
        PointsCase{"cubic5", {0.0, 0.5, 1.0, 1.25, 1.5}, {1.0, 33.0 / 64.0, 0.125, -0.0058593750, -0.078125},
                 {{0.25, 0.751953125}, {0.75, 0.302734375}, {1.4, -0.057}}}),
    caseName);

// Points on which the not-a-knot spline overshoots an interval: every interval takes the
// shape-preserving cubic. The expected values are the Hermite cubics of the slopes the
// rule gives; each row names the part of the rule it pins.
class WhereTheSplineOvershoots : public ::testing::TestWithParam<PointsCase> {};

TEST_P(WhereTheSplineOvershoots, ItIsTheShapePreservingCubic) {
  const PointsCase& c = GetParam();
  std::string error;
  const auto bounded = BoundedSpline::build(c.x, c.y, &error);
  ASSERT_TRUE(bounded) << error;
  EXPECT_FALSE(bounded->isNotAKnot());
  for (const auto& [x, value] : c.expected) {
    EXPECT_TRUE(nearlyEqual((*bounded)(x), value, 1e-12)) << c.name << " at " << x << ": " << (*bounded)(x);
  }
  for (std::size_t k = 0; k < c.x.size(); ++k) EXPECT_EQ((*bounded)(c.x[k]), c.y[k]) << c.name << " point " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WhereTheSplineOvershoots,
    ::testing::Values(
        // A step: slope 0 at every point (the secants around the inner points differ in
        // sign or vanish), so flat pieces and a smooth step between.
        PointsCase{"step",
                     {0.0, 1.0, 2.0, 3.0},
                     {0.0, 0.0, 1.0, 1.0},
                     {{-1.0, 0.0}, {0.5, 0.0}, {1.25, 0.15625}, {1.5, 0.5}, {2.5, 1.0}, {4.0, 1.0}}},
        // Secants 1 and 0.1 over widths 1 and 2: inner slope 9 / (5 / 1 + 4 / 0.1) = 0.2;
        // the three-point estimates 1.3 at the start and -0.5 at the end, which points
        // against its secant and becomes 0.
        PointsCase{"levellingOff", {0.0, 1.0, 3.0}, {0.0, 1.0, 1.2}, {{0.5, 0.6375}, {2.0, 1.15}}},
        // Secants 1 and 4 over equal widths: inner slope 6 / (3 + 3 / 4) = 1.6; the start
        // estimate -0.5 becomes 0, the end estimate is 5.5.
        PointsCase{"steepening", {0.0, 1.0, 2.0}, {0.0, 1.0, 5.0}, {{0.5, 0.3}, {1.5, 2.5125}}},
        // A peak: slope 0 at the top; the start estimate 4 is held to 3 times its secant,
        // since the secants differ in sign; the end estimate -8 stays.
        PointsCase{"peak", {0.0, 1.0, 2.0}, {0.0, 1.0, -4.0}, {{0.5, 0.875}, {1.5, -0.5}}},
        // Secants 1, 0.1 and 3.8 over widths 1, 2 and 1: inner slopes 0.2 and
        // 9 / (4 / 0.1 + 5 / 3.8); halfway through the middle interval the Hermite cubic
        // gives 1.1 + 2 (0.2 - m2) / 8.
        PointsCase{"plateau",
                     {0.0, 1.0, 3.0, 4.0},
                     {0.0, 1.0, 1.2, 5.0},
                     {{2.0, 1.1 + 2.0 * (0.2 - 9.0 / (40.0 + 5.0 / 3.8)) / 8.0}}}),
    caseName);

// The logarithms of chromium's mass attenuation coefficient around its K edge: above the
// edge at 5.9892 keV the next row, 6 keV, lies 0.2 % away; the not-a-knot spline through
// them swings far beyond the data. The bounded one stays between every two neighbouring
// points and falls wherever the data fall.
TEST(BoundedSpline, RowsCloseTogetherAboveAnEdgeGiveNoSwing) {
  const std::vector<double> keV{5.9892, 6.0, 8.0, 10.0, 15.0, 20.0, 30.0};
  const std::vector<double> cm2PerG{597.7, 516.0, 251.3, 138.6, 45.71, 20.38, 6.434};
  std::vector<double> x, y;
  for (std::size_t k = 0; k < keV.size(); ++k) {
    x.push_back(std::log(keV[k]));
    y.push_back(std::log(cm2PerG[k]));
  }
  const auto free = NotAKnotSpline::build(x, y);
  ASSERT_TRUE(free);
  bool freeLeavesTheData = false;
  const auto bounded = BoundedSpline::build(x, y);
  ASSERT_TRUE(bounded);
  EXPECT_FALSE(bounded->isNotAKnot());
  for (std::size_t k = 0; k + 1 < x.size(); ++k) {
    double previous = y[k];
    for (int step = 1; step <= 64; ++step) {
      const double at = x[k] + (x[k + 1] - x[k]) * step / 64.0;
      const double value = (*bounded)(at);
      EXPECT_LE(value, previous) << "at " << std::exp(at) << " keV";
      EXPECT_GE(value, y[k + 1]) << "at " << std::exp(at) << " keV";
      previous = value;
      if ((*free)(at) > y[k] || (*free)(at) < y[k + 1]) freeLeavesTheData = true;
    }
  }
  EXPECT_TRUE(freeLeavesTheData);  // the case needs the bound
}

TEST(BoundedSpline, RefusesWhatTheNotAKnotSplineRefuses) {
  const std::vector<std::pair<std::vector<double>, std::vector<double>>> refused{
      {{1.0}, {2.0}}, {{1.0, 2.0, 1.0}, {1.0, 2.0, 3.0}}, {{1.0, 2.0}, {1.0}}};
  for (const auto& [x, y] : refused) {
    std::string bounded, free;
    EXPECT_FALSE(BoundedSpline::build(x, y, &bounded));
    EXPECT_FALSE(NotAKnotSpline::build(x, y, &free));
    EXPECT_EQ(bounded, free);
    EXPECT_NE(bounded, "");
  }
}

TEST(BoundedSpline, SortsThePointsItself) {
  const auto bounded = BoundedSpline::build({2.0, 0.0, 3.0, 1.0}, {1.0, 0.0, 1.0, 0.0});
  ASSERT_TRUE(bounded);
  EXPECT_TRUE(nearlyEqual((*bounded)(1.25), 0.15625, 1e-12));
}

}  // namespace
