#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/ReadoutPosition.h"
#include "chart/ChartCoordinates.h"

using quilbo::chart::PastLastPoint;
namespace chart = quilbo::chart;

namespace {

// --- positions -------------------------------------------------------------------------

struct PositionCase {
  double value;
  double expected;  // as the chart scales state it, to their printed digits
  double tolerance;
};

class ChartX : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ChartX, PlacesAnEnergyOnTheLogarithmicAxis) {
  const PositionCase& c = GetParam();
  EXPECT_NEAR(chart::chartX(c.value), c.expected, c.tolerance) << "E = " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Energies, ChartX,
    ::testing::Values(PositionCase{0.001, 0.0, 1e-12},    // 1 keV at the axis origin
                      PositionCase{0.01, 2.3026, 1e-4},   // one decade: ln 10
                      PositionCase{1.0, 6.90776, 1e-5},   // 3 ln 10
                      PositionCase{98.7, 11.5, 1e-3},     // the frame's right side
                      PositionCase{100.0, 11.513, 1e-3}));

// The grid lines stand where the curves put the energies they are labelled with: the line
// at step x 10^decade keV is at chartX of that energy.
TEST(DecadeGrid, LinesStandWhereTheCurvesPutTheirEnergies) {
  for (int decade = 0; decade <= 4; ++decade) {
    for (int step = 1; step <= 10; ++step) {
      const double energyMeV = 0.001 * step * std::pow(10.0, decade);
      EXPECT_NEAR(chart::decadeGridPosition(decade, step), chart::chartX(energyMeV), 1e-12)
          << step << " x 10^" << decade << " keV";
    }
  }
  EXPECT_EQ(chart::decadeGridPosition(0, 1), 0.0);
  EXPECT_NEAR(chart::decadeGridPosition(1, 1), 2.3026, 1e-4);  // one decade: ln 10
}

class ReadoutPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ReadoutPosition, UsesTheStoredConstant) {
  const PositionCase& c = GetParam();
  EXPECT_NEAR(chart::readoutPosition(c.value), c.expected, c.tolerance) << "v = " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadoutPosition,
    ::testing::Values(PositionCase{1.0, 6.909, 0.0},      // exactly the constant
                      PositionCase{0.001, 0.0012, 1e-4},  // 1 keV, right of the origin
                      PositionCase{0.01, 2.3038, 1e-4},
                      PositionCase{10.0, 9.2116, 1e-4},
                      PositionCase{19.96, 9.903, 1e-3},   // the attenuation read-out's bound
                      PositionCase{20.0, 9.9047, 1e-4}));

TEST(ReadoutPosition, LiesRightOfTheCurvesByTheConstantsDifference) {
  for (double e : {0.001, 0.5, 1.0, 20.0, 100000.0}) {
    EXPECT_NEAR(chart::readoutPosition(e) - chart::chartX(e), 0.0012, 5e-5) << e;
  }
}

// --- the nearest point -------------------------------------------------------------------

// Points (entry 0 unused) with an absorption edge at 10 keV (points 2 and 3). Read-out
// positions: 0.0012, 2.3038 (twice), 4.6064, 6.909, 9.2116, 9.9047.
const std::vector<double> kEnergies = {0.0, 0.001, 0.01, 0.01, 0.1, 1.0, 10.0, 20.0};
const int kCount = 7;
const float kEdgeX = static_cast<float>(std::log(0.01) + 6.909);  // the edge, as a pointer

struct NearestCase {
  float x;
  int noPoint;    // the point with PastLastPoint::NoPoint
  int lastPoint;  // the point with PastLastPoint::LastPoint
};

class NearestPoint : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestPoint, TakesThePointNearestThePointer) {
  const NearestCase& c = GetParam();
  EXPECT_EQ(chart::nearestPoint(kEnergies.data(), kCount, c.x, PastLastPoint::NoPoint), c.noPoint)
      << "x = " << c.x;
  EXPECT_EQ(chart::nearestPoint(kEnergies.data(), kCount, c.x, PastLastPoint::LastPoint),
            c.lastPoint)
      << "x = " << c.x;
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, NearestPoint,
    ::testing::Values(NearestCase{0.0f, 0, 0},       // left of point 1
                      NearestCase{0.001f, 0, 0},
                      NearestCase{0.0013f, 1, 1},    // just right of point 1
                      NearestCase{1.0f, 1, 1},       // nearer to point 1
                      NearestCase{1.2f, 2, 2},       // nearer to the edge: its lower point
                      NearestCase{2.3f, 2, 2},       // just left of the edge
                      NearestCase{kEdgeX, 3, 3},     // on the edge: its upper point
                      NearestCase{2.31f, 3, 3},      // right of the edge
                      NearestCase{3.5f, 4, 4},
                      NearestCase{6.909f, 5, 5},     // on point 5
                      NearestCase{9.0f, 6, 6},
                      NearestCase{9.9f, 7, 7},       // nearer to the last point
                      NearestCase{9.95f, 0, 7},      // right of the last point
                      NearestCase{11.5f, 0, 7}));

TEST(NearestPointTie, ExactlyHalfwayTakesThePointToTheRight) {
  // Points at read-out positions exactly 4.75 and 5.25 in double precision.
  const std::vector<double> e = {0.0, 0.001, quilbo::test::energyAtReadoutPosition(4.75),
                                 quilbo::test::energyAtReadoutPosition(5.25), 20.0};
  for (PastLastPoint past : {PastLastPoint::NoPoint, PastLastPoint::LastPoint}) {
    EXPECT_EQ(chart::nearestPoint(e.data(), 4, 5.0f, past), 3);
    EXPECT_EQ(chart::nearestPoint(e.data(), 4, std::nextafter(5.0f, 0.0f), past), 2);
    EXPECT_EQ(chart::nearestPoint(e.data(), 4, std::nextafter(5.0f, 10.0f), past), 3);
  }
}

TEST(NearestPointRounding, ComparesThePositionInSinglePrecision) {
  // A first point whose position rounds down to single precision: a pointer at that
  // single-precision value lies left of the exact position, yet counts as on the point.
  const double e1 = quilbo::test::energyWhosePositionRoundsDown();
  const float x = static_cast<float>(std::log(e1) + 6.909);
  ASSERT_LT(static_cast<double>(x), std::log(e1) + 6.909);
  const std::vector<double> e = {0.0, e1, 0.01};
  EXPECT_EQ(chart::nearestPoint(e.data(), 2, x, PastLastPoint::NoPoint), 1);
  EXPECT_EQ(chart::nearestPoint(e.data(), 2, std::nextafter(x, 0.0f), PastLastPoint::NoPoint), 0);
}

struct CountCase {
  int pointCount;
  float x;
  int noPoint;
  int lastPoint;
};

class NearestPointCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(NearestPointCount, ReadsNothingBeyondPointN) {
  // Entry 3 is left over from a longer material; entry 4 holds no energy.
  const std::vector<double> e = {0.0, 0.001, 0.01, 1.0, 0.0};
  const CountCase& c = GetParam();
  EXPECT_EQ(chart::nearestPoint(e.data(), c.pointCount, c.x, PastLastPoint::NoPoint), c.noPoint)
      << "N = " << c.pointCount << ", x = " << c.x;
  EXPECT_EQ(chart::nearestPoint(e.data(), c.pointCount, c.x, PastLastPoint::LastPoint),
            c.lastPoint)
      << "N = " << c.pointCount << ", x = " << c.x;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, NearestPointCount,
    ::testing::Values(CountCase{2, 2.0f, 2, 2},
                      CountCase{2, 5.0f, 0, 2},    // entry 3 (x 6.909) is not a point
                      CountCase{1, 5.0f, 0, 1},
                      CountCase{1, 0.001f, 0, 0},  // left of the only point
                      CountCase{0, 5.0f, 0, 0},
                      CountCase{-1, 5.0f, 0, 0},
                      CountCase{3, 5.0f, 3, 3},
                      CountCase{4, 9.0f, 0, 0}));  // point 4 has no logarithm

TEST(NearestPointCount, WithoutEnergiesFindsNoPoint) {
  EXPECT_EQ(chart::nearestPoint(nullptr, 5, 1.0f, PastLastPoint::LastPoint), 0);
}

TEST(NearestPointEnergy, WithoutLogarithmOnTheWayFindsNoPoint) {
  for (double bad : {0.0, -1.0, std::nan("")}) {
    const std::vector<double> e = {0.0, 0.001, 0.01, bad, 1.0};
    EXPECT_EQ(chart::nearestPoint(e.data(), 4, 5.0f, PastLastPoint::LastPoint), 0) << bad;
    EXPECT_EQ(chart::nearestPoint(e.data(), 4, 5.0f, PastLastPoint::NoPoint), 0) << bad;
    // A pointer whose search ends before the entry is read out as usual.
    EXPECT_EQ(chart::nearestPoint(e.data(), 4, 1.0f, PastLastPoint::LastPoint), 1) << bad;
  }
}

}  // namespace
