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
  const char* text;
};

class EFieldWriting : public ::testing::TestWithParam<EFieldCase> {};

TEST_P(EFieldWriting, MatchesTheEditDescriptor) {
  const EFieldCase& c = GetParam();
  EXPECT_EQ(formatEField(c.value, c.width, c.digits), c.text);
}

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

using quilbo::text::DataFieldKind;

struct FieldCase {
  const char* field;
  int decimals;
  DataFieldKind kind;
  float value;
};

class FieldReading : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldReading, FollowsTheEditDescriptorWithOneNumberPerField) {
  const FieldCase& c = GetParam();
  float v = -1.0f;
  EXPECT_EQ(readRealField(c.field, c.decimals, v), c.kind) << c.field;
  // The value changes only for a number.
  EXPECT_EQ(v, c.kind == DataFieldKind::Number ? c.value : -1.0f) << c.field;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldReading,
    ::testing::Values(FieldCase{"1.00000E-03", 5, DataFieldKind::Number, 0.001f},
                      FieldCase{" 4.075E+03", 3, DataFieldKind::Number, 4075.0f},
                      FieldCase{" 4.075E+03 ", 3, DataFieldKind::Number, 4075.0f},
                      FieldCase{"   4075", 3, DataFieldKind::Number, 4.075f},  // no point: 3 decimals
                      FieldCase{"   4075E+02", 3, DataFieldKind::Number, 407.5f},
                      FieldCase{" 4.075+03", 3, DataFieldKind::Number, 4075.0f},
                      FieldCase{" 4.075D03", 3, DataFieldKind::Number, 4075.0f},
                      FieldCase{"-4.075E-03", 3, DataFieldKind::Number, -0.004075f},
                      FieldCase{"          ", 3, DataFieldKind::Blank, 0.0f},
                      FieldCase{"", 3, DataFieldKind::Blank, 0.0f},
                      // A blank inside the number: a shifted line, not 4075 or 5.995.
                      FieldCase{" 4.0 75E+0 3", 3, DataFieldKind::TrailingText, 0.0f},
                      FieldCase{"0 5.995E-0", 3, DataFieldKind::TrailingText, 0.0f},
                      FieldCase{" 4.075 E+03", 3, DataFieldKind::TrailingText, 0.0f},
                      FieldCase{" 4.075X+03", 3, DataFieldKind::TrailingText, 0.0f},
                      FieldCase{" 4.075E", 3, DataFieldKind::TrailingText, 0.0f},
                      FieldCase{" 5.006E-", 3, DataFieldKind::TrailingText, 0.0f},
                      FieldCase{" 4.075+", 3, DataFieldKind::TrailingText, 0.0f},
                      FieldCase{" abc", 3, DataFieldKind::NoNumber, 0.0f},
                      FieldCase{" .E+03", 3, DataFieldKind::NoNumber, 0.0f},
                      FieldCase{" 1.0E+99", 3, DataFieldKind::TooLarge, 0.0f}));

// A NUL in place of an exponent digit is a character after the number, not the field's end.
TEST(FieldReading, NulInsideTheFieldIsDamage) {
  float v = -1.0f;
  EXPECT_EQ(readRealField(std::string_view(" 1.099E-0\0", 10), 3, v), DataFieldKind::TrailingText);
  EXPECT_EQ(readRealField(std::string_view(" 1.099E-04", 10), 3, v), DataFieldKind::Number);
  EXPECT_EQ(v, 1.099e-4f);
}

TEST(ListItems, TakeTheFirstItemAndRefuseText) {
  float v = 0.0f;
  EXPECT_TRUE(readRealItem("500.0", v));
  EXPECT_EQ(v, 500.0f);
  EXPECT_TRUE(readRealItem("  000.5 rest", v));
  EXPECT_EQ(v, 0.5f);
  EXPECT_FALSE(readRealItem("", v));
  EXPECT_FALSE(readRealItem("five", v));
  long n = 0;
  EXPECT_TRUE(readIntegerItem("066", n));
  EXPECT_EQ(n, 66);
  EXPECT_FALSE(readIntegerItem("66.0", n));
  EXPECT_FALSE(readIntegerItem("x", n));
}

TEST(SplitAtEdges, TheLineBelowAnEdgeClosesItsSegment) {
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
  EXPECT_EQ(ResampleGrid::energyKeV(4, 0.1f), static_cast<float>(3 * 0.1f + 1.0));
}

}  // namespace
