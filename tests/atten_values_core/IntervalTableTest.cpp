/*
 * Tests the interval table of attenuation values. It covers checkIntervalRequest's checks of lower
 * bound, upper bound and step with the resulting point count, the clamp in intervalRowCount, and
 * holdsOneDecimal. It also tests how fillLinearTable fills a linear energy grid from column data,
 * including at an absorption edge, and the layouts of a text row, a CSV line and a whole CSV file.
 * Tables are made on the heap, and ColumnsFixture and edgeTable supply the column data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ColumnsFixture.h"
#include "Tolerance.h"
#include "atten/IntervalTable.h"
#include "text/TextFileWriter.h"

using namespace quilbo::atten;
using quilbo::test::ColumnsFixture;
using quilbo::test::edgeTable;
using quilbo::test::nearlyEqual;
using quilbo::test::powerLaw;

namespace {

// One request: bounds and step in keV, the expected status, and, for accepted requests, the point
// count and row count.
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

// Accepted: (500 - 1) / 0.5 + 1 = 999 points; (1.2 - 1) / 0.5 + 1 = 1.4 points, which gives 1 row;
// (100 - 1) / 0.25 + 1 = 397; (100.9 - 1) / 0.1 + 1 = 1000. Too many points: 4991 and 1997. Bad
// range: lower bound 0.9, upper bound 500.1, an upper bound not above the lower one, a step of
// 0.09 or 0, and a NaN bound.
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

// Less than one point and NaN both give 0 rows, and a huge count is cut to the table's size.
TEST(IntervalTable, RowCountNeverExceedsTheTable) {
  EXPECT_EQ(intervalRowCount(0.5), 0);
  EXPECT_EQ(intervalRowCount(std::nan("")), 0);
  EXPECT_EQ(intervalRowCount(1e9), kIntervalTableRows);
}

TEST(IntervalTable, OneDecimalTest) {
  EXPECT_TRUE(holdsOneDecimal(0.1));
  EXPECT_TRUE(holdsOneDecimal(500));
  EXPECT_TRUE(holdsOneDecimal(123.4));
  // 0.25 and 100.05 both need a second decimal.
  EXPECT_FALSE(holdsOneDecimal(0.25));
  EXPECT_FALSE(holdsOneDecimal(100.05));
}

TEST(IntervalTable, LinearTableFollowsLogLogBracketRule) {
  const ColumnsFixture t = edgeTable();
  auto table = std::make_unique<IntervalTable>();
  // 999 grid rows from 1 keV in steps of 0.5; at(k, i) is column k at grid row i.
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
  // Column 3 is interpolated between the same energies, from its own values 4600 and 20.
  EXPECT_TRUE(nearlyEqual(table->at(3, 3), powerLaw(0.0015, 4600, 0.01, 20, 0.002), 1e-12));
  // Row 999 is 500 keV.
  EXPECT_TRUE(nearlyEqual(gridEnergyKeV(999, 0.5), 500));
  EXPECT_EQ(table->at(1, 1000), 0);  // beyond the count nothing was written
}

// A grid that reaches past the table's last energy is refused and leaves the table untouched,
// while 100 rows of 1 keV end exactly at 100 keV and pass.
TEST(IntervalTable, LinearTableRefusesGridBeyondLastEnergy) {
  const ColumnsFixture t({{0.001, 10, 9, 8}, {0.1, 1, 0.9, 0.8}});
  auto table = std::make_unique<IntervalTable>();
  // A marker that shows the refused fill wrote nothing.
  table->at(1, 1) = 42;
  EXPECT_FALSE(fillLinearTable(t.view(), 200, 1, *table));  // 200 keV > 100 keV
  EXPECT_EQ(table->at(1, 1), 42);
  EXPECT_TRUE(fillLinearTable(t.view(), 100, 1, *table));  // up to 100 keV
}

// Text row: energy and three values, each 9 characters in E notation with three decimals, joined
// by three spaces, which gives 45 characters. CSV line: each field has a leading space, values
// have four decimals, and fields are joined by commas, which gives 46 characters.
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
