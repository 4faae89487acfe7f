/*
 * Checks the 92 supplied mass-coefficient files, one per element, as read through
 * readCoefficientFile. The tests cover header fields and the fixed 41-character point lines. They
 * check the energy grid from 1 keV to 20 MeV with absorption edges as repeated energies, the
 * ordering of the three coefficients, and the radiative fraction against the yield table.
 * Hydrogen's file is read once and cached, because several tests compare other elements' grids
 * with its 36 energies.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/SuppliedElementFiles.h"

using quilbo::test::CoefficientFile;
using quilbo::test::readCoefficientFile;
using quilbo::test::suppliedFile;

namespace {

constexpr int kMaxRows = 150;         // the coefficient data file
constexpr int kMaxHydrogenRows = 50;  // the mixture builder's base grid
constexpr int kMaxWorkerRows = 100;   // the spline worker's table
constexpr int kMaxWorkerEdges = 19;   // the spline worker's 20 segments

// The function-local static reads the file on first use only; a failed read is cached too and
// shows as complete false.
const CoefficientFile& hydrogen() {
  static const CoefficientFile f = readCoefficientFile(suppliedFile("mu_ele", 1, ".mut"));
  return f;
}

TEST(SuppliedCoefficientFiles, OneFilePerElement) {
  EXPECT_EQ(quilbo::test::suppliedFileCount("mu_ele", ".mut"), 92);
  for (int z = 1; z <= 92; ++z) EXPECT_NE(suppliedFile("mu_ele", z, ".mut"), "") << "Z=" << z;
  EXPECT_NE(suppliedFile("mu_ele", 1, ".mut").find("/01_H.mut"), std::string::npos);
}

TEST(SuppliedCoefficientFiles, HydrogenHoldsTheThirtySixStandardEnergies) {
  ASSERT_TRUE(hydrogen().complete);
  EXPECT_EQ(hydrogen().count, 36);
  EXPECT_LE(hydrogen().count, kMaxHydrogenRows);
  std::set<double> distinct;
  for (const auto& p : hydrogen().points) distinct.insert(p.energyMeV);
  EXPECT_EQ(distinct.size(), 36u);
}

class CoefficientFileOfElement : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    path_ = suppliedFile("mu_ele", GetParam(), ".mut");
    ASSERT_NE(path_, "");
    file_ = readCoefficientFile(path_);
    ASSERT_TRUE(file_.complete) << path_;
    yield_ = quilbo::test::readRadiationYield();
  }
  std::string path_;
  CoefficientFile file_;
  std::map<std::pair<int, std::string>, double> yield_;
};

TEST_P(CoefficientFileOfElement, HeaderAndCountWithinLimits) {
  EXPECT_FALSE(file_.name.empty());
  EXPECT_LE(file_.name.size(), 30u);
  EXPECT_GT(file_.density, 0);
  // count is held as a double, so comparing it with its int cast checks that it is a whole number.
  EXPECT_EQ(file_.count, static_cast<int>(file_.count));
  EXPECT_GE(file_.count, 1);
  EXPECT_LE(file_.count, kMaxRows);
  EXPECT_LE(file_.count, kMaxWorkerRows);
}

TEST_P(CoefficientFileOfElement, PointLinesKeepTheFixedColumns) {
  for (const auto& p : file_.points) {
    // Each row is an 11-character energy followed by three 10-character fields, each starting with
    // the blank at index 11, 21 or 31, for 41 characters in all.
    ASSERT_EQ(p.line.size(), 41u) << p.line;
    EXPECT_EQ(p.line[11], ' ');
    EXPECT_EQ(p.line[21], ' ');
    EXPECT_EQ(p.line[31], ' ');
  }
}

TEST_P(CoefficientFileOfElement, RunsFrom1keVTo20MeVWithEdgesAsEqualPairsOnly) {
  const auto& pts = file_.points;
  ASSERT_FALSE(pts.empty());
  EXPECT_EQ(pts.front().line.substr(0, 11), "1.00000E-03");
  EXPECT_EQ(pts.back().line.substr(0, 11), "2.00000E+01");
  int edges = 0;
  // An edge shows as two rows with the same energy, with attenuation rising from the first to the
  // second. A third equal row fails the check against i - 2, and each pair counts once toward
  // kMaxWorkerEdges.
  for (std::size_t i = 1; i < pts.size(); ++i) {
    EXPECT_GE(pts[i].energyMeV, pts[i - 1].energyMeV) << pts[i].line;
    if (pts[i].energyMeV == pts[i - 1].energyMeV) {
      ++edges;
      EXPECT_GT(pts[i].attenuation, pts[i - 1].attenuation) << pts[i].line;
      if (i >= 2) {
        EXPECT_NE(pts[i - 1].energyMeV, pts[i - 2].energyMeV) << "three rows at " << pts[i].line;
      }
    }
  }
  EXPECT_LE(edges, kMaxWorkerEdges);
  // A pair at the first two rows is rejected, so the grid starts on an ordinary point rather than
  // an edge.
  EXPECT_FALSE(pts.size() >= 2 && pts[0].energyMeV == pts[1].energyMeV) << "no edge pair at the first row";
}

TEST_P(CoefficientFileOfElement, HoldsEveryHydrogenEnergy) {
  std::set<double> energies;
  for (const auto& p : file_.points) energies.insert(p.energyMeV);
  // A std::set holds each energy once, so a count of 1 just means present; an edge pair collapses
  // into one entry.
  for (const auto& h : hydrogen().points) EXPECT_EQ(energies.count(h.energyMeV), 1u) << h.line.substr(0, 11);
}

TEST_P(CoefficientFileOfElement, CoefficientsPositiveAndOrdered) {
  for (const auto& p : file_.points) {
    EXPECT_GT(p.energyAbsorption, 0) << p.line;
    EXPECT_GE(p.energyTransfer, p.energyAbsorption) << p.line;
    EXPECT_GT(p.attenuation, p.energyTransfer) << p.line;
  }
}

TEST_P(CoefficientFileOfElement, RadiativeFractionWithinZeroAndRadiationYield) {
  for (const auto& p : file_.points) {
    // The yield table is keyed by atomic number and the 11-character energy text, so the lookup
    // matches the printed energy exactly rather than a parsed value.
    const auto y = yield_.find({GetParam(), p.line.substr(0, 11)});
    ASSERT_NE(y, yield_.end()) << p.line;
    ASSERT_GT(y->second, 0);
    ASSERT_LT(y->second, 1);
    // g is the share of transferred energy that is not absorbed: with transfer 1.00 and absorption
    // 0.98, g is 0.02, which must lie between 0 and that energy's yield.
    const double g = 1.0 - p.energyAbsorption / p.energyTransfer;
    EXPECT_GE(g, 0.0) << p.line;
    EXPECT_LE(g, y->second) << p.line;
  }
}

TEST(SuppliedCoefficientFiles, TransferAndAbsorptionAgreeBelow10keVForLightElements) {
  for (int z = 1; z <= 8; ++z) {
    const auto f = readCoefficientFile(suppliedFile("mu_ele", z, ".mut"));
    ASSERT_TRUE(f.complete) << "Z=" << z;
    int rows = 0;
    for (const auto& p : f.points) {
      if (p.energyMeV >= 0.01) continue;
      ++rows;
      // Below 10 keV, transfer may exceed absorption by at most 1%, and exactly eight rows must
      // fall below 0.01 MeV.
      EXPECT_LE(p.energyTransfer / p.energyAbsorption, 1.01) << "Z=" << z << " " << p.line;
    }
    EXPECT_EQ(rows, 8) << "1 to 8 keV";
  }
}

// Range excludes its end, so this runs Z 1 through 92.
INSTANTIATE_TEST_SUITE_P(Z1to92, CoefficientFileOfElement, ::testing::Range(1, 93));

std::string fieldAt(const CoefficientFile& f, const std::string& energy, int column) {
  for (const auto& p : f.points)
    if (p.line.compare(0, 11, energy) == 0) return p.line.substr(11 + 10 * (column - 1), 10);
  return "";
}

TEST(SuppliedCoefficientFiles, PublishedValuesAtThePrintedPrecision) {
  // These compare text, so the printed digits must match, not only the parsed value.
  EXPECT_EQ(fieldAt(hydrogen(), "1.00000E-03", 1), " 7.217E+00");
  EXPECT_EQ(fieldAt(hydrogen(), "1.00000E-03", 3), " 6.820E+00");
  const auto lead = readCoefficientFile(suppliedFile("mu_ele", 82, ".mut"));
  EXPECT_EQ(fieldAt(lead, "1.00000E+00", 1), " 7.102E-02");
  const auto vanadium = readCoefficientFile(suppliedFile("mu_ele", 23, ".mut"));
  EXPECT_EQ(fieldAt(vanadium, "2.00000E+01", 1), " 2.877E-02");
  EXPECT_EQ(fieldAt(vanadium, "2.00000E+01", 3), " 2.079E-02");
}

TEST(SuppliedCoefficientFiles, HeavyElementsLoseAModestFractionToBremsstrahlung) {
  for (int z : {26, 82, 92}) {
    const auto f = readCoefficientFile(suppliedFile("mu_ele", z, ".mut"));
    for (const std::string energy : {"1.00000E+00", "1.00000E+01"}) {
      bool found = false;
      for (const auto& p : f.points) {
        if (p.line.compare(0, 11, energy) != 0) continue;
        found = true;
        // The same fraction as above must lie between 0.5% and 40% at 1 and 10 MeV for iron, lead
        // and uranium.
        const double g = 1.0 - p.energyAbsorption / p.energyTransfer;
        EXPECT_GE(g, 0.005) << "Z=" << z << " " << p.line;
        EXPECT_LE(g, 0.4) << "Z=" << z << " " << p.line;
      }
      EXPECT_TRUE(found) << "Z=" << z << " " << energy;
    }
  }
}

}  // namespace
