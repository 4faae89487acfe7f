#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "editor/BuilderOutput.h"

using quilbo::editor::dataNameLine;
using quilbo::editor::massFractions;
using quilbo::editor::staysInDataFolder;
using quilbo::editor::tableRow;

namespace {

struct FolderCase {
  std::string name;
  bool stays;
};

class StaysInDataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(StaysInDataFolder, RefusesNamesThatLeaveTheFolder) {
  EXPECT_EQ(staysInDataFolder(GetParam().name), GetParam().stays) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, StaysInDataFolder,
    ::testing::Values(FolderCase{"Water", true}, FolderCase{"Bone. cortical", true},
                      FolderCase{".hidden", true}, FolderCase{".", false}, FolderCase{"..", false},
                      FolderCase{"../Water", false}, FolderCase{"sub/Water", false},
                      FolderCase{"sub\\Water", false},
                      FolderCase{std::string("Wa\0ter", 6), false}));

TEST(DataNameLine, KeepsShortNamesAsTheyStand) { EXPECT_EQ(dataNameLine("Water"), "Water"); }

TEST(DataNameLine, KeepsLongNamesWhole) {
  const std::string name = "Tissue, soft (ICRU-44), four-component" + std::string(12, 'x');
  EXPECT_EQ(dataNameLine(name), name);
}

TEST(DataNameLine, TurnsLineBreaksIntoBlanks) {
  EXPECT_EQ(dataNameLine("Two\r\nlines\n"), "Two  lines ");
}

TEST(MassFractions, DividesEachWeightByTheSum) {
  const auto f = massFractions({1.0, 3.0, 0.0});
  ASSERT_TRUE(f);
  ASSERT_EQ(f->size(), 3u);
  EXPECT_DOUBLE_EQ((*f)[0], 0.25);
  EXPECT_DOUBLE_EQ((*f)[1], 0.75);
  EXPECT_DOUBLE_EQ((*f)[2], 0.0);
}

TEST(MassFractions, RefusesNegativeNonFiniteOrZeroWeights) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(massFractions({1.0, -0.5}));
  EXPECT_FALSE(massFractions({1.0, nan}));
  EXPECT_FALSE(massFractions({1.0, inf}));
  EXPECT_FALSE(massFractions({0.0, 0.0}));
  EXPECT_FALSE(massFractions({}));
  EXPECT_FALSE(massFractions({1e308, 1e308}));  // the sum overflows
}

TEST(TableRow, WritesTheEnergyThenEachValueThroughTheirMasks) {
  EXPECT_EQ(tableRow(0.001, std::array<double, 3>{4078, 0.5, 0}, "0.00000E+00", " 0.000E+00"),
            "1.00000E-03 4.078E+03 5.000E-01 0.000E+00");
}

}  // namespace

namespace {

using quilbo::editor::soleNumber;
using quilbo::editor::readsBackAsConstituent;
using quilbo::editor::readsBackAsCount;
using quilbo::editor::readsBackAsDensity;
using quilbo::editor::readsBackAsName;

// What the density masks write, and whether the viewers read it back as a density.
struct DensityLineCase {
  const char* line;
  bool density;
};

class DensityLine : public ::testing::TestWithParam<DensityLineCase> {};

TEST_P(DensityLine, ReadsBackAsAPositiveNumberAloneOnItsLine) {
  EXPECT_EQ(readsBackAsDensity(GetParam().line), GetParam().density) << '"' << GetParam().line << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DensityLine,
    ::testing::Values(DensityLineCase{".001205", true}, DensityLineCase{"1.", true},
                      DensityLineCase{"01.060000", true}, DensityLineCase{" 7.874 ", true},
                      DensityLineCase{"00.000001", true}, DensityLineCase{".", false},
                      DensityLineCase{"00.000000", false}, DensityLineCase{"-1.5", false},
                      DensityLineCase{"-.5", false}, DensityLineCase{"", false},
                      DensityLineCase{"NaN", false}, DensityLineCase{"Infinity", false},
                      DensityLineCase{"1.0 2", false}, DensityLineCase{"1.0,2", false},
                      DensityLineCase{"9.9E+999", false}));

TEST(SoleNumber, IsTheOneNumberOfTheLine) {
  EXPECT_EQ(soleNumber(" 1.5E-03 "), 1.5e-3);
  EXPECT_EQ(soleNumber("150"), 150.0);
  EXPECT_FALSE(soleNumber("15 0"));
  EXPECT_FALSE(soleNumber("   "));
  EXPECT_FALSE(soleNumber("1.5x"));
}

TEST(CountLine, ReadsBackAsItsCount) {
  EXPECT_TRUE(readsBackAsCount("085", 85));
  EXPECT_TRUE(readsBackAsCount("  5", 5));
  EXPECT_FALSE(readsBackAsCount("085", 86));
  EXPECT_FALSE(readsBackAsCount("85.5", 85));
  EXPECT_FALSE(readsBackAsCount("", 0));
}

TEST(NameLine, ReadsBackWhenItIsOneLine) {
  EXPECT_TRUE(readsBackAsName("Water, liquid"));
  EXPECT_TRUE(readsBackAsName(""));
  EXPECT_FALSE(readsBackAsName("Two\r\nlines"));
  EXPECT_FALSE(readsBackAsName("Two\nlines"));
  EXPECT_FALSE(readsBackAsName("Two\rlines"));
}

// A constituent line of a mixture trailer: the atomic number, then the fraction by weight
// from 0 to 1.
struct ConstituentCase {
  const char* line;
  int atomicNumber;
  bool readsBack;
};

class ConstituentLine : public ::testing::TestWithParam<ConstituentCase> {};

TEST_P(ConstituentLine, ReadsBackAsAtomicNumberAndFraction) {
  EXPECT_EQ(readsBackAsConstituent(GetParam().line, GetParam().atomicNumber), GetParam().readsBack)
      << '"' << GetParam().line << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ConstituentLine,
    ::testing::Values(ConstituentCase{"08 0.888100", 8, true}, ConstituentCase{"20 1.000000", 20, true},
                      ConstituentCase{"20 0.000000", 20, true}, ConstituentCase{"08 0.888100", 9, false},
                      ConstituentCase{"26-0.500000", 26, false}, ConstituentCase{"26 -0.500000", 26, false},
                      ConstituentCase{"26 1.000001", 26, false}, ConstituentCase{"26", 26, false},
                      ConstituentCase{"26 0.5 0.5", 26, false}, ConstituentCase{"26 0.5x", 26, false},
                      ConstituentCase{"26,0.5", 26, false}, ConstituentCase{"26 NaN", 26, false}));

}  // namespace
