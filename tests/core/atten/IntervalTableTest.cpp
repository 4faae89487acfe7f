#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "core/atten/ColumnsFixture.h"
#include "support/Tolerance.h"
#include "atten/CoefficientFile.h"
#include "atten/IntervalTable.h"
#include "atten/MaterialColumns.h"
#include "spline/CoefficientTable.h"
#include "spline/SplineResampler.h"
#include "text/TextFileWriter.h"

using namespace quilbo::atten;
using quilbo::test::ColumnsFixture;
using quilbo::test::edgeTable;
using quilbo::test::nearlyEqual;
using quilbo::test::powerLaw;

namespace {

struct RequestCase {
  double lower, upper, step;
  IntervalRequestStatus status;
  double pointCount;  // when accepted
  int rows;
};

class IntervalRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(IntervalRequest, ChecksRangeAndCount) {
  const RequestCase& c = GetParam();
  const IntervalRequestCheck r = checkIntervalRequest(c.lower, c.upper, c.step);
  EXPECT_EQ(r.status, c.status);
  if (c.status == IntervalRequestStatus::Ok) {
    EXPECT_TRUE(nearlyEqual(r.pointCount, c.pointCount));
    EXPECT_EQ(intervalRowCount(r.pointCount), c.rows);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntervalRequest,
    ::testing::Values(RequestCase{1, 500, 0.5, IntervalRequestStatus::Ok, 999, 999},
                      RequestCase{1, 1.2, 0.5, IntervalRequestStatus::Ok, 1.4, 1},
                      RequestCase{1, 100, 0.25, IntervalRequestStatus::Ok, 397, 397},
                      RequestCase{1, 500, 0.1, IntervalRequestStatus::TooManyPoints, 0, 0},
                      RequestCase{1, 500, 0.25, IntervalRequestStatus::TooManyPoints, 0, 0},
                      RequestCase{1, 100.9, 0.1, IntervalRequestStatus::Ok, 1000, 1000},
                      RequestCase{0.9, 100, 0.5, IntervalRequestStatus::BadRange, 0, 0},
                      RequestCase{1, 500.1, 0.5, IntervalRequestStatus::BadRange, 0, 0},
                      RequestCase{1, 1, 0.5, IntervalRequestStatus::BadRange, 0, 0},
                      RequestCase{1, 0, 0.5, IntervalRequestStatus::BadRange, 0, 0},
                      RequestCase{1, 100, 0.09, IntervalRequestStatus::BadRange, 0, 0},
                      RequestCase{1, 100, 0, IntervalRequestStatus::BadRange, 0, 0},
                      RequestCase{1, std::nan(""), 0.5, IntervalRequestStatus::BadRange, 0, 0}));

TEST(IntervalTable, RowCountNeverExceedsTheTable) {
  EXPECT_EQ(intervalRowCount(0.5), 0);
  EXPECT_EQ(intervalRowCount(std::nan("")), 0);
  EXPECT_EQ(intervalRowCount(1e9), kIntervalTableRows);
}

TEST(IntervalTable, OneDecimalTest) {
  EXPECT_TRUE(holdsOneDecimal(0.1));
  EXPECT_TRUE(holdsOneDecimal(500));
  EXPECT_TRUE(holdsOneDecimal(123.4));
  EXPECT_FALSE(holdsOneDecimal(0.25));
  EXPECT_FALSE(holdsOneDecimal(100.05));
}

TEST(IntervalTable, LinearTableFollowsLogLogBracketRule) {
  const ColumnsFixture t = edgeTable();
  auto table = std::make_unique<IntervalTable>();
  const double n = checkIntervalRequest(1, 500, 0.5).pointCount;
  ASSERT_TRUE(fillLinearTable(t.view(), n, 0.5, *table));
  // Row 1 (1 keV) reproduces point 1.
  EXPECT_TRUE(nearlyEqual(table->at(1, 1), 4000, 1e-12));
  EXPECT_TRUE(nearlyEqual(table->at(2, 1), 3900, 1e-12));
  EXPECT_TRUE(nearlyEqual(table->at(3, 1), 3800, 1e-12));
  // Row 2 (1.5 keV) is the edge energy: the value below the edge.
  EXPECT_TRUE(nearlyEqual(table->at(1, 2), 1500, 1e-12));
  // Row 3 (2 keV) lies above the edge, between 1.5 keV (5000) and 10 keV (30).
  EXPECT_TRUE(nearlyEqual(table->at(1, 3), powerLaw(0.0015, 5000, 0.01, 30, 0.002), 1e-12));
  EXPECT_TRUE(nearlyEqual(table->at(3, 3), powerLaw(0.0015, 4600, 0.01, 20, 0.002), 1e-12));
  // Row 999 is 500 keV.
  EXPECT_TRUE(nearlyEqual(gridEnergyKeV(999, 0.5), 500));
  EXPECT_EQ(table->at(1, 1000), 0);  // beyond the count nothing was written
}

// A grid energy on an absorption edge: 0.001 x (1 + (i - 1) x step) lands a hair beside
// the edge energy (above 0.0152 MeV for lead's 15.2 keV with steps 0.1 and 0.2), yet
// counts as it and takes the value below the edge.
struct EdgeCase {
  const char* label;
  double edgeMeV;
  double belowEdge;  // mass attenuation coefficient below the edge, cm2/g
  double aboveEdge;
  double stepKeV;
  int row;  // the row at the edge energy
};

class GridOnAnEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(GridOnAnEdge, TakesTheValueBelowTheEdge) {
  const EdgeCase& c = GetParam();
  ASSERT_TRUE(nearlyEqual(gridEnergyKeV(c.row, c.stepKeV), 1000 * c.edgeMeV, 1e-12));
  const ColumnsFixture t({{0.001, 5210, 5197, 5197},
                          {0.9 * c.edgeMeV, 1.2 * c.belowEdge, 1.1 * c.belowEdge, 1.0 * c.belowEdge},
                          {c.edgeMeV, c.belowEdge, 0.9 * c.belowEdge, 0.8 * c.belowEdge},
                          {c.edgeMeV, c.aboveEdge, 0.9 * c.aboveEdge, 0.8 * c.aboveEdge},
                          {1.3 * c.edgeMeV, 0.5 * c.aboveEdge, 0.4 * c.aboveEdge, 0.3 * c.aboveEdge},
                          {20, 0.06, 0.05, 0.04}});
  auto table = std::make_unique<IntervalTable>();
  ASSERT_TRUE(fillLinearTable(t.view(), c.row + 1, c.stepKeV, *table));
  EXPECT_TRUE(nearlyEqual(table->at(1, c.row), c.belowEdge, 1e-12)) << table->at(1, c.row);
  EXPECT_TRUE(nearlyEqual(table->at(2, c.row), 0.9 * c.belowEdge, 1e-12));
  EXPECT_TRUE(nearlyEqual(table->at(3, c.row), 0.8 * c.belowEdge, 1e-12));
  // The next row lies above the edge, on the line towards the next point.
  const double next = 0.001 * gridEnergyKeV(c.row + 1, c.stepKeV);
  EXPECT_TRUE(nearlyEqual(table->at(1, c.row + 1),
                          powerLaw(c.edgeMeV, c.aboveEdge, 1.3 * c.edgeMeV, 0.5 * c.aboveEdge, next),
                          1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, GridOnAnEdge,
    ::testing::Values(EdgeCase{"LeadStep01", 0.0152, 107.8, 148.5, 0.1, 143},
                      EdgeCase{"LeadStep02", 0.0152, 107.8, 148.5, 0.2, 72},
                      EdgeCase{"EuropiumStep01", 0.0018, 3980, 4158, 0.1, 9},
                      EdgeCase{"EuropiumStep02", 0.0018, 3980, 4158, 0.2, 5},
                      EdgeCase{"EuropiumStep04", 0.0018, 3980, 4158, 0.4, 3}),
    [](const auto& info) { return std::string(info.param.label); });

// The case that needs the margin: the grid energy differs from the edge energy.
TEST(IntervalTable, GridEnergyOfLeadsEdgeIsAHairAboveIt) {
  EXPECT_GT(0.001 * gridEnergyKeV(143, 0.1), 0.0152);
  EXPECT_GT(0.001 * gridEnergyKeV(72, 0.2), 0.0152);
}

// Visits each supplied element file as the viewer reads it: its path and material.
template <class Visit>
void forEachSuppliedElement(Visit visit) {
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "mu_ele")) {
    const std::string path = entry.path().string();
    const FullReadResult read = readCoefficientFile(path);
    ASSERT_EQ(read.error, ReadError::None) << path;
    visit(entry.path(), read.material);
  }
}

// Every supplied element, through the linear table and through the spline worker's
// resampling: at each grid energy equal to a tabulated edge energy both take the value
// below the edge.
TEST(IntervalTable, LinearAndSplineTakeTheValueBelowEveryEdgeOfTheSuppliedElements) {
  int edgesMet = 0;
  int elements = 0;
  bool leadMetAt15_2 = false;
  forEachSuppliedElement([&](const std::filesystem::path& file, const DisplayedMaterial& m) {
    const std::string path = file.string();
    const CoefficientColumns columns = columnsOf(m);
    quilbo::spline::CoefficientTable spline;
    std::string error;
    ASSERT_TRUE(quilbo::spline::readCoefficientTable(path, spline, &error)) << error;
    ++elements;
    for (const double step : {0.1, 0.2, 0.5}) {
      const double upper = std::min(500.0, 1 + 999 * step);
      const IntervalRequestCheck request = checkIntervalRequest(1, upper, step);
      ASSERT_EQ(request.status, IntervalRequestStatus::Ok);
      auto linear = std::make_unique<IntervalTable>();
      ASSERT_TRUE(fillLinearTable(columns, request.pointCount, step, *linear)) << path;
      quilbo::spline::ResampleResult resampled;
      ASSERT_TRUE(quilbo::spline::SplineResampler::resample(spline, static_cast<float>(upper),
                                                            static_cast<float>(step), resampled, &error))
          << path << ": " << error;
      for (int i = 2; i <= m.PointCount; ++i) {
        if (m.Energy[i] != m.Energy[i - 1]) continue;  // not an edge
        // The grid row at the edge energy, when the grid meets it (to 1e-6 keV).
        const double rowFromEdge = (1000 * m.Energy[i] - 1) / step + 1;
        const int row = static_cast<int>(std::lround(rowFromEdge));
        if (std::fabs(rowFromEdge - row) > 1e-6 / step || row > intervalRowCount(request.pointCount)) {
          continue;
        }
        ++edgesMet;
        if (file.filename() == "82_Pb.mut" && std::fabs(m.Energy[i] - 0.0152) < 1e-12) {
          leadMetAt15_2 = true;
        }
        const double* below[3] = {&m.MassAttenuation[i - 1], &m.MassEnergyTransfer[i - 1],
                                  &m.MassEnergyAbsorption[i - 1]};
        const double* above[3] = {&m.MassAttenuation[i], &m.MassEnergyTransfer[i],
                                  &m.MassEnergyAbsorption[i]};
        for (int k = 0; k < 3; ++k) {
          ASSERT_FALSE(nearlyEqual(*below[k], *above[k], 1e-3)) << path;  // a real edge
          EXPECT_TRUE(nearlyEqual(linear->at(k + 1, row), *below[k], 1e-12))
              << path << " step " << step << " row " << row << " linear " << linear->at(k + 1, row);
          const double fromSpline = resampled.coefficient[static_cast<std::size_t>(row - 1)][k];
          EXPECT_TRUE(nearlyEqual(fromSpline, *below[k], 1e-5))
              << path << " step " << step << " row " << row << " spline " << fromSpline;
        }
      }
    }
  });
  EXPECT_EQ(elements, 92);
  EXPECT_GT(edgesMet, 0);
  EXPECT_TRUE(leadMetAt15_2);
}

// Every grid energy of the linear table that meets a tabulated energy (to the grid's
// rounding) gives that row's values exactly, the row below an edge at an edge, over the
// supplied elements and three steps.
TEST(IntervalTable, ATabulatedEnergyOnTheGridGivesItsRowExactly) {
  int met = 0;
  forEachSuppliedElement([&](const std::filesystem::path& file, const DisplayedMaterial& m) {
    const std::string path = file.string();
    const CoefficientColumns columns = columnsOf(m);
    for (const double step : {0.1, 0.5, 1.0}) {
      const IntervalRequestCheck request = checkIntervalRequest(1, std::min(500.0, 1 + 999 * step), step);
      ASSERT_EQ(request.status, IntervalRequestStatus::Ok);
      auto linear = std::make_unique<IntervalTable>();
      ASSERT_TRUE(fillLinearTable(columns, request.pointCount, step, *linear)) << path;
      for (int i = 1; i <= m.PointCount; ++i) {
        const double rowFromEnergy = (1000 * m.Energy[i] - 1) / step + 1;
        const int row = static_cast<int>(std::lround(rowFromEnergy));
        if (std::fabs(rowFromEnergy - row) > 1e-6 / step || row > intervalRowCount(request.pointCount)) continue;
        const int shown = i > 1 && m.Energy[i] == m.Energy[i - 1] ? i - 1 : i;
        ++met;
        for (int k = 0; k < 3; ++k) {
          EXPECT_EQ(linear->at(k + 1, row), columns.coefficient[k][shown])
              << path << " step " << step << " row " << row << " column " << k + 1;
        }
      }
    }
  });
  EXPECT_GT(met, 92 * 5);
}

// A column that is 0 at one end of a bracket (no valid file holds one, but the columns
// can): 0 at the grid energies strictly inside, the row's own value at its energy.
TEST(IntervalTable, AZeroAtABracketEndGivesZeroOnlyStrictlyInside) {
  const ColumnsFixture t({{0.001, 10, 0, 8}, {0.003, 5, 2, 4}, {0.1, 1, 0.5, 0.4}});
  auto table = std::make_unique<IntervalTable>();
  ASSERT_TRUE(fillLinearTable(t.view(), 5, 0.5, *table));  // 1, 1.5, 2, 2.5, 3 keV
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(table->at(2, row), 0) << row;
  EXPECT_EQ(table->at(2, 5), 2);
  EXPECT_EQ(table->at(1, 5), 5);
  EXPECT_GT(table->at(1, 3), 5);
}

TEST(IntervalTable, LastGridEnergyAHairAboveTheLastPointIsOnTheTable) {
  // 1 + 999 x 0.1 keV is the last tabulated energy, 0.1009 MeV, to rounding.
  const ColumnsFixture t({{0.001, 10, 9, 8}, {0.1009, 1, 0.9, 0.8}});
  auto table = std::make_unique<IntervalTable>();
  ASSERT_TRUE(fillLinearTable(t.view(), 1000, 0.1, *table));
  EXPECT_TRUE(nearlyEqual(table->at(1, 1000), 1, 1e-12));
}

TEST(IntervalTable, LinearTableRefusesGridBeyondLastEnergy) {
  const ColumnsFixture t({{0.001, 10, 9, 8}, {0.1, 1, 0.9, 0.8}});
  auto table = std::make_unique<IntervalTable>();
  table->at(1, 1) = 42;
  EXPECT_FALSE(fillLinearTable(t.view(), 200, 1, *table));  // 200 keV > 100 keV
  EXPECT_EQ(table->at(1, 1), 42);
  EXPECT_TRUE(fillLinearTable(t.view(), 100, 1, *table));  // up to 100 keV
}

TEST(IntervalTable, RowTextAndCsvLineLayouts) {
  auto table = std::make_unique<IntervalTable>();
  table->at(1, 1) = 407.5;
  table->at(2, 1) = 407.0;
  table->at(3, 1) = 406.9;
  const std::string row = intervalRowText(*table, 1, 0.5);
  EXPECT_EQ(row, "1.000E+00   4.075E+02   4.070E+02   4.069E+02");
  EXPECT_EQ(row.size(), 45u);
  const std::string csv = intervalCsvLine(*table, 1, 0.5);
  EXPECT_EQ(csv, " 1.000E+00, 4.0750E+02, 4.0700E+02, 4.0690E+02");
  EXPECT_EQ(csv.size(), 46u);
}

TEST(IntervalTable, CsvHasHeaderAndRowsWithUnroundedStep) {
  auto table = std::make_unique<IntervalTable>();
  for (int i = 1; i <= 3; ++i) {
    for (int k = 1; k <= 3; ++k) table->at(k, i) = i * 10.0 + k;
  }
  quilbo::text::TextFileWriter out;
  writeIntervalCsv(*table, 3.9, 0.25, out);
  const std::string header = "   keV    ,   \xce\xbc/\xcf\x81   ,  \xce\xbctr/\xcf\x81  ,  \xce\xbc"
                             "en/\xcf\x81";
  EXPECT_EQ(out.contents(), header + "\r\n" +
                                " 1.000E+00, 1.1000E+01, 1.2000E+01, 1.3000E+01\r\n"
                                " 1.250E+00, 2.1000E+01, 2.2000E+01, 2.3000E+01\r\n"
                                " 1.500E+00, 3.1000E+01, 3.2000E+01, 3.3000E+01\r\n");
}

}  // namespace
