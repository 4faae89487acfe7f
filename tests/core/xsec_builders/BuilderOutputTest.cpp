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
