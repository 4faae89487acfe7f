#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spline/CubicPieces.h"
#include "support/Tolerance.h"

using quilbo::spline::CubicPieces;
using quilbo::test::nearlyEqual;

namespace {

// One piece from (x0, y0) to (x1, y1) with the given end slopes, and whether its values
// stay within y0 and y1. Each row says where the piece turns and why.
struct PieceCase {
  const char* name;
  double x0, x1, y0, y1, startSlope, endSlope;
  bool staysWithin;
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class OnePiece : public ::testing::TestWithParam<PieceCase> {};

TEST_P(OnePiece, KnowsWhetherItStaysWithinItsEndValues) {
  const PieceCase& c = GetParam();
  const CubicPieces p({c.x0, c.x1}, {c.y0, c.y1}, {c.startSlope, c.endSlope});
  EXPECT_EQ(p.staysWithinItsEndValues(0), c.staysWithin) << c.name;
}

TEST_P(OnePiece, IsTheHermiteCubicOfItsValuesAndSlopes) {
  const PieceCase& c = GetParam();
  const CubicPieces p({c.x0, c.x1}, {c.y0, c.y1}, {c.startSlope, c.endSlope});
  const double h = c.x1 - c.x0;
  EXPECT_EQ(p(c.x0), c.y0);
  EXPECT_EQ(p(c.x1), c.y1);
  EXPECT_TRUE(nearlyEqual(p.startSlope(0), c.startSlope, 1e-12));
  EXPECT_TRUE(nearlyEqual(p.endSlope(0), c.endSlope, 1e-12)) << p.endSlope(0);
  // At the middle the Hermite cubic is the mean of the end values plus h (m0 - m1) / 8.
  EXPECT_TRUE(nearlyEqual(p(c.x0 + 0.5 * h), 0.5 * (c.y0 + c.y1) + h * (c.startSlope - c.endSlope) / 8.0, 1e-12))
      << p(c.x0 + 0.5 * h);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OnePiece,
    ::testing::Values(
        PieceCase{"straightLine", 1.0, 3.0, 2.0, 5.0, 1.5, 1.5, true},
        PieceCase{"flatAtBothEnds", 0.0, 1.0, 0.0, 1.0, 0.0, 0.0, true},
        PieceCase{"steepestStartThatStaysWithin", 0.0, 1.0, 0.0, 1.0, 3.0, 0.0, true},
        PieceCase{"tooSteepAtTheStartRisesAboveTheEnd", 0.0, 1.0, 0.0, 1.0, 4.0, 0.0, false},
        PieceCase{"startingTheWrongWayDipsBelowTheStart", 0.0, 1.0, 0.0, 1.0, -1.0, 1.0, false},
        PieceCase{"fallingAndTooSteepAtTheEndDipsBelowTheEnd", 2.0, 4.0, 3.0, 1.0, 0.0, -4.0, false},
        PieceCase{"fallingAndStartingUpwardRisesAboveTheStart", 2.0, 4.0, 3.0, 1.0, 0.5, -1.0, false},
        // Start and end slope sum to twice the secant: no cubic term, a parabola.
        PieceCase{"parabolaTurningInside", 0.0, 1.0, 0.0, 1.0, 3.0, -1.0, false},
        PieceCase{"parabolaTurningAtTheEnd", 0.0, 1.0, 0.0, 1.0, 2.0, 0.0, true},
        // The derivative 3 t^2 vanishes only at the start.
        PieceCase{"cubicFlatOnlyAtTheStart", 0.0, 1.0, 0.0, 1.0, 0.0, 3.0, true},
        PieceCase{"constant", 0.5, 0.75, 4.0, 4.0, 0.0, 0.0, true},
        PieceCase{"constantValuesWithASlope", 0.5, 0.75, 4.0, 4.0, 0.1, 0.1, false}),
    [](const ::testing::TestParamInfo<PieceCase>& info) { return std::string(info.param.name); });

TEST(CubicPieces, FindsThePieceOfEachAbscissaAndExtendsTheEndPieces) {
  // x^2 up to 1, then the line 2x - 1 that leaves it with the same slope: the Hermite
  // pieces of these values and slopes are x^2 on the first piece and the line on the
  // other two, so a wrong piece gives a wrong value.
  const CubicPieces p({0.0, 1.0, 3.0, 4.0}, {0.0, 1.0, 5.0, 7.0}, {0.0, 2.0, 2.0, 2.0});
  const std::vector<std::pair<double, double>> expected{{-1.0, 1.0}, {0.0, 0.0}, {0.5, 0.25}, {1.0, 1.0},
                                                        {2.0, 3.0},  {3.0, 5.0}, {3.5, 6.0},  {4.0, 7.0},
                                                        {5.0, 9.0}};
  for (const auto& [x, value] : expected) EXPECT_TRUE(nearlyEqual(p(x), value, 1e-12)) << x << ": " << p(x);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(p.staysWithinItsEndValues(k)) << k;
}

}  // namespace
