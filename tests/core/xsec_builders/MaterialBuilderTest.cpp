/*
 * Exercises the compound and mixture builders end to end: each test writes element files into a
 * temporary folder, makes a request, runs one or both builders and checks the returned mass
 * fractions, merged energy grid and per-partial values as well as the bytes and file names left
 * under mix. The fixture's SetUp gives every test an ele folder holding two small elements and an
 * empty mix folder, and outputs are read back by paths such as mix/Water.mix3. The last test
 * repeats the water check on the shipped hydrogen and oxygen data, comparing only at energies both
 * files tabulate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/xsec_builders/ElementFixtures.h"
#include "support/TestFolder.h"
#include "support/Tolerance.h"
#include "xsec/CrossSectionFile.h"
#include "xsec_builders/CompoundBuilder.h"
#include "xsec_builders/MixtureBuilder.h"

using quilbo::test::elementFileText;
using quilbo::test::filesIn;
using quilbo::test::nearlyEqual;
using quilbo::test::powerLaw;
using quilbo::test::pointLine;
using quilbo::test::Record;
using quilbo::test::requestFor;
using quilbo::test::TestFolder;
using quilbo::xsec_builders::BuildOutcome;
using quilbo::xsec_builders::CompoundBuilder;
using quilbo::xsec_builders::MixtureBuilder;

namespace {

// Five decades from 1 keV to 10 MeV; the two pair partials (indices 3 and 4) are 0 except at 10
// MeV.
const std::vector<Record> kHydrogen = {
    {1.0e-3, {9.9e-3, 1.1e-2, 6.8e0, 0, 0}},   {1.0e-2, {4.0e-3, 1.8e-1, 5.1e-3, 0, 0}},
    {1.0e-1, {1.2e-4, 2.9e-1, 3.2e-6, 0, 0}},  {1.0e0, {1.3e-6, 1.3e-1, 2.9e-9, 0, 0}},
    {1.0e1, {1.3e-8, 3.2e-2, 1.2e-11, 4.1e-3, 1.9e-3}},
};
// Same five energies as hydrogen, so a build from the two adds no grid points and needs no
// interpolation.
const std::vector<Record> kOxygen = {
    {1.0e-3, {1.1e0, 7.5e-2, 4.6e3, 0, 0}},    {1.0e-2, {2.6e-1, 1.3e-1, 5.2e0, 0, 0}},
    {1.0e-1, {1.1e-2, 1.5e-1, 4.1e-3, 0, 0}},  {1.0e0, {1.2e-4, 6.4e-2, 3.0e-6, 0, 0}},
    {1.0e1, {1.2e-6, 1.6e-2, 1.5e-8, 1.4e-2, 9.5e-4}},
};

// Splits on CR LF only and drops the separators; a final CR LF adds no empty entry, so
// "a\r\nb\r\n" gives two lines and empty text gives none.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

class BuilderTest : public ::testing::Test {
 protected:
  // Runs before each test, so every test starts with ele/01_H.ele and ele/08_O.ele written and
  // nothing in mix.
  void SetUp() override {
    folder.makeFolder("ele");
    folder.makeFolder("mix");
    folder.write("ele/01_H.ele", elementFileText("Hydrogen", kHydrogen, 1.008));
    folder.write("ele/08_O.ele", elementFileText("Oxygen", kOxygen, 15.999));
  }
  TestFolder folder;
};

TEST_F(BuilderTest, CompoundMassFractionsAreAtomCountsTimesAtomicWeights) {
  const BuildOutcome out = CompoundBuilder::build(requestFor("Water", {"01_H.ele", "08_O.ele"}, {2, 1}));
  ASSERT_TRUE(out.saved()) << out.message.text;
  // 2 × 1.008 + 15.999 = 18.015, so hydrogen's fraction is 2.016 / 18.015 ≈ 0.1119 and oxygen's ≈
  // 0.8881.
  const double sum = 2 * 1.008 + 15.999;
  ASSERT_EQ(out.massFraction.size(), 2u);
  EXPECT_TRUE(nearlyEqual(out.massFraction[0], 2 * 1.008 / sum));
  EXPECT_TRUE(nearlyEqual(out.massFraction[1], 15.999 / sum));
  // With identical energies in both elements, the grid is exactly hydrogen's five energies.
  ASSERT_EQ(out.gridEnergy.size(), kHydrogen.size());
  for (std::size_t g = 0; g < kHydrogen.size(); ++g) {
    EXPECT_EQ(out.gridEnergy[g], kHydrogen[g].energy);
    for (int k = 0; k < 5; ++k) {
      // Every grid energy is tabulated by both: the mixture rule of their values, pair
      // production at 10 MeV included though it is 0 at the record before.
      const double expected =
          out.massFraction[0] * kHydrogen[g].partial[k] + out.massFraction[1] * kOxygen[g].partial[k];
      EXPECT_TRUE(nearlyEqual(out.gridValue[g][k], expected, 1e-12)) << g << " " << k;
    }
  }
}

TEST_F(BuilderTest, MixtureMassFractionsAreWeightsOverTheirSum) {
  // Mixture amounts are mass weights divided by their sum, here 100, so 11.19 gives 0.1119.
  const BuildOutcome out = MixtureBuilder::build(requestFor("Water", {"01_H.ele", "08_O.ele"}, {11.19, 88.81}));
  ASSERT_TRUE(out.saved()) << out.message.text;
  EXPECT_TRUE(nearlyEqual(out.massFraction[0], 0.1119));
  EXPECT_TRUE(nearlyEqual(out.massFraction[1], 0.8881));
  // Weights on another scale give the same fractions.
  const BuildOutcome same = MixtureBuilder::build(requestFor("Water", {"01_H.ele", "08_O.ele"}, {1119, 8881}));
  ASSERT_TRUE(same.saved());
  EXPECT_TRUE(nearlyEqual(same.massFraction[0], out.massFraction[0]));
}

TEST_F(BuilderTest, OneElementInOneSlotGivesTheElementsTableUnderTheNewHeader) {
  const std::vector<Record> carbon = {
      {1.0e-3, {1.0e0, 2.0e-2, 2.2e3, 0, 0}}, {2.472e-3, {7.0e-1, 4.0e-2, 1.9e2, 0, 0}},
      {2.472e-3, {7.0e-1, 4.0e-2, 2.0e3, 0, 0}}, {1.0e-2, {3.0e-1, 9.0e-2, 9.0e0, 0, 0}},
      {1.0e-1, {1.5e-2, 1.5e-1, 1.5e-2, 0, 0}},
  };
  folder.write("ele/06_C.ele", elementFileText("Carbon", carbon, 12.011));
  for (int builder = 0; builder < 2; ++builder) {
    auto request = requestFor("Graphite", {"06_C.ele"}, {3});
    request.materialName = "Graphite";
    request.densityText = "2.26";
    request.category = quilbo::xsec::MaterialCategory::PhantomSubstances;
    const BuildOutcome out =
        builder == 0 ? CompoundBuilder::build(request) : MixtureBuilder::build(request);
    ASSERT_TRUE(out.saved()) << out.message.text;
    // The density line copies densityText as given, PhantomSubstances selects the .mix2 extension,
    // no atomic-weight line follows the records, and the duplicated 2.472 keV record stays as two
    // lines with its energy unshifted.
    std::string expected = "Graphite\r\n2.26\r\n5\r\n";
    for (const Record& r : carbon) expected += pointLine(r) + "\r\n";
    EXPECT_EQ(folder.read("mix/Graphite.mix2"), expected) << "builder " << builder;
    // A lone slot takes all the mass whatever its amount, here 3.
    EXPECT_EQ(out.massFraction, std::vector<double>{1.0});
  }
}

TEST_F(BuilderTest, TheSameElementTwiceGivesTheTableOfOneSlot) {
  for (int builder = 0; builder < 2; ++builder) {
    auto once = requestFor("Once", {"08_O.ele"}, {1});
    auto twice = requestFor("Twice", {"08_O.ele", "08_O.ele"}, {2, 5});
    // Both builders share one static signature, so either is called through the same pointer.
    const auto build = builder == 0 ? &CompoundBuilder::build : &MixtureBuilder::build;
    const BuildOutcome a = build(once);
    const BuildOutcome b = build(twice);
    ASSERT_TRUE(a.saved() && b.saved());
    EXPECT_EQ(a.gridEnergy, b.gridEnergy);
    const auto la = lines(folder.read("mix/Once.mix3"));
    const auto lb = lines(folder.read("mix/Twice.mix3"));
    ASSERT_EQ(la.size(), lb.size());
    // Every line after the first must match, so one table split over two slots with amounts 2 and
    // 5 reproduces the single-slot table.
    for (std::size_t i = 1; i < la.size(); ++i) EXPECT_EQ(la[i], lb[i]) << "line " << i + 1;
  }
}

// A second slot with an absorption edge: the grid takes slot 1's energies, then the edge
// pair with its second energy shifted, all in ascending order.
TEST_F(BuilderTest, EdgePairsOfALaterSlotJoinTheGridInAscendingOrder) {
  // Two records share 5 keV, the third partial jumping from 50 to 400 across the edge.
  const std::vector<Record> withEdge = {
      {1.0e-3, {2.0e0, 1.0e-2, 4.0e3, 0, 0}}, {5.0e-3, {1.0e0, 3.0e-2, 5.0e1, 0, 0}},
      {5.0e-3, {1.0e0, 3.0e-2, 4.0e2, 0, 0}}, {1.0e-2, {7.0e-1, 6.0e-2, 6.0e1, 0, 0}},
      {1.0e-1, {5.0e-2, 1.4e-1, 1.0e-1, 0, 0}}, {1.0e0, {5.0e-4, 6.0e-2, 1.0e-4, 0, 0}},
      {1.0e1, {5.0e-6, 1.5e-2, 5.0e-7, 2.0e-2, 1.0e-3}},
  };
  folder.write("ele/20_Ca.ele", elementFileText("Calcium", withEdge, 40.078));
  struct Case {
    BuildOutcome (*build)(const quilbo::xsec_builders::BuildRequest&);
    double factor;
  };
  // The two builders shift an edge pair's second energy by different relative amounts, 1e-4 and
  // 1e-5.
  for (const Case c : {Case{&CompoundBuilder::build, 1.0e-4}, Case{&MixtureBuilder::build, 1.0e-5}}) {
    // Hydrogen at weight 0 contributes only its grid energies.
    const BuildOutcome out = c.build(requestFor("Mix", {"01_H.ele", "20_Ca.ele"}, {0, 1}));
    ASSERT_TRUE(out.saved()) << out.message.text;
    // For the compound builder: 5.0e-3 + 1.0e-4 × 5.0e-3 = 5.0005e-3.
    const double shifted = 5.0e-3 + c.factor * 5.0e-3;
    const std::vector<double> grid = {1.0e-3, 5.0e-3, shifted, 1.0e-2, 1.0e-1, 1.0e0, 1.0e1};
    EXPECT_EQ(out.gridEnergy, grid);
    // With all weight on the second slot the values are its own: below the edge at the
    // first energy, above it at the shifted one.
    EXPECT_EQ(out.gridValue[1][2], 5.0e1);
    EXPECT_EQ(out.gridValue[2][2], 4.0e2);
  }
  // The first slot is interpolated at the edge energies on its own log-log line.
  const BuildOutcome hOnly = MixtureBuilder::build(requestFor("H", {"01_H.ele", "20_Ca.ele"}, {1, 0}));
  ASSERT_TRUE(hOnly.saved());
  // Hydrogen has no 5 keV record, so its second partial at grid index 1 comes from the power law
  // through its 1 keV and 10 keV records.
  EXPECT_TRUE(nearlyEqual(hOnly.gridValue[1][1], powerLaw(1.0e-3, 1.1e-2, 1.0e-2, 1.8e-1, 5.0e-3), 1e-12));
}

TEST_F(BuilderTest, EdgeAt8979WritesTwoLinesByCompoundAndTwoEqualLinesByMixture) {
  const std::vector<Record> copper = {
      {1.0e-3, {3.0e0, 1.0e-2, 1.0e4, 0, 0}}, {8.979e-3, {1.0e0, 7.0e-2, 2.7e1, 0, 0}},
      {8.979e-3, {1.0e0, 7.0e-2, 2.1e2, 0, 0}}, {1.0e-2, {9.0e-1, 8.0e-2, 1.6e2, 0, 0}},
  };
  // Copper with an edge at 8.979 keV, where the size of the shift decides how the energy prints.
  folder.write("ele/29_Cu.ele", elementFileText("Copper", copper, 63.546));
  ASSERT_TRUE(CompoundBuilder::build(requestFor("C", {"29_Cu.ele"}, {1})).saved());
  ASSERT_TRUE(MixtureBuilder::build(requestFor("M", {"29_Cu.ele"}, {1})).saved());
  const auto c = lines(folder.read("mix/C.mix3"));
  const auto m = lines(folder.read("mix/M.mix3"));
  // Three header lines and four record lines; both edge records are kept.
  ASSERT_EQ(c.size(), 7u);
  ASSERT_EQ(m.size(), 7u);
  EXPECT_EQ(c[4].substr(0, 9), "8.979E-03");
  // Compound shift: 8.979e-3 × 1.0001 ≈ 8.9799e-3, which rounds to 8.980E-03; the mixture's 1e-5
  // gives 8.97909e-3, still 8.979E-03, so its two lines show one energy.
  EXPECT_EQ(c[5].substr(0, 9), "8.980E-03");
  EXPECT_EQ(m[4].substr(0, 9), "8.979E-03");
  EXPECT_EQ(m[5].substr(0, 9), "8.979E-03");
  // Each line keeps its own side of the edge.
  EXPECT_EQ(m[4].substr(30, 9), "2.700E+01");
  EXPECT_EQ(m[5].substr(30, 9), "2.100E+02");
}

// A pair-production partial that is 0 at the lower end of a bracket is 0 strictly inside
// it; the first record above the threshold keeps its own value.
TEST_F(BuilderTest, ZeroRuleHoldsAcrossAPairThreshold) {
  const std::vector<Record> z = {
      {1.0, {1.0e-4, 6.0e-2, 1.0e-5, 0, 0}},
      {2.0, {3.0e-5, 4.0e-2, 3.0e-6, 1.0e-4, 0}},
      {4.0, {8.0e-6, 3.0e-2, 1.0e-6, 4.0e-4, 2.0e-5}},
  };
  // W holds the same energies plus 1.5 and 3 MeV and no pair values; at weight 0 it only adds
  // those two grid points, where Z must be interpolated.
  const std::vector<Record> w = {
      {1.0, {1.0e-4, 6.0e-2, 1.0e-5, 0, 0}}, {1.5, {5.0e-5, 5.0e-2, 5.0e-6, 0, 0}},
      {2.0, {3.0e-5, 4.0e-2, 3.0e-6, 0, 0}}, {3.0, {1.0e-5, 3.5e-2, 2.0e-6, 0, 0}},
      {4.0, {8.0e-6, 3.0e-2, 1.0e-6, 0, 0}},
  };
  folder.write("ele/Z.ele", elementFileText("Z", z, 10));
  folder.write("ele/W.ele", elementFileText("W", w, 10));
  const BuildOutcome out = MixtureBuilder::build(requestFor("Zero", {"Z.ele", "W.ele"}, {1, 0}));
  ASSERT_TRUE(out.saved()) << out.message.text;
  EXPECT_EQ(out.gridEnergy, (std::vector<double>{1.0, 1.5, 2.0, 3.0, 4.0}));
  EXPECT_EQ(out.gridValue[0][3], 0.0);
  // 1.5 MeV lies in the 1 to 2 MeV bracket, whose lower end is 0, so the zero rule gives exactly
  // 0.
  EXPECT_EQ(out.gridValue[1][3], 0.0);
  EXPECT_EQ(out.gridValue[2][3], 1.0e-4);  // the first record above the threshold
  // Between 2 and 4 MeV the partial rises from 1e-4 to 4e-4, slope 2 on log-log axes, so 3 MeV
  // gives 1e-4 × 1.5² = 2.25e-4.
  EXPECT_TRUE(nearlyEqual(out.gridValue[3][3], 1.0e-4 * 1.5 * 1.5, 1e-12));
  EXPECT_TRUE(nearlyEqual(out.gridValue[4][3], 4.0e-4, 1e-12));
  EXPECT_EQ(out.gridValue[3][4], 0.0);  // pair in the electron field: 0 at 2 MeV
}

// The first record is a tabulated energy like any other: it keeps its own values, though
// the record after it holds a 0 and the energies in between take the zero rule.
TEST_F(BuilderTest, TheFirstRecordKeepsItsValuesBeforeAZero) {
  const std::vector<Record> y = {
      {1.0e-3, {3.0e-1, 7.0e-2, 1.3e3, 2.0e-3, 0}},
      {1.0e-2, {1.0e-1, 9.0e-2, 3.0e0, 0, 0}},
      {1.0e1, {1.0e-6, 2.0e-2, 1.0e-8, 1.0e-2, 1.0e-3}},
  };
  folder.write("ele/Y.ele", elementFileText("Y", y, 10));
  // Hydrogen at weight 0 adds 0.1 and 1 MeV, energies that fall inside Y's second bracket.
  const BuildOutcome out = MixtureBuilder::build(requestFor("Y", {"Y.ele", "01_H.ele"}, {1, 0}));
  ASSERT_TRUE(out.saved()) << out.message.shownText();
  ASSERT_EQ(out.gridEnergy.size(), 5u);
  ASSERT_EQ(out.gridEnergy[0], 1.0e-3);
  ASSERT_EQ(out.gridEnergy[1], 1.0e-2);
  for (int k = 0; k < 5; ++k) {
    // Index 0 keeps its pair-nuclear 2.0e-3 though the next record holds 0 there.
    EXPECT_EQ(out.gridValue[0][k], y[0].partial[k]) << k;
    EXPECT_EQ(out.gridValue[1][k], y[1].partial[k]) << k;
  }
  EXPECT_EQ(out.gridEnergy[2], 1.0e-1);
  EXPECT_EQ(out.gridValue[2][3], 0.0);  // inside the bracket that ends at a 0
}

TEST_F(BuilderTest, BelowASlotsFirstEnergyValuesAreExtrapolatedAlongItsFirstTwoRecords) {
  const std::vector<Record> late = {
      {2.0e-3, {1.0e2, 1.0e-2, 1.0e3, 0, 0}}, {4.0e-3, {2.5e1, 2.0e-2, 1.25e2, 0, 0}},
      {1.0e1, {1.0e-5, 1.0e-2, 1.0e-6, 1.0e-2, 1.0e-3}},
  };
  folder.write("ele/L.ele", elementFileText("Late", late, 10));
  const BuildOutcome out = MixtureBuilder::build(requestFor("Ext", {"01_H.ele", "L.ele"}, {0, 1}));
  ASSERT_TRUE(out.saved()) << out.message.text;
  ASSERT_FALSE(out.gridEnergy.empty());
  // Hydrogen's 1 keV record puts the grid's first energy an octave below Late's first record at 2
  // keV.
  ASSERT_EQ(out.gridEnergy.front(), 1.0e-3);
  // Slope -2 and -3 on the log-log scale, continued one octave down.
  EXPECT_TRUE(nearlyEqual(out.gridValue[0][0], 4.0e2, 1e-12));
  // The second partial doubles from 2 to 4 keV, slope +1, so an octave down it halves to 5e-3; the
  // others give 1e2 × 4 and 1e3 × 8.
  EXPECT_TRUE(nearlyEqual(out.gridValue[0][1], 5.0e-3, 1e-12));
  EXPECT_TRUE(nearlyEqual(out.gridValue[0][2], 8.0e3, 1e-12));
}

TEST_F(BuilderTest, SmallBuildWritesExactlyTheseBytes) {
  // Hand-written files with padded counts and densities 1.000 and 2.000, so the expected bytes do
  // not depend on elementFileText.
  folder.write("ele/P.ele",
               "P element\r\n 1.000\r\n  2\r\n"
               "1.000E-03 1.000E+00 2.000E+00 4.000E+00 0.000E+00 0.000E+00\r\n"
               "1.000E-01 1.000E-02 2.000E-02 4.000E-02 0.000E+00 0.000E+00\r\n"
               "1.0000\r\n");
  folder.write("ele/Q.ele",
               "Q element\r\n 2.000\r\n  3\r\n"
               "1.000E-03 3.000E+00 6.000E+00 8.000E+00 0.000E+00 0.000E+00\r\n"
               "1.000E-02 3.000E-01 6.000E-01 8.000E-01 0.000E+00 0.000E+00\r\n"
               "1.000E-01 3.000E-02 6.000E-02 8.000E-02 0.000E+00 0.000E+00\r\n"
               "2.0000\r\n");
  auto request = requestFor("small", {"P.ele", "Q.ele"}, {1, 3});
  request.materialName = "Test mix";
  request.densityText = "1.2";
  request.category = quilbo::xsec::MaterialCategory::PhantomSubstances;
  const BuildOutcome out = MixtureBuilder::build(request);
  ASSERT_TRUE(out.saved()) << out.message.text;
  // Amounts 1 and 3 give fractions 0.25 and 0.75; P lacks 10 keV, so its values there follow slope
  // -1 between its records, e.g. 0.1 for the first partial, and 0.25 × 0.1 + 0.75 × 0.3 = 0.25.
  EXPECT_EQ(folder.read("mix/small.mix2"),
            "Test mix\r\n1.2\r\n3\r\n"
            "1.000E-03 2.500E+00 5.000E+00 7.000E+00 0.000E+00 0.000E+00\r\n"
            "1.000E-02 2.500E-01 5.000E-01 7.000E-01 0.000E+00 0.000E+00\r\n"
            "1.000E-01 2.500E-02 5.000E-02 7.000E-02 0.000E+00 0.000E+00\r\n");
  // The output is the only file left in mix after the build.
  EXPECT_EQ(filesIn("mix"), std::vector<std::string>{"small.mix2"});
}

struct CategoryCase {
  quilbo::xsec::MaterialCategory category;
  const char* path;
};
// Inherits BuilderTest, so every parameter runs with the same SetUp and element files.
class BuilderCategory : public BuilderTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(BuilderCategory, WritesIntoMixUnderTheCategoryExtensionAndConfirms) {
  auto request = requestFor("Water", {"01_H.ele", "08_O.ele"}, {2, 1});
  request.category = GetParam().category;
  const BuildOutcome out = CompoundBuilder::build(request);
  ASSERT_TRUE(out.saved());
  // The category picks only the extension; the folder and base name stay mix/Water.
  EXPECT_EQ(out.dataPath, GetParam().path);
  EXPECT_EQ(out.message.text, " Data saved ");
  // A successful save reports a plain notice, not an exclamation, titled with the written path.
  EXPECT_FALSE(out.message.exclamation);
  EXPECT_EQ(out.message.title, std::string("New Data : ") + GetParam().path);
  EXPECT_TRUE(folder.exists(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(Categories, BuilderCategory,
                         ::testing::Values(CategoryCase{quilbo::xsec::MaterialCategory::HumanTissues, "mix/Water.mix1"},
                                           CategoryCase{quilbo::xsec::MaterialCategory::PhantomSubstances, "mix/Water.mix2"},
                                           CategoryCase{quilbo::xsec::MaterialCategory::Others, "mix/Water.mix3"}));

TEST_F(BuilderTest, AnExistingFileIsReplacedAndNoTemporaryFileStays) {
  folder.write("mix/Water.mix3", "old contents\r\n");
  ASSERT_TRUE(MixtureBuilder::build(requestFor("Water", {"01_H.ele", "08_O.ele"}, {11.19, 88.81})).saved());
  const auto written = lines(folder.read("mix/Water.mix3"));
  ASSERT_FALSE(written.empty());
  // The first line is the new material name, so the old contents were replaced rather than
  // appended to.
  EXPECT_EQ(written[0], "Test material");
  EXPECT_EQ(filesIn("mix"), std::vector<std::string>{"Water.mix3"});
}

TEST_F(BuilderTest, ACountWithAFractionUsesTheSlotsUpToItsWholePart) {
  auto request = requestFor("Part", {"01_H.ele", "08_O.ele", "missing.ele"}, {1, 1, 1});
  // Count 2.5 uses slots 1 and 2 only; slot 3 names a file that does not exist, yet the build
  // still saves.
  request.elements.elementCount = 2.5;
  const BuildOutcome out = MixtureBuilder::build(request);
  ASSERT_TRUE(out.saved()) << out.message.text;
  EXPECT_EQ(out.massFraction.size(), 2u);
}

TEST_F(BuilderTest, ANameLongerThanThirtyCharactersIsWrittenWholeOnTheFirstLine) {
  auto request = requestFor("Long", {"01_H.ele"}, {1});
  request.materialName = "Polymethyl methacrylate (Lucite, Perspex)";
  ASSERT_GT(request.materialName.size(), 30u);
  ASSERT_TRUE(CompoundBuilder::build(request).saved());
  const auto l = lines(folder.read("mix/Long.mix3"));
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], request.materialName);
  // The third line is the point count, hydrogen's five energies; the second is the density.
  EXPECT_EQ(l[2], "5");
  // The viewer reads the name back whole, and the rest of the file with it.
  const auto header = quilbo::xsec::readCrossSectionHeader("mix/Long.mix3");
  ASSERT_EQ(header.error, quilbo::xsec::ReadError::None);
  EXPECT_EQ(header.name, request.materialName);
  const auto full = quilbo::xsec::readCrossSectionFile("mix/Long.mix3");
  ASSERT_EQ(full.error, quilbo::xsec::ReadError::None);
  EXPECT_EQ(full.material.MaterialName, request.materialName);
  EXPECT_EQ(full.material.PointCount, 5);
  // A line break inside the name cannot split the file's lines.
  request.materialName = "Two\r\nlines";
  ASSERT_TRUE(CompoundBuilder::build(request).saved());
  const auto broken = lines(folder.read("mix/Long.mix3"));
  ASSERT_GE(broken.size(), 3u);
  // Each of CR and LF becomes a space, giving two spaces between the words.
  EXPECT_EQ(broken[0], "Two  lines");
  EXPECT_EQ(broken[2], "5");
}

TEST_F(BuilderTest, AnEmptyFileNameAsksForOneInEachBuildersWordsAndWritesNothing) {
  // Same empty name for both builders; only the prompt text differs, the mixture builder's being
  // in Japanese.
  const BuildOutcome c = CompoundBuilder::build(requestFor("", {"01_H.ele"}, {1}));
  EXPECT_EQ(c.status, BuildOutcome::Status::NoFileName);
  EXPECT_EQ(c.message.text, " Input File name ");
  EXPECT_TRUE(c.message.exclamation);
  const BuildOutcome m = MixtureBuilder::build(requestFor("", {"01_H.ele"}, {1}));
  EXPECT_EQ(m.status, BuildOutcome::Status::NoFileName);
  EXPECT_EQ(m.message.text, "ファイル名を入力してください");
  EXPECT_TRUE(m.message.exclamation);
  // Neither failed build leaves any file in mix.
  EXPECT_TRUE(filesIn("mix").empty());
}

// One supplied element file as plain numbers: the six columns of each record line and the
// atomic weight on the line after them.
struct SuppliedElement {
  // Column 0 is the energy, columns 1 to 5 the partials.
  std::vector<std::array<double, 6>> record;
  double atomicWeight = 0;
};

// Reads straight from the source tree, not the temporary folder, so expected values come from the
// same bytes the test copies.
SuppliedElement readSupplied(const std::string& file) {
  std::ifstream in(std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "ele" / file);
  std::string line;
  std::getline(in, line);  // name
  std::getline(in, line);  // density
  std::getline(in, line);
  // stoi skips the count's leading spaces and ignores a trailing CR.
  const int count = std::stoi(line);
  SuppliedElement element;
  for (int j = 0; j < count; ++j) {
    std::getline(in, line);
    std::istringstream fields(line);
    std::array<double, 6> r{};
    for (double& v : r) fields >> v;
    element.record.push_back(r);
  }
  in >> element.atomicWeight;
  return element;
}

// The partial (1 to 5) that an element tabulates at an energy it holds once.
double tabulated(const SuppliedElement& e, double energyMeV, int partial) {
  for (const auto& r : e.record) {
    // The first exact match wins, so an energy listed twice yields its first record.
    if (r[0] == energyMeV) return r[static_cast<std::size_t>(partial)];
  }
  // On no match the test fails and -1 is returned.
  ADD_FAILURE() << "no record at " << energyMeV;
  return -1;
}

// Water from the supplied hydrogen and oxygen: at energies both files tabulate, the
// compound holds the mixture rule of their tabulated values, with the mass fractions of
// H2O from the atomic weights in the files, pair production above its thresholds included.
TEST(SuppliedWater, TabulatedEnergiesHoldTheMixtureRuleOfTheElementsValues) {
  // Runs without the fixture: the folder receives copies of the shipped hydrogen and oxygen files
  // instead of the small tables.
  TestFolder folder;
  folder.makeFolder("ele");
  folder.makeFolder("mix");
  for (const char* file : {"01_H.ele", "08_O.ele"}) {
    std::filesystem::copy_file(std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "ele" / file,
                               std::filesystem::path(folder.path()) / "ele" / file);
  }
  const SuppliedElement h = readSupplied("01_H.ele");
  const SuppliedElement o = readSupplied("08_O.ele");
  // Mass fractions of H2O from the files' own atomic weights, the values the builder's fractions
  // are checked against.
  const double wH = 2 * h.atomicWeight / (2 * h.atomicWeight + o.atomicWeight);
  const double wO = o.atomicWeight / (2 * h.atomicWeight + o.atomicWeight);

  const BuildOutcome out = CompoundBuilder::build(requestFor("Water", {"01_H.ele", "08_O.ele"}, {2, 1}));
  ASSERT_TRUE(out.saved()) << out.message.shownText();
  ASSERT_EQ(out.massFraction.size(), 2u);
  EXPECT_TRUE(nearlyEqual(out.massFraction[0], wH, 1e-12));

  struct Row {
    double energyMeV;
    int partial;  // 1 coherent ... 4 pair nuclear, 5 pair electron
  };
  // Each energy must appear in the built grid and in both files; the first two pick records just
  // above the pair thresholds, where the value must not be 0.
  const Row rows[] = {
      {1.25, 4},   // the first record above the nuclear-field threshold
      {3.0, 5},    // the first record above the electron-field threshold
      {3.0, 4},    {2.044, 4}, {1.022, 3}, {1.0e-3, 1}, {1.0e-3, 3}, {2.0e1, 2},
  };
  for (const Row& r : rows) {
    // Exact search: the energy must sit in the grid unshifted.
    const auto at = std::find(out.gridEnergy.begin(), out.gridEnergy.end(), r.energyMeV);
    ASSERT_NE(at, out.gridEnergy.end()) << r.energyMeV;
    const double built = out.gridValue[static_cast<std::size_t>(at - out.gridEnergy.begin())]
                                      [static_cast<std::size_t>(r.partial - 1)];
    const double rule = wH * tabulated(h, r.energyMeV, r.partial) + wO * tabulated(o, r.energyMeV, r.partial);
    // A positive value shows the pair partials above their thresholds are not zeroed.
    EXPECT_GT(built, 0.0) << r.energyMeV << " MeV, partial " << r.partial;
    EXPECT_TRUE(nearlyEqual(built, rule, 1e-12))
        << r.energyMeV << " MeV, partial " << r.partial << ": " << built << " against " << rule;
  }
}

}  // namespace
