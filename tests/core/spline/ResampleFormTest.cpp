/*
 * Checks four helpers used when resampling tabulated data. formatEField writes a number as an E
 * edit descriptor of given width and digits. readRealItem reads the first list item of a record
 * into a float. splitAtEdges cuts an energy list into segments wherever an energy repeats.
 * ResampleGrid counts and places the points of an even grid that starts at 1 keV. The tests share
 * no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spline/EdgeSegment.h"
#include "spline/FortranNumber.h"
#include "spline/ResampleGrid.h"

using namespace quilbo::spline;

namespace {

struct EFieldCase {
  double value;
  int width, digits;
  // The exact field expected, right-justified to width. Example: 4075 with width 11 and 4 digits
  // is 0.4075 x 10^4, written "  .4075E+04".
  const char* text;
};

class EFieldWriting : public ::testing::TestWithParam<EFieldCase> {};

TEST_P(EFieldWriting, MatchesTheEditDescriptor) {
  const EFieldCase& c = GetParam();
  EXPECT_EQ(formatEField(c.value, c.width, c.digits), c.text);
}

// 9.99996 rounds to five digits as 1.00000 and must be renormalised to .10000E+02. An exponent of
// three digits takes the place of the letter E. Infinity fills the whole width with asterisks.
INSTANTIATE_TEST_SUITE_P(
    Table, EFieldWriting,
    ::testing::Values(EFieldCase{1.0, 11, 5, " .10000E+01"}, EFieldCase{500.0, 11, 5, " .50000E+03"},
                      EFieldCase{4075.0, 11, 4, "  .4075E+04"},
                      EFieldCase{0.03304, 11, 4, "  .3304E-01"},
                      EFieldCase{9.99996, 11, 5, " .10000E+02"},   // rounding carries
                      EFieldCase{0.123456, 11, 4, "  .1235E+00"},
                      EFieldCase{1.0e-5, 11, 4, "  .1000E-04"},
                      EFieldCase{-2.5, 11, 4, " -.2500E+01"},
                      EFieldCase{1.0e120, 11, 5, " .10000+121"},
                      EFieldCase{1.0 / 0.0, 11, 4, "***********"}));

// The request's numbers: the first item of the record, one complete number, rounded once to
// single precision. An item is refused (and the value left as it was) when it is empty,
// holds no number, holds more than one, or is beyond single precision.
struct ItemCase {
  const char* record;
  bool read;
  float value;
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << '"' << c.record << '"'; }

class ListItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ListItem, TakesTheFirstItemAsOneNumber) {
  const ItemCase& c = GetParam();
  // v starts at -1, so a refused item is seen to leave it untouched.
  float v = -1.0f;
  EXPECT_EQ(readRealItem(c.record, v), c.read) << '"' << c.record << '"';
  EXPECT_EQ(v, c.read ? c.value : -1.0f) << '"' << c.record << '"';
}

// A blank, tab or comma ends the first item ("\t000.1,9" reads 0.1). D is taken as an exponent
// letter. 1.0E+39 is a valid double but exceeds the float range, so it is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ListItem,
    ::testing::Values(ItemCase{"500.0", true, 500.0f}, ItemCase{"  000.5 rest", true, 0.5f},
                      ItemCase{"\t000.1,9", true, 0.1f}, ItemCase{"100", true, 100.0f},
                      ItemCase{"5.0E+02", true, 500.0f}, ItemCase{"5D2", true, 500.0f},
                      ItemCase{"", false, 0}, ItemCase{"   ", false, 0}, ItemCase{"five", false, 0},
                      ItemCase{"500.0x", false, 0}, ItemCase{"5.0E", false, 0},
                      ItemCase{"5.0+02", false, 0}, ItemCase{"9.99E+999", false, 0},
                      ItemCase{"1.0E+39", false, 0}));

TEST(SplitAtEdges, TheLineBelowAnEdgeClosesItsSegment) {
  // Energy 3 appears twice: the first 3 closes segment 0 (rows 0 to 2, upper energy 3), and the
  // second opens segment 1 at row 3.
  const auto s = splitAtEdges({1, 2, 3, 3, 4, 5});
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].upperEnergyKeV, 3.0f);
  EXPECT_EQ(s[0].pointCount, 3u);
  EXPECT_EQ(s[0].firstRow, 0u);
  EXPECT_EQ(s[1].upperEnergyKeV, 5.0f);
  EXPECT_EQ(s[1].pointCount, 3u);
  EXPECT_EQ(s[1].firstRow, 3u);
}

TEST(SplitAtEdges, ThreeEqualEnergiesLeaveAOnePointSegmentBetween) {
  // With three 3s, the middle one forms a segment of its own, one point long, at row 3.
  const auto s = splitAtEdges({1, 2, 3, 3, 3, 4, 5});
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[1].pointCount, 1u);
  EXPECT_EQ(s[1].firstRow, 3u);
  EXPECT_EQ(s[1].upperEnergyKeV, 3.0f);
  EXPECT_EQ(s[2].pointCount, 3u);
  EXPECT_EQ(s[2].firstRow, 4u);
}

struct GridCase {
  float upper, step;
  bool ok;
  std::size_t count;
};

class GridCount : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridCount, UsesTheSinglePrecisionAllowance) {
  const GridCase& c = GetParam();
  std::size_t n = 0;
  std::string error;
  EXPECT_EQ(ResampleGrid::pointCount(c.upper, c.step, n, &error), c.ok) << error;
  if (c.ok) {
    EXPECT_EQ(n, c.count);
  } else {
    EXPECT_FALSE(error.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GridCount,
                         ::testing::Values(GridCase{500.0f, 0.5f, true, 999},
                                           GridCase{100.0f, 0.1f, true, 991},
                                           GridCase{500.0f, 0.1f, true, 4991},
                                           GridCase{1.0f, 0.5f, true, 1},
                                           GridCase{1.5f, 0.5f, true, 2},
                                           GridCase{600.0f, 0.1f, false, 0},  // above 5000
                                           GridCase{500.0f, 0.0f, false, 0},
                                           GridCase{500.0f, -0.5f, false, 0},
                                           GridCase{-5.0f, 0.5f, false, 0}));

TEST(GridEnergy, StartsAtOneKeVAndIsRoundedToSinglePrecision) {
  EXPECT_EQ(ResampleGrid::energyKeV(1, 0.5f), 1.0f);
  EXPECT_EQ(ResampleGrid::energyKeV(999, 0.5f), 500.0f);
  EXPECT_EQ(ResampleGrid::energyKeV(991, 0.1f), 100.0f);
  // The product 3 * 0.1f is taken in float, the sum with 1.0 in double, and the result rounded to
  // float. This pins the order of the arithmetic in energyKeV.
  EXPECT_EQ(ResampleGrid::energyKeV(4, 0.1f), static_cast<float>(3 * 0.1f + 1.0));
}

}  // namespace
