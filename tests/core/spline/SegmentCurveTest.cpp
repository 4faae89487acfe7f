#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "spline/BoundedSpline.h"
#include "spline/SegmentCurve.h"
#include "support/Tolerance.h"

using quilbo::spline::BoundedSpline;
using quilbo::spline::SegmentCurve;
using quilbo::test::nearlyEqual;
using quilbo::test::powerLaw;

namespace {

std::vector<double> logs(const std::vector<double>& values) {
  std::vector<double> out;
  for (double v : values) out.push_back(std::log(v));
  return out;
}

// One segment's energies and the intervals between them that are steps.
struct StepCase {
  const char* name;
  std::vector<double> keV;
  std::vector<bool> step;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepIntervals : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepIntervals, AreTheIntervalsMuchNarrowerThanTheirNeighbours) {
  const StepCase& c = GetParam();
  EXPECT_EQ(SegmentCurve::stepIntervals(logs(c.keV)), c.step) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepIntervals,
    ::testing::Values(
        // The supplied rows beside absorption edges: 0.18 %, 0.003 %, 1.0 % of the energy
        // above an edge, 0.04 % below one.
        StepCase{"chromiumAboveItsKEdge", {5.9892, 6.0, 8.0, 10.0, 15.0}, {true, false, false, false}},
        StepCase{"molybdenumAboveItsKEdge", {19.9995, 20.0, 30.0, 40.0}, {true, false, false}},
        StepCase{"thuliumAboveItsKEdge", {59.3896, 60.0, 80.0, 100.0}, {true, false, false}},
        StepCase{"actiniumBelowAnEdge", {4.656, 5.0, 5.002}, {false, true}},
        // A row repeated a hair above itself inside a segment, and two rows whose energies
        // single precision tells apart but whose logarithms it does not (width 0).
        StepCase{"rowRepeatedInside", {10.0, 15.0, 15.0001, 20.0}, {false, true, false}},
        StepCase{"twoRowsOnOneAbscissa", {10.0, 15.0, 15.0, 20.0}, {false, true, false}},
        StepCase{"twoRowsOnOneAbscissaAlone", {15.0, 15.0}, {true}},
        // Not steps: a lone interval (two rows give the straight line anyway), intervals
        // as narrow as each other (neodymium's L subshell edges, 0.25 % apart), one just
        // wider than 1.5 %, one narrow but not a quarter of its neighbour.
        StepCase{"twoRows", {5.9892, 6.0}, {false}},
        StepCase{"evenlyNarrow", {1.0, 1.0025, 1.005}, {false, false}},
        StepCase{"justWiderThanAStep", {10.0, 10.16, 15.0, 20.0}, {false, false, false}},
        StepCase{"narrowButNotMuchNarrower", {3.0, 3.04, 3.1}, {false, false}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Chromium above its K edge, as the supplied file holds it (keV; mass attenuation and
// energy-transfer coefficients, cm2/g). The 6 keV row lies 0.18 % above the edge row:
// the attenuation falls by 14 % over it, the energy transfer stays.
const std::vector<double> kChromiumKeV{5.9892, 6.0, 8.0, 10.0, 15.0, 20.0, 30.0, 40.0};
const std::vector<double> kChromiumMu{597.7, 516.0, 251.3, 138.6, 45.71, 20.38, 6.434, 2.856};
const std::vector<double> kChromiumMuTr{402.7, 402.7, 208.7, 119.3, 40.93, 18.46, 5.780, 2.482};

SegmentCurve chromium(const std::vector<double>& cm2PerG) {
  auto curve = SegmentCurve::build(logs(kChromiumKeV), logs(cm2PerG));
  EXPECT_TRUE(curve);
  return *curve;
}

// Across the step the curve is the straight line through its two rows; from 6 keV up it is
// the bounded spline of those rows alone, whose shape no longer comes from the step.
TEST(SegmentCurve, StepIsItsLogLogLineAndTheRestTheSplineOfTheOtherRows) {
  const SegmentCurve mu = chromium(kChromiumMu);
  for (double keV : {5.99, 5.995, 5.999}) {
    EXPECT_TRUE(nearlyEqual(std::exp(mu(std::log(keV))), powerLaw(5.9892, 597.7, 6.0, 516.0, keV), 1e-12)) << keV;
  }
  const auto rest = BoundedSpline::build(logs({kChromiumKeV.begin() + 1, kChromiumKeV.end()}),
                                         logs({kChromiumMu.begin() + 1, kChromiumMu.end()}));
  ASSERT_TRUE(rest);
  for (double keV = 6.0; keV <= 40.0; keV += 0.25) {
    EXPECT_EQ(mu(std::log(keV)), (*rest)(std::log(keV))) << keV;
  }
}

// Judged against the log-log line between 6 and 8 keV (439.1 cm2/g at 6.4 keV): the
// curve of all rows fell to 17 % below it there, shaped by the step's slope; now it stays
// within 1 %, and the energy transfer stays below the attenuation by itself.
TEST(SegmentCurve, ChromiumAboveItsKEdgeFollowsItsRowsAndKeepsTheColumnsInOrder) {
  const SegmentCurve mu = chromium(kChromiumMu);
  const SegmentCurve muTr = chromium(kChromiumMuTr);
  for (double keV = 6.0; keV <= 8.0; keV += 0.05) {
    const double value = std::exp(mu(std::log(keV)));
    const double line = powerLaw(6.0, 516.0, 8.0, 251.3, keV);
    EXPECT_LT(std::fabs(value / line - 1.0), 0.01) << keV << " keV: " << value << " against " << line;
  }
  for (double keV = 5.9892; keV <= 40.0; keV *= 1.001) {
    EXPECT_LE(muTr(std::log(keV)), mu(std::log(keV))) << keV << " keV";
  }
}

// Below the first row and above the last the curve is the straight line through the two
// rows at that end, as the log-log linear table gives it; every row keeps its value.
TEST(SegmentCurve, BeyondItsRowsFollowsTheLineOfTheEndRows) {
  const std::vector<double> keV{1.5, 2.0, 3.0, 4.0, 5.0};
  const std::vector<double> cm2PerG{1000.0, 500.0, 180.0, 80.0, 45.0};
  const auto curve = SegmentCurve::build(logs(keV), logs(cm2PerG));
  ASSERT_TRUE(curve);
  for (double e = 1.0; e < 1.5; e += 0.05) {
    EXPECT_TRUE(nearlyEqual(std::exp((*curve)(std::log(e))), powerLaw(1.5, 1000.0, 2.0, 500.0, e), 1e-12)) << e;
  }
  EXPECT_TRUE(nearlyEqual(std::exp((*curve)(std::log(5.5))), powerLaw(4.0, 80.0, 5.0, 45.0, 5.5), 1e-12));
  for (std::size_t k = 0; k < keV.size(); ++k) EXPECT_EQ((*curve)(std::log(keV[k])), std::log(cm2PerG[k])) << keV[k];
}

TEST(SegmentCurve, OneRowGivesItsValueEverywhere) {
  const auto curve = SegmentCurve::build({std::log(1.0)}, {std::log(700.0)});
  ASSERT_TRUE(curve);
  for (double keV : {0.5, 1.0, 3.0}) EXPECT_EQ((*curve)(std::log(keV)), std::log(700.0)) << keV;
}

// Two rows on one abscissa: the first one's value there, as below an edge; on either side
// the rows beyond them shape the curve, each side on its own.
TEST(SegmentCurve, TwoRowsOnOneAbscissaGiveTheFirstOnesValueThere) {
  const std::vector<double> x = logs({10.0, 12.0, 15.0, 15.0, 18.0, 20.0});
  const std::vector<double> y = logs({80.0, 50.0, 30.0, 29.0, 18.0, 14.0});
  const auto curve = SegmentCurve::build(x, y);
  ASSERT_TRUE(curve);
  EXPECT_EQ((*curve)(x[2]), y[2]);
  const auto below = BoundedSpline::build({x.begin(), x.begin() + 3}, {y.begin(), y.begin() + 3});
  const auto above = BoundedSpline::build({x.begin() + 3, x.end()}, {y.begin() + 3, y.end()});
  ASSERT_TRUE(below && above);
  EXPECT_EQ((*curve)(std::log(13.0)), (*below)(std::log(13.0)));
  EXPECT_EQ((*curve)(std::log(16.0)), (*above)(std::log(16.0)));
}

TEST(SegmentCurve, RefusesWhatItCannotFollow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Refused {
    std::vector<double> x, y;
    const char* why;
  };
  for (const Refused& r : {Refused{{}, {}, "no point"},
                           Refused{{1.0, 2.0}, {1.0}, "the abscissas and the values differ in number"},
                           Refused{{1.0, 3.0, 2.0}, {1.0, 2.0, 3.0}, "abscissas that descend"},
                           Refused{{1.0, 2.0, 3.0}, {1.0, nan, 3.0}, "a point that is not a finite number"}}) {
    std::string error;
    EXPECT_FALSE(SegmentCurve::build(r.x, r.y, &error));
    EXPECT_EQ(error, r.why);
  }
}

}  // namespace
