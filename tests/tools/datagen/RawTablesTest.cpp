#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "RawTables.h"
#include "support/TestFolder.h"

using quilbo::datagen::readTable1;
using quilbo::test::TestFolder;

namespace {

// A Table 1 with the four-digit copy's header and a row for each of Z = 1 to 92;
// `replace` swaps the row of one element for other text.
std::string tableOne(int replaceZ = 0, const std::string& replacement = "") {
  std::string text = "z,symbol,name,zovera,i,density\r\n";
  for (int z = 1; z <= 92; ++z) {
    if (z == replaceZ) {
      text += replacement;
      continue;
    }
    if (z == 1) {
      text += "1,H,Hydrogen,0.99212,19.2,8.375E-05\r\n";
    } else if (z == 82) {
      text += "82,Pb,Lead,0.39575,823.0,1.135E+01\r\n";
    } else {
      const std::string n = std::to_string(z);
      text += n + ",X" + n + ",Element " + n + ",0.5,100.0,1.000E+00\r\n";
    }
  }
  return text;
}

TEST(ReadTable1, TakesNamesAndFourDigitDensitiesFromTheFourDigitCopy) {
  TestFolder folder;
  folder.write("raw/nist-xaamdi-table1/elements.csv", tableOne());
  // The three-digit copy beside it is not read.
  folder.write("raw/nist-xaamdi/elements.csv", "z,symbol,name,zovera,i,density,ionization energy\r\n"
                                              "1,H,Hydrogen,0.99212,19.2,8.38E-05,13.59843449\r\n");
  const auto table = readTable1(folder.path() + "/raw");
  ASSERT_EQ(table.size(), 92u);
  EXPECT_EQ(table[0].z, 1);
  EXPECT_EQ(table[0].symbol, "H");
  EXPECT_EQ(table[0].name, "Hydrogen");
  EXPECT_EQ(table[0].density, 8.375E-05);
  EXPECT_EQ(table[81].name, "Lead");
  EXPECT_EQ(table[81].density, 11.35);
}

TEST(ReadTable1, RefusesAMissingOrDoubledElement) {
  TestFolder folder;
  folder.write("a/nist-xaamdi-table1/elements.csv", tableOne(26, ""));
  EXPECT_THROW(readTable1(folder.path() + "/a"), std::runtime_error);
  // Iron missing and cobalt twice: still 92 rows.
  folder.write("b/nist-xaamdi-table1/elements.csv", tableOne(26, "27,Co,Cobalt,0.47368,297.0,8.900E+00\r\n"));
  EXPECT_THROW(readTable1(folder.path() + "/b"), std::runtime_error);
  EXPECT_THROW(readTable1(folder.path() + "/missing"), std::runtime_error);
}

}  // namespace
