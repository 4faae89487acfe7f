/*
 * Checks the 92 supplied cross-section files as read by readCrossSectionFile. The tests cover a
 * header within the builders' limits, fixed 59-character point lines and energies from 1 keV to
 * 100 GeV with edges only as equal pairs. The five partial cross sections must be positive, except
 * that the two pair-production terms are zero at and below their thresholds. The parameterized
 * fixture reads one element's file per Z in SetUp and stops that test when the file is missing or
 * incomplete.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/SuppliedElementFiles.h"
#include "text/NumberMask.h"

using quilbo::test::CrossSectionFile;
using quilbo::test::readCrossSectionFile;
using quilbo::test::suppliedFile;

namespace {

constexpr int kMaxElementPoints = 120;  // the cross-section builders' capacity
constexpr double kPairNuclearThresholdMeV = 1.022;  // 2 mc2, as printed
constexpr double kPairElectronThresholdMeV = 2.044; // 4 mc2, as printed

TEST(SuppliedCrossSectionFiles, OneFilePerElement) {
  EXPECT_EQ(quilbo::test::suppliedFileCount("ele", ".ele"), 92);
  for (int z = 1; z <= 92; ++z) EXPECT_NE(suppliedFile("ele", z, ".ele"), "") << "Z=" << z;
}

class CrossSectionFileOfElement : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    path_ = suppliedFile("ele", GetParam(), ".ele");
    ASSERT_NE(path_, "");
    file_ = readCrossSectionFile(path_);
    ASSERT_TRUE(file_.complete) << path_;
  }
  std::string path_;
  CrossSectionFile file_;
};

TEST_P(CrossSectionFileOfElement, HeaderAndCountWithinBuildersLimits) {
  EXPECT_FALSE(file_.name.empty());
  EXPECT_EQ(file_.name.find(','), std::string::npos) << "the builders read the name as one item";
  EXPECT_GT(file_.density, 0);
  EXPECT_EQ(file_.count, static_cast<int>(file_.count));
  EXPECT_GE(file_.count, 1);
  EXPECT_LE(file_.count, kMaxElementPoints);
  EXPECT_GT(file_.atomicWeight, GetParam());  // every atom outweighs its proton count
  // This bounds the atomic weight between Z and 3Z + 1; for iron (Z 26) the file's 55.847 lies
  // between 26 and 79.
  EXPECT_LT(file_.atomicWeight, 3.0 * GetParam() + 1.0);
}

TEST_P(CrossSectionFileOfElement, PointLinesKeepTheFixedColumns) {
  for (const auto& p : file_.points) {
    ASSERT_EQ(p.line.size(), 59u) << p.line;
    // Each field is 9 characters with a blank after it at indices 9, 19, 29, 39 and 49, so six
    // fields and five blanks make 59.
    for (std::size_t col : {10u, 20u, 30u, 40u, 50u}) EXPECT_EQ(p.line[col - 1], ' ') << p.line;
    for (std::size_t i = 0; i < p.line.size(); ++i) {
      // A minus may appear only right after E, so no value itself is negative.
      if (p.line[i] == '-') {
        EXPECT_TRUE(i > 0 && p.line[i - 1] == 'E') << "a minus sign outside an exponent: " << p.line;
      }
    }
  }
}

TEST_P(CrossSectionFileOfElement, StartsAt1keVAndReaches100GeV) {
  ASSERT_FALSE(file_.points.empty());
  EXPECT_EQ(file_.points.front().line.substr(0, 9), "1.000E-03");
  EXPECT_EQ(file_.points.back().line.substr(0, 9), "1.000E+05");
}

TEST_P(CrossSectionFileOfElement, EnergiesAscendWithEdgesAsEqualPairsOnly) {
  const auto& pts = file_.points;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    EXPECT_GE(pts[i].energyMeV, pts[i - 1].energyMeV) << pts[i].line;
    if (i >= 2) {
      // Three equal energies in a row would mean an edge not stored as a pair.
      EXPECT_FALSE(pts[i].energyMeV == pts[i - 1].energyMeV && pts[i - 1].energyMeV == pts[i - 2].energyMeV)
          << "three rows at " << pts[i].line.substr(0, 9);
    }
    if (pts[i].energyMeV == pts[i - 1].energyMeV) {
      // Only the photo-electric value jumps at an edge, upward.
      EXPECT_GT(pts[i].values[2], pts[i - 1].values[2]) << pts[i].line;
      // The coherent and incoherent values must repeat unchanged across the pair.
      EXPECT_EQ(pts[i].values[0], pts[i - 1].values[0]);
      EXPECT_EQ(pts[i].values[1], pts[i - 1].values[1]);
    }
  }
}

TEST_P(CrossSectionFileOfElement, ValuesPositiveExceptPairProductionBelowThreshold) {
  for (const auto& p : file_.points) {
    EXPECT_GT(p.values[0], 0) << p.line;
    EXPECT_GT(p.values[1], 0) << p.line;
    EXPECT_GT(p.values[2], 0) << p.line;
    // At exactly the threshold the term must still be zero; only energies strictly above 1.022 or
    // 2.044 MeV carry a positive value.
    if (p.energyMeV > kPairNuclearThresholdMeV) {
      EXPECT_GT(p.values[3], 0) << p.line;
    } else {
      EXPECT_EQ(p.values[3], 0) << p.line;
    }
    if (p.energyMeV > kPairElectronThresholdMeV) {
      EXPECT_GT(p.values[4], 0) << p.line;
    } else {
      EXPECT_EQ(p.values[4], 0) << p.line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Z1to92, CrossSectionFileOfElement, ::testing::Range(1, 93));

const quilbo::test::CrossSectionPoint* pointAt(const CrossSectionFile& f, const std::string& energyText) {
  // Returns the first row whose 9-character energy text matches, which at an edge energy is the
  // lower-side row; nullptr when none matches.
  for (const auto& p : f.points)
    if (p.line.compare(0, 9, energyText) == 0) return &p;
  return nullptr;
}

TEST(SuppliedCrossSectionFiles, IronPartialsAt1MeVSumToXcomTotal) {
  const auto iron = readCrossSectionFile(suppliedFile("ele", 26, ".ele"));
  const auto* p = pointAt(iron, "1.000E+00");
  ASSERT_NE(p, nullptr);
  // The sum runs left to right in column order, so its rounding is fixed, and is then formatted to
  // four significant digits for a text comparison.
  const double total = ((((p->values[0] + p->values[1]) + p->values[2]) + p->values[3]) + p->values[4]);
  EXPECT_EQ(quilbo::text::formatNumber(total, "0.000E+00"), "5.995E-02");
  EXPECT_EQ(iron.atomicWeightLine, "55.847");  // XCOM's weight, not IUPAC's 55.845
}

TEST(SuppliedCrossSectionFiles, EdgeNextToStandardEnergyKeepsOnlyTheEdgePair) {
  // Mo K edge at 19.9995 keV and Fr M5 at 2.9999 keV print like 20 and 3 keV.
  for (const auto& [z, energy] : {std::pair{42, std::string("2.000E-02")}, std::pair{87, std::string("3.000E-03")}}) {
    const auto f = readCrossSectionFile(suppliedFile("ele", z, ".ele"));
    int rows = 0;
    double below = 0, above = 0;
    for (const auto& p : f.points)
      if (p.line.compare(0, 9, energy) == 0) {
        (rows == 0 ? below : above) = p.values[2];
        ++rows;
      }
    EXPECT_EQ(rows, 2) << "Z=" << z;
    EXPECT_GT(above, below) << "Z=" << z;
  }
}

}  // namespace
