#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "spline/CoefficientTable.h"
#include "spline/ResampleGrid.h"
#include "spline/ResampleResult.h"
#include "spline/SplineResampler.h"
#include "support/Tolerance.h"
#include "support/TestFolder.h"
#include "text/DecimalText.h"

using quilbo::spline::CoefficientTable;
using quilbo::spline::ResampleGrid;
using quilbo::spline::ResampleResult;
using quilbo::spline::SplineResampler;
using quilbo::test::nearlyEqual;

namespace {

// How many single-precision numbers lie between a and b (both positive).
std::int64_t unitsApart(float a, float b) {
  std::int32_t ia = 0, ib = 0;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  return std::llabs(static_cast<std::int64_t>(ia) - static_cast<std::int64_t>(ib));
}

// An absorption edge that a grid reaches two units in the last place above the tabulated
// energy: the step rounded to single precision, times the index, rounded again, against
// the energy read in MeV and turned into keV. Taken at its face value the grid energy
// would fall into the segment above the edge; it still stands for the edge and takes the
// value below it.
struct FarTieCase {
  const char* name;
  double edgeKeV;
  double stepKeV;
};

void PrintTo(const FarTieCase& c, std::ostream* os) { *os << c.name; }

class GridEnergyTwoUnitsFromAnEdge : public ::testing::TestWithParam<FarTieCase> {};

TEST_P(GridEnergyTwoUnitsFromAnEdge, TakesTheValueBelowTheEdge) {
  const FarTieCase& c = GetParam();
  const double below = 40.0, above = 120.0;
  auto line = [](double keV, double cm2PerG) {
    return quilbo::text::printfText("%.5E %.3E %.3E %.3E\r\n", keV / 1000.0, cm2PerG, 0.9 * cm2PerG, 0.8 * cm2PerG);
  };
  quilbo::test::TestFolder folder;
  folder.write("edge.mut", "Edge\r\n006\r\n01.000000\r\n" + line(1.0, 5000.0) + line(0.9 * c.edgeKeV, 1.2 * below) +
                               line(c.edgeKeV, below) + line(c.edgeKeV, above) +
                               line(1.3 * c.edgeKeV, 0.5 * above) + line(20000.0, 0.06));
  CoefficientTable table;
  std::string error;
  ASSERT_TRUE(quilbo::spline::readCoefficientTable("edge.mut", table, &error)) << error;
  ASSERT_EQ(table.rows.size(), 6u);

  const std::size_t row = static_cast<std::size_t>(std::lround((c.edgeKeV - 1.0) / c.stepKeV)) + 1;
  const float step = static_cast<float>(c.stepKeV);
  const float gridKeV = ResampleGrid::energyKeV(row, step);
  ASSERT_GT(gridKeV, table.rows[2].energyKeV);
  ASSERT_EQ(unitsApart(gridKeV, table.rows[2].energyKeV), 2) << gridKeV << " against " << table.rows[2].energyKeV;

  ResampleResult result;
  ASSERT_TRUE(SplineResampler::resample(table, static_cast<float>(c.edgeKeV + c.stepKeV), step, result, &error))
      << error;
  ASSERT_GT(result.coefficient.size(), row);
  const double scale[3] = {1.0, 0.9, 0.8};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(nearlyEqual(result.coefficient[row - 1][k], scale[k] * below, 1e-6))
        << c.name << " column " << k + 1 << ": " << result.coefficient[row - 1][k];
    // A step further the value comes from above the edge.
    EXPECT_GT(result.coefficient[row][k], scale[k] * 0.5 * above) << c.name << " column " << k + 1;
    EXPECT_LT(result.coefficient[row][k], scale[k] * above) << c.name << " column " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GridEnergyTwoUnitsFromAnEdge,
                         ::testing::Values(FarTieCase{"at31_1KeVStep4_3", 31.1, 4.3},
                                           FarTieCase{"at125_5KeVStep0_3", 125.5, 0.3},
                                           FarTieCase{"at241_8KeVStep4_3", 241.8, 4.3},
                                           FarTieCase{"at253KeVStep0_6", 253.0, 0.6}),
                         [](const ::testing::TestParamInfo<FarTieCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

namespace {

// A table no file gives (the readers refuse such a value), to reach the refusal of a
// segment: it names the file and the lines of the segment, as every refusal does.
TEST(SplineResampler, SegmentTheCurvesRefuseIsNamedWithItsFileAndLines) {
  CoefficientTable table;
  table.path = "mu_ele/99_X.mut";
  const float keV[6] = {1.0f, 2.0f, 3.0f, 3.0f, 5.0f, 20000.0f};
  for (float e : keV) table.rows.push_back({e / 1000.0f, e, {100.0f / e, 90.0f / e, 80.0f / e}});
  table.rows[4].coefficient[1] = std::nanf("");
  ResampleResult result;
  std::string error;
  EXPECT_FALSE(SplineResampler::resample(table, 10.0f, 1.0f, result, &error));
  EXPECT_EQ(error, "The file \"mu_ele/99_X.mut\" has rows that the spline cannot interpolate, a point that is not a "
                   "finite number (lines 7 to 9).");
}

}  // namespace
