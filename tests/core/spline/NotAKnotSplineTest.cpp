/*
 * Checks NotAKnotSpline::build and the spline it returns in five ways: polynomials of degree up to
 * three must come back exactly, inside and beyond the points; uneven points must match reference
 * values; unsorted input must give the same spline as sorted input; values at the points must come
 * back bit for bit; and bad input must be refused with a fixed message. build returns something
 * that tests as false on refusal and otherwise dereferences to a callable spline. It writes its
 * reason into the optional error string. Each parameterised suite pairs a case struct with a
 * PrintTo and a name generator, so failures and test names show the row's name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/Tolerance.h"
#include "spline/NotAKnotSpline.h"

using quilbo::spline::NotAKnotSpline;
using quilbo::test::nearlyEqual;

namespace {

// A polynomial of degree at most 3 must come back exactly (to rounding) from any set of
// points the spline can take: 2 points give the line, 3 the parabola, 4 or more any cubic.
struct PolynomialCase {
  const char* name;
  std::vector<double> x;
  // The exact function: it is sampled at x to make the data, then compared against the spline at
  // other abscissas.
  std::function<double(double)> f;
};

// Lets gtest print a failing row by its name; without it gtest would fall back to dumping the
// struct's bytes, and it cannot print a std::function.
void PrintTo(const PolynomialCase& c, std::ostream* os) { *os << c.name; }

class SplineReproducesPolynomial : public ::testing::TestWithParam<PolynomialCase> {};

TEST_P(SplineReproducesPolynomial, InsideAndOnTheEndPieces) {
  const PolynomialCase& c = GetParam();
  std::vector<double> y;
  for (double x : c.x) y.push_back(c.f(x));
  std::string error;
  const auto spline = NotAKnotSpline::build(c.x, y, &error);
  ASSERT_TRUE(spline) << error;
  // These abscissas run from -3 to 6, past both ends of every case's points (line2 spans only 0.5
  // to 2.0, cubic8 -2 to 3.5), so the extrapolating end pieces must reproduce the polynomial as
  // well.
  for (double x : {-3.0, -0.7, 0.0, 0.1, 0.55, 1.3, 2.0, 2.9, 4.4, 6.0}) {
    // The allowance is absolute for |f| up to 1 and relative above: f = 50 allows 5e-11, f = 0.2
    // allows 1e-12.
    EXPECT_LE(std::fabs((*spline)(x) - c.f(x)), 1e-12 * std::fmax(1.0, std::fabs(c.f(x))))
        << c.name << " at " << x << ": " << (*spline)(x) << " against " << c.f(x);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplineReproducesPolynomial,
    ::testing::Values(
        PolynomialCase{"line2", {0.5, 2.0}, [](double x) { return 3.0 - 1.25 * x; }},
        PolynomialCase{"line5", {-1.0, 0.2, 0.3, 1.9, 4.0}, [](double x) { return 0.5 + 2.0 * x; }},
        PolynomialCase{"parabola3", {-0.5, 0.4, 2.2},
                       [](double x) { return 1.0 - 0.5 * x + 0.75 * x * x; }},
        PolynomialCase{"parabola6", {0.0, 0.3, 1.1, 1.5, 2.8, 3.0},
                       [](double x) { return -2.0 + x - 1.5 * x * x; }},
        PolynomialCase{"cubic4", {-1.0, 0.1, 0.9, 3.0},
                       [](double x) { return 0.25 - x + 0.5 * x * x - 0.3 * x * x * x; }},
        PolynomialCase{"cubic8", {-2.0, -1.1, -0.2, 0.0, 0.7, 1.8, 2.1, 3.5},
                       [](double x) { return 1.0 + 2.0 * x - 0.4 * x * x + 0.2 * x * x * x; }}),
    [](const ::testing::TestParamInfo<PolynomialCase>& info) { return std::string(info.param.name); });

// Reference values of the not-a-knot spline for uneven points that are not a polynomial.
// They were computed independently, in exact rational arithmetic: the four coefficients
// of every piece as unknowns, with interpolation at both ends of each piece, continuity of
// the first and second derivative at the inner points and of the third derivative at the
// second and the last-but-one point, solved by dense Gauss-Jordan elimination over
// fractions, then rounded to 17 significant digits. The abscissas outside the points
// check the extrapolation on the end pieces.
struct ReferenceCase {
  const char* name;
  std::vector<double> x, y;
  std::vector<std::pair<double, double>> expected;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class SplineMatchesReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(SplineMatchesReference, AtEveryAbscissa) {
  const ReferenceCase& c = GetParam();
  std::string error;
  const auto spline = NotAKnotSpline::build(c.x, c.y, &error);
  ASSERT_TRUE(spline) << error;
  for (const auto& [x, value] : c.expected) {
    // The references carry 17 significant digits, so any difference beyond the 1e-12 allowance
    // comes from the spline, not from the stored values.
    EXPECT_TRUE(nearlyEqual((*spline)(x), value, 1e-12))
        << c.name << " at " << x << ": " << (*spline)(x) << " against " << value;
  }
  // At the points themselves a tighter allowance of 1e-13 holds; exact equality there is pinned
  // separately by KeepsTheValuesAtItsPointsExactly.
  for (std::size_t k = 0; k < c.x.size(); ++k) {
    EXPECT_TRUE(nearlyEqual((*spline)(c.x[k]), c.y[k], 1e-13)) << c.name << " at point " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplineMatchesReference,
    ::testing::Values(
        ReferenceCase{"seven",
                      {-1.0, 0.25, 0.75, 2.5, 3.0, 4.5, 7.0},
                      {2.0, -1.5, 0.5, 3.25, 1.0, -2.0, 0.75},
                      {{-2.0, 24.990793495950989},
                       {-0.5, -1.7244107626802698},
                       {0.5, -0.56940356174966034},
                       {1.6, 3.5204082031203989},
                       {2.75, 2.1920079738431908},
                       {3.75, -1.3497657583090763},
                       {6.0, -0.49384582570073526},
                       {8.5, -0.42013061152794157}}},
        ReferenceCase{"five",
                      {0.0, 0.3, 1.0, 1.2, 2.0},
                      {1.0, 0.2, -0.7, 0.4, 2.5},
                      {{-0.4, 0.18715254237288137},
                       {0.15, 0.67949160108958839},
                       {0.65, -0.87948463983050851},
                       {1.1, -0.22687832929782081},
                       {1.6, 3.0367021791767557},
                       {2.3, -2.6962003631961258}}}),
    [](const ::testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

// These are the "seven" reference points shuffled with their values kept paired (3.0 with 1.0,
// -1.0 with 2.0, 7.0 with 0.75 and so on). The results must therefore equal the reference, both
// inside at 1.6 and in the extrapolation at 8.5 beyond the largest point 7.0.
TEST(NotAKnotSpline, SortsThePointsItself) {
  const std::vector<double> x{3.0, -1.0, 7.0, 0.25, 4.5, 0.75, 2.5};
  const std::vector<double> y{1.0, 2.0, 0.75, -1.5, -2.0, 0.5, 3.25};
  const auto spline = NotAKnotSpline::build(x, y);
  ASSERT_TRUE(spline);
  EXPECT_TRUE(nearlyEqual((*spline)(1.6), 3.5204082031203989, 1e-12));
  EXPECT_TRUE(nearlyEqual((*spline)(8.5), -0.42013061152794157, 1e-12));
}

TEST(NotAKnotSpline, KeepsTheValuesAtItsPointsExactly) {
  const std::vector<double> x{0.0, 0.4, 1.3, 1.5, 2.9, 4.0};
  const std::vector<double> y{8.3125, 7.25, 5.0625, 4.5, 1.0, -3.75};
  const auto spline = NotAKnotSpline::build(x, y);
  ASSERT_TRUE(spline);
  // EXPECT_EQ, not a tolerance: evaluating at a point must return the stored value with no
  // rounding error.
  for (std::size_t k = 0; k < x.size(); ++k) EXPECT_EQ((*spline)(x[k]), y[k]) << k;
}

struct RefusalCase {
  const char* name;
  std::vector<double> x, y;
  // The exact text build writes into its error string. The test compares strings for equality, so
  // rewording a message breaks these rows.
  const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SplineRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SplineRefuses, WithAReason) {
  const RefusalCase& c = GetParam();
  std::string error;
  EXPECT_FALSE(NotAKnotSpline::build(c.x, c.y, &error));
  EXPECT_EQ(error, c.reason);
}

// In equalApartUnsorted the repeated 2.0 sits at entries 1 and 4, not side by side, so duplicates
// must be caught whatever the input order. notFinite puts a NaN among the values, not the
// abscissas.
INSTANTIATE_TEST_SUITE_P(
    Table, SplineRefuses,
    ::testing::Values(RefusalCase{"none", {}, {}, "fewer than 2 points"},
                      RefusalCase{"one", {1.0}, {2.0}, "fewer than 2 points"},
                      RefusalCase{"equalPair", {1.0, 1.0}, {2.0, 3.0}, "two equal abscissas"},
                      RefusalCase{"equalApartUnsorted",
                                  {0.5, 2.0, 1.0, 3.0, 2.0},
                                  {1.0, 2.0, 3.0, 4.0, 5.0},
                                  "two equal abscissas"},
                      RefusalCase{"lengthsDiffer",
                                  {1.0, 2.0, 3.0},
                                  {1.0, 2.0},
                                  "the abscissas and the values differ in number"},
                      RefusalCase{"notFinite",
                                  {1.0, 2.0, 3.0},
                                  {1.0, std::nan(""), 2.0},
                                  "a point that is not a finite number"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
