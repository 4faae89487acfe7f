/*
 * Checks the CSV form of a coefficient table: each point line gives four masked values joined by
 * ", ", and a whole file holds the name, the density, the point count and then every point line,
 * each ending in CRLF.
 */
#include <gtest/gtest.h>

#include "core/atten/ColumnsFixture.h"
#include "atten/CoefficientCsv.h"

using namespace quilbo::atten;
using quilbo::test::ColumnsFixture;

namespace {

TEST(CoefficientCsv, PointLineHasFourMaskedItems) {
  const ColumnsFixture t({{0.001, 407.5, 407.0, 406.9}});
  // The point index starts at 1, the only point here.
  const std::string line = coefficientCsvLine(t.view(), 1);
  EXPECT_EQ(line, "1.000E-03, 4.075E+02, 4.070E+02, 4.069E+02");
  // Four items of 9 characters plus three ", " separators: 36 + 6 = 42.
  EXPECT_EQ(line.size(), 42u);
}

// Both points at the 1.5 keV edge are written, and the name keeps its comma unquoted.
TEST(CoefficientCsv, TableWritesDensityBeforeCountAndBothEdgeLines) {
  const ColumnsFixture t({{0.001, 4000, 3900, 3800},
                          {0.0015, 1500, 1450, 1400},
                          {0.0015, 5000, 4800, 4600},
                          {20, 0.03, 0.02, 0.015}});
  quilbo::text::TextFileWriter out;
  writeCoefficientCsv("Water, Liquid", 1.06, t.view(), out);
  EXPECT_EQ(out.contents(),
            "Water, Liquid\r\n"
            "1.06\r\n"
            "4\r\n"
            "1.000E-03, 4.000E+03, 3.900E+03, 3.800E+03\r\n"
            "1.500E-03, 1.500E+03, 1.450E+03, 1.400E+03\r\n"
            "1.500E-03, 5.000E+03, 4.800E+03, 4.600E+03\r\n"
            "2.000E+01, 3.000E-02, 2.000E-02, 1.500E-02\r\n");
}

// 0.001205 is written as ".001205", with no leading zero, and 1 as "1.", keeping the point; the
// final "1" in b is the start of the count line.
TEST(CoefficientCsv, DensityMaskDropsZeros) {
  const ColumnsFixture t({{0.001, 1, 1, 1}});
  quilbo::text::TextFileWriter a;
  writeCoefficientCsv("Air", 0.001205, t.view(), a);
  EXPECT_EQ(a.contents().substr(0, 14), "Air\r\n.001205\r\n");
  quilbo::text::TextFileWriter b;
  writeCoefficientCsv("X", 1, t.view(), b);
  EXPECT_EQ(b.contents().substr(0, 8), "X\r\n1.\r\n1");
}

}  // namespace
