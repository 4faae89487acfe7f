/*
 * Checks the editor helpers that shape builder output and refusals. staysInDataFolder rejects
 * names that would leave the data folder. dataNameLine keeps names whole except for turning line
 * breaks into blanks. massFractions divides weights by their sum or refuses bad inputs. tableRow
 * formats the energy and values through number masks. missingAmount names the first used slot that
 * lacks a positive finite amount.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "editor/BuilderOutput.h"
#include "editor/MissingAmount.h"

using quilbo::editor::dataNameLine;
using quilbo::editor::massFractions;
using quilbo::editor::missingAmount;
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

// The last name is built with length 6 so its embedded NUL is kept, and the name must be refused.
INSTANTIATE_TEST_SUITE_P(
    Names, StaysInDataFolder,
    ::testing::Values(FolderCase{"Water", true}, FolderCase{"Bone. cortical", true},
                      FolderCase{".hidden", true}, FolderCase{".", false}, FolderCase{"..", false},
                      FolderCase{"../Water", false}, FolderCase{"sub/Water", false},
                      FolderCase{"sub\\Water", false},
                      FolderCase{std::string("Wa\0ter", 6), false}));

TEST(DataNameLine, KeepsShortNamesAsTheyStand) { EXPECT_EQ(dataNameLine("Water"), "Water"); }

TEST(DataNameLine, KeepsLongNamesWhole) {
  // Appending twelve "x" characters makes a name well beyond the short one above, and it must
  // still come back whole, not cut.
  const std::string name = "Tissue, soft (ICRU-44), four-component" + std::string(12, 'x');
  EXPECT_EQ(dataNameLine(name), name);
}

TEST(DataNameLine, TurnsLineBreaksIntoBlanks) {
  // Each of "\r" and "\n" becomes one blank, so "\r\n" yields two blanks and the trailing "\n"
  // yields one.
  EXPECT_EQ(dataNameLine("Two\r\nlines\n"), "Two  lines ");
}

TEST(MassFractions, DividesEachWeightByTheSum) {
  // The weights sum to 4, giving 1/4 = 0.25, 3/4 = 0.75 and 0/4 = 0. A zero weight is allowed as
  // long as the sum is positive.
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
  // The energy goes through the first mask with six significant digits, so 0.001 becomes
  // "1.00000E-03". Each value goes through " 0.000E+00", whose leading blank separates the
  // columns, so 4078 becomes "4.078E+03".
  EXPECT_EQ(tableRow(0.001, std::array<double, 3>{4078, 0.5, 0}, "0.00000E+00", " 0.000E+00"),
            "1.00000E-03 4.078E+03 5.000E-01 0.000E+00");
}

// The slots from 1 to the whole part of the count must each hold a positive finite amount;
// the first that does not is named. Slots beyond the count are not looked at.
TEST(MissingAmount, NamesTheFirstSlotUsedWithoutAPositiveAmount) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::vector<double> amounts;  // slots 1, 2, ...
    double count;
    int named;  // 0: nothing refused
  } cases[] = {
      {{2, 1}, 2, 0},
      {{2, 0}, 2, 2},
      {{0, 1}, 2, 1},
      {{2, -1}, 2, 2},
      {{2, 1e-300}, 2, 0},
      {{2, inf}, 2, 2},
      {{nan, 1}, 2, 1},
      {{2, 1}, 3, 3},     // slot 3 never given an amount
      {{2, 1, 0}, 2.5, 0},  // the count's whole part: slot 3 is not used
      {{2, 0}, 1, 0},
      {{0}, 0.5, 0},      // no slot used (the builder refuses the count)
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 16, 0},  // at most 15 slots
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 15, 15},
  };
  for (const auto& c : cases) {
    quilbo::editor::ElementSlots slots;
    // Amounts fill slots from index 1 onward, matching the 1-based slot numbers that the refusal
    // text names.
    for (std::size_t k = 0; k < c.amounts.size(); ++k) slots.elementAmount[k + 1] = c.amounts[k];
    const auto refusal = missingAmount(slots, c.count);
    if (c.named == 0) {
      EXPECT_FALSE(refusal) << c.count << " " << refusal->text;
      continue;
    }
    ASSERT_TRUE(refusal) << c.count;
    EXPECT_EQ(refusal->text, " Enter a positive amount for element " + std::to_string(c.named) + " ");
    // A refusal is a plain exclamation box with no title and no detail line.
    EXPECT_TRUE(refusal->exclamation);
    EXPECT_EQ(refusal->title, "");
    EXPECT_EQ(refusal->detail, "");
  }
}

}  // namespace
