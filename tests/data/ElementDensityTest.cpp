/*
 * Checks that the density read from each element's cross-section and coefficient files equals the
 * listed Table 1 value exactly, and that both files agree for every element. It also checks how
 * the viewers' number masks display that density. The parameterized cases hold the expected
 * caption and box text for each element, and PrintTo names a case by its atomic number in test
 * output.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/SuppliedElementFiles.h"
#include "text/NumberMask.h"

using quilbo::test::readCoefficientFile;
using quilbo::test::readCrossSectionFile;
using quilbo::test::suppliedFile;

namespace {

// NIST Table 1's densities, four significant digits as NIST prints them, and how the
// viewers show them: the captions and the cross-section list through "#0.000###", the
// attenuation viewer's density box through "#0.000####".
struct DensityCase {
  int z;
  double densityGcm3;
  const char* caption;
  const char* box;
};

// Without this, gtest would print the case's raw bytes; Z alone identifies the failing case.
void PrintTo(const DensityCase& c, std::ostream* os) { *os << "Z=" << c.z; }

class SuppliedDensity : public ::testing::TestWithParam<DensityCase> {};

TEST_P(SuppliedDensity, BothFilesReadBackTableOnesValue) {
  const DensityCase& c = GetParam();
  const auto ele = readCrossSectionFile(suppliedFile("ele", c.z, ".ele"));
  const auto mut = readCoefficientFile(suppliedFile("mu_ele", c.z, ".mut"));
  ASSERT_TRUE(ele.complete) << "Z=" << c.z;
  ASSERT_TRUE(mut.complete) << "Z=" << c.z;
  // Exact: the density item reads back as the very number NIST prints.
  EXPECT_EQ(ele.density, c.densityGcm3) << "Z=" << c.z;
  EXPECT_EQ(mut.density, c.densityGcm3) << "Z=" << c.z;
}

TEST_P(SuppliedDensity, ViewersShowItThroughTheirMasks) {
  const DensityCase& c = GetParam();
  const auto ele = readCrossSectionFile(suppliedFile("ele", c.z, ".ele"));
  const auto mut = readCoefficientFile(suppliedFile("mu_ele", c.z, ".mut"));
  // For hydrogen's 8.375E-05, "#0.000###" allows six decimals and gives 0.000084, while
  // "#0.000####" allows seven and gives 0.0000838; for lead, the three fixed decimals give 11.350.
  EXPECT_EQ(quilbo::text::formatNumber(ele.density, "#0.000###"), c.caption);
  EXPECT_EQ(quilbo::text::formatNumber(mut.density, "#0.000###"), c.caption);
  EXPECT_EQ(quilbo::text::formatNumber(mut.density, "#0.000####"), c.box);
}

INSTANTIATE_TEST_SUITE_P(TableOne, SuppliedDensity,
                         ::testing::Values(DensityCase{1, 8.375E-05, "0.000084", "0.0000838"},
                                           DensityCase{26, 7.874E+00, "7.874", "7.874"},
                                           DensityCase{82, 1.135E+01, "11.350", "11.350"},
                                           DensityCase{92, 1.895E+01, "18.950", "18.950"}));

TEST(SuppliedDensities, CrossSectionAndCoefficientFilesAgreeForEveryElement) {
  for (int z = 1; z <= 92; ++z) {
    const auto ele = readCrossSectionFile(suppliedFile("ele", z, ".ele"));
    const auto mut = readCoefficientFile(suppliedFile("mu_ele", z, ".mut"));
    ASSERT_TRUE(ele.complete && mut.complete) << "Z=" << z;
    EXPECT_GT(ele.density, 0) << "Z=" << z;
    // Exact equality requires both readers to turn the density text into the same double.
    EXPECT_EQ(ele.density, mut.density) << "Z=" << z;
  }
}

}  // namespace
