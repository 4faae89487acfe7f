/*
 * Tests for CoefficientMixtureBuilder::build, which reads element coefficient files from mu_ele,
 * mixes them by weight onto one energy grid and writes a mixture file into mu_mix. The fixture
 * writes small element files into a fresh TestFolder; each test shapes a MixtureRequest, calls
 * build and checks the MixtureOutcome (status, message, gridEnergy, gridValue, massFraction,
 * dataPath) and the written text, often reading it back with readCoefficientFile as the viewer
 * does. Hydrogen's energies form the base grid, and other elements' energies off that grid add
 * rows. Parameterized suites send faulty requests, damaged element rows, bad densities and files
 * the viewer refuses down one error path, which never leaves a file behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

#include "core/atten/CoefficientFixture.h"
#include "support/FolderSyncFault.h"
#include "support/TestFolder.h"
#include "support/Tolerance.h"
#include "atten/CoefficientFile.h"
#include "atten/CoefficientMixtureBuilder.h"

namespace quilbo::test {
namespace {

using atten::CoefficientMixtureBuilder;
using atten::MixtureOutcome;
using atten::MixtureRequest;

// The five energies of every fallingPoints table here; hydrogen written on them in SetUp makes
// them the base grid that every element must also tabulate.
const std::vector<double> kBase = {0.001, 0.01, 0.1, 1.0, 20.0};

// A falling table of exactly `rows` points for rows of 5 or more: the base energies plus 1.01,
// 1.02, ... MeV. For example, rows = 7 gives {0.001, 0.01, 0.1, 1, 1.01, 1.02, 20}, with
// coefficients 1/E, 0.8/E and 0.7/E. The extra energies lie off hydrogen's grid, so each one
// becomes a row of its own in a mixture.
std::vector<MutPoint> manyRows(int rows) {
  std::vector<double> e = kBase;
  // The added energies 1 + 0.01(j + 1) stay between 1 and 20 MeV for any row count these tests use
  // (151 rows reach only 2.46 MeV).
  for (int j = 0; static_cast<int>(e.size()) < rows; ++j) e.push_back(1.0 + 0.01 * (j + 1));
  // The extras are appended after 20 MeV, so sorting is what puts them between 1 and 20 and keeps
  // the energies ascending, as the viewer requires.
  std::sort(e.begin(), e.end());
  return fallingPoints(e, 1);
}

// Element files on the hydrogen grid, with edges off and on it, and faulty ones.
class MixtureBuilderTest : public ::testing::Test {
 protected:
  // Each test starts with an empty mu_mix target folder and four element files: hydrogen (scale 1)
  // and oxygen (scale 4) on the base grid only, calcium with an edge off the grid, and aluminium
  // with an edge on a base energy.
  void SetUp() override {
    folder.makeFolder("mu_mix");
    // Hydrogen is the grid file: the builder needs it even when no slot names it (see
    // MissingHydrogenFile).
    folder.write("mu_ele/01_H.mut", mutFile("Hydrogen", "00.000084", fallingPoints(kBase, 1)));
    folder.write("mu_ele/08_O.mut", mutFile("Oxygen", "00.001331", fallingPoints(kBase, 4)));
    // Calcium: an edge at 4.038 keV, off the base grid.
    folder.write("mu_ele/20_Ca.mut", mutFile("Calcium", "01.550000",
                                             {{0.001, 2000, 1900, 1800},
                                              {0.004038, 100, 90, 80},
                                              {0.004038, 900, 800, 700},
                                              {0.01, 200, 180, 160},
                                              {0.1, 2, 1.5, 1.25},
                                              {1.0, 0.06, 0.03, 0.025},
                                              {20.0, 0.03, 0.02, 0.0125}}));
    // Aluminium: an edge exactly on the base energy 0.01 MeV.
    folder.write("mu_ele/13_Al.mut", mutFile("Aluminium", "02.699000",
                                             {{0.001, 1000, 900, 800},
                                              {0.01, 20, 18, 16},
                                              {0.01, 200, 180, 160},
                                              {0.1, 0.5, 0.25, 0.125},
                                              {1.0, 0.06, 0.03, 0.025},
                                              {20.0, 0.02, 0.01, 0.005}}));
  }

  // Keeps mixtureRequest's defaults (material "Water, liquid", density "1.0"). A non-empty `count`
  // replaces the count box text, which otherwise equals the number of slots given.
  static MixtureRequest request(const std::vector<std::pair<std::string, double>>& slots,
                                const std::string& fileName = "Water",
                                const std::string& count = "") {
    MixtureRequest r = mixtureRequest(fileName, slots);
    if (!count.empty()) r.countText = count;
    return r;
  }

  // The folder that holds mu_ele and mu_mix; the relative paths used below, such as
  // "mu_mix/Ca.muc3", resolve inside it.
  TestFolder folder;
};

// A single element gives its own rows unchanged. The name line comes from the material name, the
// density "1.0" is written as "01.000000", and the trailer holds the element count "01" and then a
// line with the two-digit atomic number taken from the file name "20_" and the fraction 1.000000.
TEST_F(MixtureBuilderTest, OneElementWritesItsOwnRowsAndATrailerOfOne) {
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"20_Ca.mut", 5}}, "Ca"));
  ASSERT_TRUE(out.saved());
  // The default category writes the extension .muc3; CategoryChoosesTheExtension shows the others.
  EXPECT_EQ(out.dataPath, "mu_mix/Ca.muc3");
  EXPECT_EQ(out.message.text, " Data saved ");
  EXPECT_FALSE(out.message.exclamation);
  EXPECT_EQ(out.message.title, "New Data : mu_mix/Ca.muc3");
  EXPECT_EQ(folder.read("mu_mix/Ca.muc3"),
            "Water, liquid\r\n"
            "007\r\n"
            "01.000000\r\n"
            "1.00000E-03 2.000E+03 1.900E+03 1.800E+03\r\n"
            "4.03800E-03 1.000E+02 9.000E+01 8.000E+01\r\n"
            "4.03800E-03 9.000E+02 8.000E+02 7.000E+02\r\n"
            "1.00000E-02 2.000E+02 1.800E+02 1.600E+02\r\n"
            "1.00000E-01 2.000E+00 1.500E+00 1.250E+00\r\n"
            "1.00000E+00 6.000E-02 3.000E-02 2.500E-02\r\n"
            "2.00000E+01 3.000E-02 2.000E-02 1.250E-02\r\n"
            "01\r\n"
            "20 1.000000\r\n");
}

// Weights are normalized before use: 30:70 and 3:7 both give fractions 0.3 and 0.7, so the two
// files match byte for byte.
TEST_F(MixtureBuilderTest, WeightsOnAnyScaleGiveTheSameFileAndFractions) {
  ASSERT_TRUE(CoefficientMixtureBuilder::build(request({{"01_H.mut", 30}, {"08_O.mut", 70}}, "A")).saved());
  ASSERT_TRUE(CoefficientMixtureBuilder::build(request({{"01_H.mut", 3}, {"08_O.mut", 7}}, "B")).saved());
  const std::string a = folder.read("mu_mix/A.muc3");
  EXPECT_EQ(a, folder.read("mu_mix/B.muc3"));
  // Trailer after the rows: the count "02", then one "ZZ fraction" line per slot, with the
  // fraction to six decimals.
  EXPECT_NE(a.find("\r\n02\r\n01 0.300000\r\n08 0.700000\r\n"), std::string::npos) << a;
  // On the base grid the values are the fractions times the element values exactly:
  // 0.3 * 1/E + 0.7 * 4/E = 3.1/E.
  EXPECT_NE(a.find("1.00000E-03 3.100E+03 2.480E+03 2.170E+03\r\n"), std::string::npos) << a;
}

// Calcium's edge at 4.038 keV lies between the base energies 1 and 10 keV, so it adds two rows at
// one energy, giving 5 + 2 = 7 rows. The edge rows sit at indices 1 and 2 of the 0-based
// gridEnergy.
TEST_F(MixtureBuilderTest, EdgeOffTheGridBecomesTwoRowsWithTheOthersInterpolated) {
  const MixtureOutcome out =
      CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}, {"20_Ca.mut", 1}}, "OCa"));
  ASSERT_TRUE(out.saved());
  ASSERT_EQ(out.gridEnergy.size(), 7u);
  EXPECT_DOUBLE_EQ(out.gridEnergy[1], 0.004038);
  EXPECT_DOUBLE_EQ(out.gridEnergy[2], 0.004038);
  // Oxygen on the log-log line through its rows at 1 and 10 keV: its values fall as
  // scale / E, a power law, so the line gives scale / E at the edge energy as well.
  for (int k = 0; k < 3; ++k) {
    // Oxygen's scales per column: 4 times the 1, 0.8 and 0.7 that fallingPoints uses.
    const double scale = std::array<double, 3>{4, 3.2, 2.8}[static_cast<std::size_t>(k)];
    const double oxygen = scale / 0.004038;
    const double below = std::array<double, 3>{100, 90, 80}[static_cast<std::size_t>(k)];
    const double above = std::array<double, 3>{900, 800, 700}[static_cast<std::size_t>(k)];
    // At the edge energy, equal weights give 0.5 of calcium's row below the edge (index 1) or
    // above it (index 2), plus 0.5 of oxygen's interpolated value. For attenuation below the edge:
    // 0.5·100 + 0.5·4/0.004038 ≈ 50 + 495.3.
    EXPECT_TRUE(nearlyEqual(out.gridValue[1][static_cast<std::size_t>(k)], 0.5 * below + 0.5 * oxygen)) << k;
    EXPECT_TRUE(nearlyEqual(out.gridValue[2][static_cast<std::size_t>(k)], 0.5 * above + 0.5 * oxygen)) << k;
  }
  EXPECT_NE(folder.read("mu_mix/OCa.muc3").find("\r\n02\r\n08 0.500000\r\n20 0.500000\r\n"),
            std::string::npos);
}

// Two elements with an edge at one energy off the grid (as sodium and iodine at 1.0721
// keV): one pair of rows, below both edges and above both, which the viewer reads as an
// edge; not four rows at one energy mixing one element's value above with the other's
// below.
TEST_F(MixtureBuilderTest, EdgesOfTwoElementsAtOneEnergyGiveOnePairOfRows) {
  // Scandium holds its edge at exactly calcium's edge energy, so both elements change value at the
  // same grid energy.
  folder.write("mu_ele/21_Sc.mut", mutFile("Scandium", "02.989000",
                                           {{0.001, 1000, 950, 900},
                                            {0.004038, 50, 45, 40},
                                            {0.004038, 500, 450, 400},
                                            {0.01, 100, 90, 80},
                                            {0.1, 1, 0.75, 0.5},
                                            {1.0, 0.03, 0.02, 0.01},
                                            {20.0, 0.01, 0.005, 0.0025}}));
  // Weights 1 and 3 give the fractions 0.25 and 0.75 used below.
  const MixtureOutcome out =
      CoefficientMixtureBuilder::build(request({{"20_Ca.mut", 1}, {"21_Sc.mut", 3}}, "CaSc"));
  ASSERT_TRUE(out.saved()) << out.message.shownText();
  // Still 7 rows: the shared edge adds one pair, not one pair per element.
  ASSERT_EQ(out.gridEnergy.size(), 7u);
  EXPECT_EQ(out.gridEnergy[1], 0.004038);
  EXPECT_EQ(out.gridEnergy[2], 0.004038);
  // The row after the pair is the next base energy (10 keV), so no third row lands at the edge
  // energy.
  EXPECT_GT(out.gridEnergy[3], 0.004038);
  for (int k = 0; k < 3; ++k) {
    const std::size_t c = static_cast<std::size_t>(k);
    const double caBelow = std::array<double, 3>{100, 90, 80}[c];
    const double caAbove = std::array<double, 3>{900, 800, 700}[c];
    const double scBelow = std::array<double, 3>{50, 45, 40}[c];
    const double scAbove = std::array<double, 3>{500, 450, 400}[c];
    // The lower row of the pair mixes both elements' values below the edge, and the upper row
    // mixes both values above it. For attenuation: 0.25·100 + 0.75·50 = 62.5 below, and 0.25·900 +
    // 0.75·500 = 600 above.
    EXPECT_TRUE(nearlyEqual(out.gridValue[1][c], 0.25 * caBelow + 0.75 * scBelow)) << k;
    EXPECT_TRUE(nearlyEqual(out.gridValue[2][c], 0.25 * caAbove + 0.75 * scAbove)) << k;
  }
  // The viewer accepts the file, because only two rows share the edge energy; a third is refused
  // (see ThirdEqualEnergy).
  const atten::FullReadResult read = atten::readCoefficientFile(out.dataPath);
  EXPECT_EQ(read.error, atten::ReadError::None);
}

// Sodium iodide from the supplied elements: their edges meet at 1.0721 keV.
TEST(SuppliedMixtureTest, SodiumIodideBuildsAndReadsBack) {
  // The supplied element files are copied into the fresh folder, so the build reads them where it
  // reads the fixture's files.
  TestFolder folder;
  folder.makeFolder("mu_mix");
  std::filesystem::copy(std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "mu_ele",
                        std::filesystem::path(folder.path()) / "mu_ele");
  // Weights 15.34 and 84.66 add up to 100, so the fractions are 0.1534 and 0.8466.
  const MixtureOutcome out = CoefficientMixtureBuilder::build(
      mixtureRequest("NaI", {{"11_Na.mut", 15.34}, {"53_I.mut", 84.66}}, "Sodium iodide", "3.667"));
  ASSERT_TRUE(out.saved()) << out.message.shownText();
  const atten::FullReadResult read = atten::readCoefficientFile(out.dataPath);
  // On failure the viewer's own error text is printed, naming the line it stopped at.
  ASSERT_EQ(read.error, atten::ReadError::None)
      << atten::readErrorText(read.error, out.dataPath, read.badIndex, read.badLine);
  // The exact comparison holds because the edge energy reaches the grid unchanged, without
  // arithmetic on it.
  const auto at = std::find(out.gridEnergy.begin(), out.gridEnergy.end(), 1.0721e-3);
  ASSERT_NE(at, out.gridEnergy.end());
  // Exactly two rows at the edge energy: one pair for both elements' edges.
  EXPECT_EQ(std::count(out.gridEnergy.begin(), out.gridEnergy.end(), 1.0721e-3), 2);
}

// Heavy elements from the supplied files whose edges, off the hydrogen grid, need more rows
// than a data file holds: refused, saying so as the cross-section builders do. Three of
// the four fit.
TEST(SuppliedMixtureTest, HeavyElementsNeedingMoreThan150RowsAreRefusedSayingWhy) {
  TestFolder folder;
  folder.makeFolder("mu_mix");
  std::filesystem::copy(std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "mu_ele",
                        std::filesystem::path(folder.path()) / "mu_ele");
  // Equal weights of 25 in every slot; the fractions matter less here than the energies each
  // element brings.
  const auto mixture = [](const std::vector<std::string>& files) {
    std::vector<std::pair<std::string, double>> slots;
    for (const std::string& file : files) slots.emplace_back(file, 25);
    return mixtureRequest("Heavy", slots, "Heavy", "10");
  };
  const std::vector<std::string> four = {"88_Ra.mut", "89_Ac.mut", "91_Pa.mut", "92_U.mut"};
  const std::vector<std::string> eight = {"85_At.mut", "86_Rn.mut", "87_Fr.mut", "88_Ra.mut",
                                          "89_Ac.mut", "90_Th.mut", "91_Pa.mut", "92_U.mut"};
  // Both lists must fail the row limit. The initializer list copies the two vectors, which is
  // harmless for a test.
  for (const auto& files : {four, eight}) {
    const MixtureOutcome out = CoefficientMixtureBuilder::build(mixture(files));
    EXPECT_EQ(out.status, MixtureOutcome::Status::Failed) << files.size();
    // shownText joins the box text and the detail with a blank line, as the read-only test below
    // checks.
    EXPECT_EQ(out.message.shownText(),
              " There is an error in the input data ! \n\n"
              "The elements together tabulate more than 150 energies, more than a data file holds.")
        << files.size();
    // A refused build writes no file at all, not a partial one.
    EXPECT_FALSE(folder.exists("mu_mix/Heavy.muc3"));
  }
  // Dropping uranium brings the grid under the limit, and the bounds show that it still needs far
  // more rows than the base grid.
  const MixtureOutcome three = CoefficientMixtureBuilder::build(mixture({"88_Ra.mut", "89_Ac.mut", "91_Pa.mut"}));
  ASSERT_TRUE(three.saved()) << three.message.shownText();
  EXPECT_GT(three.gridEnergy.size(), 100u);
  EXPECT_LE(three.gridEnergy.size(), 150u);
}

// Whatever the weights, the fractions the builder writes (each rounded to six decimals)
// add up to 1 within their rounding, so the viewer reads every such mixture back.
TEST_F(MixtureBuilderTest, WrittenFractionsAlwaysPassTheViewersSumCheck) {
  // Slot i takes files[i % 4], so cases with more than four slots repeat elements in different
  // slots.
  const std::vector<std::string> files = {"01_H.mut", "08_O.mut", "20_Ca.mut", "13_Al.mut"};
  const struct {
    const char* label;
    std::vector<double> weights;  // slot i takes files[i % 4]
  } cases[] = {
      {"Thirds", {1, 1, 1}},
      {"FifteenEqual", std::vector<double>(15, 1.0)},
      {"FifteenRising", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"Sevenths", std::vector<double>(7, 2.0)},
      {"EachRoundedUp", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
      {"TinyBesideLarge", {1e-9, 1, 1e9}},
      {"OddShares", {0.1119, 0.8881, 0.3333, 1.0 / 3.0, 2.0 / 3.0}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, double>> slots;
    for (std::size_t i = 0; i < c.weights.size(); ++i) slots.emplace_back(files[i % files.size()], c.weights[i]);
    const MixtureOutcome out = CoefficientMixtureBuilder::build(request(slots, "Sum"));
    ASSERT_TRUE(out.saved()) << c.label << ": " << out.message.shownText();
    const atten::FullReadResult read = atten::readCoefficientFile(out.dataPath);
    ASSERT_EQ(read.error, atten::ReadError::None) << c.label << ": " << atten::readErrorText(read, out.dataPath);
    // The composition count equals the slot count even when slots repeat an element, so the
    // builder keeps one trailer line per slot.
    const int n = read.material.CompositionCount;
    ASSERT_EQ(n, static_cast<int>(c.weights.size())) << c.label;
    double sum = 0;
    // The material's composition arrays are 1-based, unlike the outcome's gridValue.
    for (int k = 1; k <= n; ++k) sum += read.material.CompositionWeight[k];
    // Each of the n fractions can be off by at most kFractionRounding, so n times it bounds the
    // error of the sum.
    EXPECT_LE(std::fabs(sum - 1), n * atten::kFractionRounding + 1e-12) << c.label;
  }
}

// Aluminium's edge lies on the base energy 10 keV. No row is added, and that grid row takes the
// value below the edge (20, and 16 for absorption), not 200.
TEST_F(MixtureBuilderTest, EdgeOnABaseEnergyTakesTheValueBelowAndAddsNoRow) {
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"13_Al.mut", 1}}, "Al"));
  ASSERT_TRUE(out.saved());
  ASSERT_EQ(out.gridEnergy.size(), 5u);
  EXPECT_DOUBLE_EQ(out.gridValue[1][0], 20);
  EXPECT_DOUBLE_EQ(out.gridValue[1][2], 16);
}

// The count box "2.7" is read as 2, so only the first two slots (hydrogen and oxygen) are used.
// Calcium's edge rows never arrive: the count line is "005" and each fraction is 0.5.
TEST_F(MixtureBuilderTest, CountBoxIsReadAgainAndCutToItsWholePart) {
  const MixtureRequest r =
      request({{"01_H.mut", 1}, {"08_O.mut", 1}, {"20_Ca.mut", 1}}, "Two", "2.7");
  const MixtureOutcome out = CoefficientMixtureBuilder::build(r);
  ASSERT_TRUE(out.saved());
  EXPECT_EQ(out.massFraction.size(), 2u);
  const std::string s = folder.read("mu_mix/Two.muc3");
  EXPECT_NE(s.find("\r\n005\r\n"), std::string::npos);
  EXPECT_NE(s.find("\r\n02\r\n01 0.500000\r\n08 0.500000\r\n"), std::string::npos) << s;
}

// Fifteen slots are the most; a count box above 15, even by a fraction, is an error.
TEST_F(MixtureBuilderTest, CountAboveFifteenTakesTheErrorPath) {
  const std::vector<std::pair<std::string, double>> fifteen(15, {"08_O.mut", 1});
  const struct {
    const char* count;
    bool saved;
  } cases[] = {{"15", true}, {"15.9", false}, {"15.0001", false}, {"16", false}};
  for (const auto& c : cases) {
    const MixtureOutcome out = CoefficientMixtureBuilder::build(request(fifteen, "Many", c.count));
    EXPECT_EQ(out.saved(), c.saved) << c.count;
    if (!c.saved) {
      EXPECT_EQ(out.message.text, " There is an error in the input data ! ") << c.count;
    }
  }
}

// The extension follows the category: .mucm for human tissues, .muc2 for phantom substances.
// Writing one leaves the other in place.
TEST_F(MixtureBuilderTest, CategoryChoosesTheExtension) {
  MixtureRequest r = request({{"08_O.mut", 1}}, "Water");
  r.category = atten::MaterialCategory::HumanTissues;
  EXPECT_EQ(CoefficientMixtureBuilder::build(r).dataPath, "mu_mix/Water.mucm");
  r.category = atten::MaterialCategory::PhantomSubstances;
  EXPECT_EQ(CoefficientMixtureBuilder::build(r).dataPath, "mu_mix/Water.muc2");
  EXPECT_TRUE(folder.exists("mu_mix/Water.mucm"));
  EXPECT_TRUE(folder.exists("mu_mix/Water.muc2"));
}

TEST_F(MixtureBuilderTest, WrittenFileReadsBackAsTheDisplayedMaterial) {
  // A weight of 0 for calcium keeps it in the mixture.
  MixtureRequest r = request({{"01_H.mut", 11.19}, {"08_O.mut", 88.81}, {"20_Ca.mut", 0}}, "Water");
  // A name over thirty characters is written whole and read back unchanged.
  r.materialName = "A name that is longer than thirty characters";
  // Spaces in the density box are ignored: " 1 . 06 " reads as 1.06.
  r.densityText = " 1 . 06 ";
  const MixtureOutcome out = CoefficientMixtureBuilder::build(r);
  ASSERT_TRUE(out.saved());
  const atten::FullReadResult read = atten::readCoefficientFile(out.dataPath);
  ASSERT_EQ(read.error, atten::ReadError::None);
  EXPECT_EQ(read.material.MaterialName, r.materialName);
  EXPECT_DOUBLE_EQ(read.material.Density, 1.06);
  // Oxygen and hydrogen lie on the base grid, and calcium's zero weight still adds its two edge
  // rows: 5 + 2 = 7.
  ASSERT_EQ(read.material.PointCount, 7);  // a weight of 0 still brings its edge rows
  for (int g = 1; g <= 7; ++g) {
    // The file keeps four significant digits ("0.000E+00"), hence the looser tolerance. The file's
    // arrays count from 1, while gridValue counts from 0.
    EXPECT_TRUE(nearlyEqual(read.material.MassAttenuation[g], out.gridValue[static_cast<std::size_t>(g - 1)][0], 5e-4));
  }
  EXPECT_EQ(read.material.CompositionCount, 3);
  // 11.19 / (11.19 + 88.81 + 0) = 0.1119 exactly, to six decimals.
  EXPECT_DOUBLE_EQ(read.material.CompositionWeight[1], 0.1119);
  EXPECT_DOUBLE_EQ(read.material.CompositionWeight[3], 0.0);
  EXPECT_EQ(read.material.CompositionZ[3], 20);
}

// manyRows(150) gives 145 energies off the base grid, so the mixture also has 150 rows, exactly
// the most a data file holds; 151 is refused below.
TEST_F(MixtureBuilderTest, NewMixtureOfExactly150RowsIsWritten) {
  folder.write("mu_ele/08_O.mut", mutFile("O", "01.0", manyRows(150)));
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}}, "Full"));
  ASSERT_TRUE(out.saved());
  EXPECT_EQ(out.gridEnergy.size(), 150u);
  EXPECT_TRUE(std::is_sorted(out.gridEnergy.begin(), out.gridEnergy.end()));
  EXPECT_EQ(atten::readCoefficientFile(out.dataPath).material.PointCount, 150);
}

// No file name gives NoFileName, not Failed. The box is an exclamation with an empty title, unlike
// the "Input Error" box of the failures.
TEST_F(MixtureBuilderTest, EmptyFileNameAsksForOneAndWritesNothing) {
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}}, ""));
  EXPECT_EQ(out.status, MixtureOutcome::Status::NoFileName);
  EXPECT_EQ(out.message.text, " Input the file name ");
  EXPECT_TRUE(out.message.exclamation);
  EXPECT_EQ(out.message.title, "");
}

// A build that fails leaves an existing target untouched; only a build that succeeds replaces it.
TEST_F(MixtureBuilderTest, ExistingFileIsReplacedOnSuccessAndKeptOnFailure) {
  folder.write("mu_mix/Water.muc3", "old\r\n");
  // Oxygen's only weight is 0, so all weights are zero and the build fails.
  ASSERT_FALSE(CoefficientMixtureBuilder::build(request({{"08_O.mut", 0}}, "Water")).saved());
  EXPECT_EQ(folder.read("mu_mix/Water.muc3"), "old\r\n");
  ASSERT_TRUE(CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}}, "Water")).saved());
  EXPECT_NE(folder.read("mu_mix/Water.muc3"), "old\r\n");
}

// Each faulty input takes the error path and leaves no file behind; where the builder
// says why below its box, `detail` is what it says.
struct FaultCase {
  FaultCase(const char* caseName, std::function<void(TestFolder&, MixtureRequest&)> caseSetUp,
            std::string caseDetail = std::string())
      : name(caseName), setUp(std::move(caseSetUp)), detail(std::move(caseDetail)) {}
  const char* name;
  std::function<void(TestFolder&, MixtureRequest&)> setUp;
  std::string detail;
};

// Inherits the fixture, so every fault starts from the four element files that SetUp writes.
class MixtureFaultTest : public MixtureBuilderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(MixtureFaultTest, FaultTakesTheErrorPath) {
  // The base request (hydrogen and oxygen, 1:1, target "Bad") succeeds unchanged; each case adds
  // just one fault to it.
  MixtureRequest r = request({{"01_H.mut", 1}, {"08_O.mut", 1}}, "Bad");
  GetParam().setUp(folder, r);
  const MixtureOutcome out = CoefficientMixtureBuilder::build(r);
  EXPECT_EQ(out.status, MixtureOutcome::Status::Failed);
  EXPECT_EQ(out.message.text, " There is an error in the input data ! ");
  EXPECT_FALSE(out.message.exclamation);
  EXPECT_EQ(out.message.title, "Input Error");
  // No case may leave the target behind, whichever check failed.
  EXPECT_FALSE(folder.exists("mu_mix/Bad.muc3"));
  if (!GetParam().detail.empty()) {
    EXPECT_EQ(out.message.detail, GetParam().detail);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MixtureFaultTest,
    ::testing::Values(
        FaultCase{"CountSixteen", [](TestFolder&, MixtureRequest& r) { r.countText = "16"; }},
        FaultCase{"CountZero", [](TestFolder&, MixtureRequest& r) { r.countText = ""; }},
        FaultCase{"SlotWithoutFile", [](TestFolder&, MixtureRequest& r) { r.countText = "3"; }},
        FaultCase{"MissingElementFile",
                  [](TestFolder&, MixtureRequest& r) { r.elements.elementFile[2] = "09_F.mut"; }},
        FaultCase{"NoAtomicNumberInName",
                  [](TestFolder& f, MixtureRequest& r) {
                    // "Ox.mut" has no leading atomic number, so the trailer could not list it; the
                    // detail names slot 2.
                    f.write("mu_ele/Ox.mut", mutFile("O", "01.0", fallingPoints(kBase, 4)));
                    r.elements.elementFile[2] = "Ox.mut";
                  },
                  "The name of the file \"mu_ele/Ox.mut\" (element 2) does not begin with an atomic number from "
                  "1 to 92, as \"08_O.mut\" does: the mixture's file lists its elements by their atomic numbers."},
        FaultCase{"AtomicNumberAbove92InName",
                  [](TestFolder& f, MixtureRequest& r) {
                    // 93 lies outside 1 to 92 even though the name does begin with a number.
                    f.write("mu_ele/93_Np.mut", mutFile("Np", "01.0", fallingPoints(kBase, 4)));
                    r.elements.elementFile[1] = "93_Np.mut";
                  },
                  "The name of the file \"mu_ele/93_Np.mut\" (element 1) does not begin with an atomic number from "
                  "1 to 92, as \"08_O.mut\" does: the mixture's file lists its elements by their atomic numbers."},
        FaultCase{"MissingHydrogenFile",
                  [](TestFolder& f, MixtureRequest& r) {
                    // Hydrogen's file is removed and slot 1 names calcium instead, so the mixture
                    // does not name hydrogen; the build fails anyway because hydrogen's file
                    // supplies the grid.
                    std::remove((f.path() + "/mu_ele/01_H.mut").c_str());
                    r.elements.elementFile[1] = "20_Ca.mut";
                  }},
        FaultCase{"ElementLacksABaseEnergy",
                  [](TestFolder& f, MixtureRequest&) {
                    // Oxygen lacks the base energy 0.1 MeV. Base energies are never interpolated:
                    // every element must tabulate each one.
                    f.write("mu_ele/08_O.mut", mutFile("O", "01.0", fallingPoints({0.001, 0.01, 1, 20}, 4)));
                  },
                  "The file \"mu_ele/08_O.mut\" has no row at 1.00000E-01 MeV, an energy of the file "
                  "\"mu_ele/01_H.mut\" that every element must tabulate."},
        FaultCase{"EdgeAboveAnotherElementsLastEnergy",
                  [](TestFolder& f, MixtureRequest&) {
                    f.write("mu_ele/08_O.mut", mutFile("O", "01.0", fallingPoints({0.001, 0.01, 0.1, 1, 20, 30}, 4)));
                  },
                  "The energy 3.00000E+01 MeV of the file \"mu_ele/08_O.mut\" (line 9) lies above the last energy "
                  "of the file \"mu_ele/01_H.mut\", 2.00000E+01 MeV: every element must reach the highest energy of "
                  "them all."},
        FaultCase{"EnergyBelowAnElementThatStartsWithAnEdge",
                  [](TestFolder& f, MixtureRequest&) {
                    std::vector<MutPoint> h = {{0.001, 500, 400, 350}, {0.001, 1000, 800, 700}};
                    for (const MutPoint& p : fallingPoints({0.01, 0.1, 1, 20}, 1)) h.push_back(p);
                    f.write("mu_ele/01_H.mut", mutFile("H", "01.0", h));
                    // Oxygen's 0.5 keV needs a hydrogen value below 1 keV, but a line through two
                    // rows at the same energy has no slope, so hydrogen gives no value there.
                    f.write("mu_ele/08_O.mut", mutFile("O", "01.0", fallingPoints({0.0005, 0.001, 0.01, 0.1, 1, 20}, 4)));
                  },
                  "The file \"mu_ele/01_H.mut\" gives no value at 5.00000E-04 MeV: the log-log line through its "
                  "lines 4 and 5 has none."},
        FaultCase{"ElementRowsRunOut",
                  [](TestFolder& f, MixtureRequest&) {
                    // The count line says 6, but only one row follows.
                    f.write("mu_ele/08_O.mut", "O\r\n006\r\n01.0\r\n" + mutLine({0.001, 1, 1, 1}) + "\r\n");
                  }},
        FaultCase{"ElementOf151Rows",
                  [](TestFolder& f, MixtureRequest&) {
                    // 151 rows is more than one element file may hold.
                    f.write("mu_ele/08_O.mut", mutFile("O", "01.0", manyRows(151)));
                  }},
        FaultCase{"HydrogenOf51Rows",
                  [](TestFolder& f, MixtureRequest& r) {
                    // Hydrogen may hold at most 50 rows, as the 1 to 50 of the message below says;
                    // count 1 with oxygen alone tests the grid file even when no slot names it.
                    f.write("mu_ele/01_H.mut", mutFile("H", "01.0", manyRows(51)));
                    r.countText = "1";
                    r.elements.elementFile[1] = "08_O.mut";
                  }},
        FaultCase{"MixtureAbove150Rows",
                  [](TestFolder& f, MixtureRequest& r) {
                    // 145 edge points from oxygen and one more from carbon: 151 rows.
                    f.write("mu_ele/08_O.mut", mutFile("O", "01.0", manyRows(150)));
                    // Oxygen's 145 off-grid energies plus carbon's 0.005 MeV make 151 rows in all.
                    f.write("mu_ele/06_C.mut", mutFile("C", "01.0", fallingPoints({0.001, 0.005, 0.01, 0.1, 1, 20}, 2)));
                    r.elements.elementFile[1] = "06_C.mut";
                  },
                  "The elements together tabulate more than 150 energies, more than a data file holds."},
        FaultCase{"AllWeightsZero",
                  [](TestFolder&, MixtureRequest& r) {
                    r.elements.elementAmount[1] = 0;
                    r.elements.elementAmount[2] = 0;
                  }},
        FaultCase{"NegativeWeight",
                  [](TestFolder&, MixtureRequest& r) { r.elements.elementAmount[2] = -0.5; }},
        FaultCase{"NegativeCoefficient",
                  [](TestFolder& f, MixtureRequest&) {
                    // A negative transfer coefficient at 10 keV.
                    f.write("mu_ele/08_O.mut", mutFile("O", "01.0", {{0.001, 1, 1, 1}, {0.01, 1, -1, 1}, {0.1, 1, 1, 1}, {1, 1, 1, 1}, {20, 1, 1, 1}}));
                  }},
        FaultCase{"ZeroEnergy",
                  [](TestFolder& f, MixtureRequest&) {
                    // An energy of 0, whose logarithm the log-log lines could not take.
                    f.write("mu_ele/08_O.mut", mutFile("O", "01.0", fallingPoints({0, 0.001, 0.01, 0.1, 1, 20}, 4)));
                  }},
        FaultCase{"ZeroDensity", [](TestFolder&, MixtureRequest& r) { r.densityText = "abc"; }},
        FaultCase{"DensityOverflows", [](TestFolder&, MixtureRequest& r) { r.densityText = "1E999"; }},
        FaultCase{"ValueWithAThreeDigitExponent",
                  [](TestFolder& f, MixtureRequest& r) {
                    // One oxygen slot holding 1 everywhere, so the mixture's values equal
                    // oxygen's.
                    r.countText = "1";
                    r.elements.elementFile[1] = "08_O.mut";
                    f.write("mu_ele/08_O.mut", mutFile("O", "01.0", {{0.001, 1, 1, 1}, {0.01, 1, 1, 1}, {0.1, 1, 1, 1}, {1, 1, 1, 1}, {20, 1, 1, 1}}));
                    const std::string text = f.read("mu_ele/08_O.mut");
                    // The last "1.000E+00" is the absorption at 20 MeV. The replacement is also
                    // nine characters, so the row keeps the width the viewer reads, and the viewer
                    // accepts the three-digit exponent that the writer's form cannot hold.
                    const std::size_t last = text.rfind("1.000E+00");  // the last coefficient
                    f.write("mu_ele/08_O.mut", text.substr(0, last) + "1.00E-120" + text.substr(last + 9));
                  }},
        FaultCase{"FileNameWithFolder",
                  [](TestFolder& f, MixtureRequest& r) {
                    // The subfolder exists, so the refusal comes from the folder part in the name
                    // and not from a missing folder.
                    f.makeFolder("mu_mix/sub");
                    r.fileName = "sub/Bad";
                  }},
        FaultCase{"FileNameWithBackslash", [](TestFolder&, MixtureRequest& r) { r.fileName = "..\\Bad"; }}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// An element file with damage the viewer refuses: the error path, with the viewer's
// reason naming the file and the line below the box's text.
struct DamagedElementCase {
  const char* name;
  // The 1-based row of oxygen's five that is replaced; row p lies on file line p + 3.
  int point;        // the row of oxygen's five that is replaced
  const char* row;  // its new text: one row or several joined by CR LF
  // The file line the detail must name.
  int line;
};

class DamagedElementTest : public MixtureBuilderTest,
                           public ::testing::WithParamInterface<DamagedElementCase> {};

TEST_P(DamagedElementTest, IsRefusedNamingFileAndLine) {
  const DamagedElementCase& c = GetParam();
  std::vector<std::string> rows;
  for (const MutPoint& p : fallingPoints(kBase, 4)) rows.push_back(mutLine(p));
  // One row's text is replaced; the others keep the falling values.
  rows[static_cast<std::size_t>(c.point - 1)] = c.row;
  std::string body;
  for (const std::string& row : rows) body += row + "\r\n";
  // The count line counts the rows actually present, so a case that puts three rows in place of
  // one (seven rows) still has a correct count.
  const auto count = std::count(body.begin(), body.end(), '\n');
  // The counts here are five or seven, so "00" plus the digit fills the three-digit count line.
  const std::string text = "Oxygen\r\n00" + std::to_string(count) + "\r\n00.001331\r\n" + body;
  folder.write("mu_ele/08_O.mut", text);
  // Weights 1:8 do not matter; the damaged file is refused while it is read.
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"01_H.mut", 1}, {"08_O.mut", 8}}, "Bad"));
  EXPECT_EQ(out.status, MixtureOutcome::Status::Failed);
  EXPECT_EQ(out.message.text, " There is an error in the input data ! ");
  // Only the file and the line are pinned, since the reason text differs from case to case.
  EXPECT_NE(out.message.detail.find("\"mu_ele/08_O.mut\""), std::string::npos) << out.message.detail;
  EXPECT_NE(out.message.detail.find("(line " + std::to_string(c.line) + ")"), std::string::npos)
      << out.message.detail;
  EXPECT_FALSE(folder.exists("mu_mix/Bad.muc3"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedElementTest,
    ::testing::Values(
        DamagedElementCase{"CoefficientOverflows", 2, "1.00000E-02 9.99E+999 3.200E+02 2.800E+02", 5},
        DamagedElementCase{"CoefficientWithoutNumber", 3, "1.00000E-01 4.000E+01 xx.xxE-01 2.800E+01", 6},
        DamagedElementCase{"NegativeCoefficient", 4, "1.00000E+00 4.000E+00 3.200E+00 -2.80E+00", 7},
        DamagedElementCase{"EnergiesDescend", 3, "5.00000E-03 4.000E+01 3.200E+01 2.800E+01", 6},
        DamagedElementCase{"TransferAboveAttenuation", 2, "1.00000E-02 3.200E+02 4.000E+02 2.800E+02", 5},
        DamagedElementCase{"AbsorptionAboveTransfer", 4, "1.00000E+00 4.000E+00 2.800E+00 3.200E+00", 7},
        DamagedElementCase{"ThirdEqualEnergy", 2,
                           "1.00000E-02 4.000E+02 3.200E+02 2.800E+02\r\n"
                           "1.00000E-02 5.000E+02 4.200E+02 3.800E+02\r\n"
                           "1.00000E-02 6.000E+02 5.200E+02 4.800E+02",
                           7}),
    [](const ::testing::TestParamInfo<DamagedElementCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quilbo::test

namespace quilbo::test {
namespace {

// Every supplied element holds the hydrogen energies and reaches 20 MeV, so each builds
// with hydrogen into a mixture the viewer reads back.
TEST(SuppliedMixtureTest, EverySuppliedElementBuildsWithHydrogen) {
  // Runs on the real data, one hydrogen-and-element mixture per supplied file.
  TestFolder folder;
  folder.makeFolder("mu_mix");
  std::filesystem::copy(std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "mu_ele",
                        std::filesystem::path(folder.path()) / "mu_ele");
  int built = 0;
  // The relative "mu_ele" is the folder just copied into. The order of the entries does not
  // matter, since each file builds on its own.
  for (const auto& entry : std::filesystem::directory_iterator("mu_ele")) {
    const std::string file = entry.path().filename().string();
    MixtureRequest r;
    // The target is named from the first two characters of the file name, the atomic number, so no
    // two targets collide.
    r.fileName = "With_" + file.substr(0, 2);
    r.materialName = "Hydrogen and " + file;
    r.densityText = "1";
    r.countText = "2";
    r.elements.elementFile[1] = "01_H.mut";
    r.elements.elementAmount[1] = 1;
    r.elements.elementFile[2] = file;
    // Weights 1:9 give the element the fraction 0.9 checked below.
    r.elements.elementAmount[2] = 9;
    const MixtureOutcome out = CoefficientMixtureBuilder::build(r);
    ASSERT_TRUE(out.saved()) << file;
    const atten::FullReadResult read = atten::readCoefficientFile(out.dataPath);
    ASSERT_EQ(read.error, atten::ReadError::None) << file;
    // The trailer's atomic number is the one that leads the file name.
    EXPECT_EQ(read.material.CompositionZ[2], std::stoi(file.substr(0, 2))) << file;
    EXPECT_DOUBLE_EQ(read.material.CompositionWeight[2], 0.9) << file;
    ++built;
  }
  // One file for each atomic number from 1 to 92, 01_H.mut among them, mixed with itself.
  EXPECT_EQ(built, 92);
}

}  // namespace
}  // namespace quilbo::test

namespace quilbo::test {
namespace {

// A density that "00.000000" would write as 0 (or in a line longer than a number line),
// which the viewer does not read back as a density: refused with the error box saying
// what the density box held and why, and no file written.
struct DensityCase {
  // A typed density that must be refused.
  const char* name;
  const char* typed;
};

// Makes gtest print the typed text for a failing case instead of the struct's bytes.
void PrintTo(const DensityCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class MixtureDensityTest : public MixtureBuilderTest, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(MixtureDensityTest, ThatDoesNotReadBackIsRefused) {
  MixtureRequest r = request({{"01_H.mut", 1}, {"08_O.mut", 1}}, "Thin");
  r.densityText = GetParam().typed;
  const MixtureOutcome out = CoefficientMixtureBuilder::build(r);
  EXPECT_EQ(out.status, MixtureOutcome::Status::Failed) << GetParam().typed;
  EXPECT_EQ(out.message.text, " There is an error in the input data ! ");
  EXPECT_EQ(out.message.title, "Input Error");
  const std::string typed = GetParam().typed;
  // The detail quotes the box text, or says that the box is empty.
  const std::string held = typed.empty() ? "The density box is empty" : "The density box holds \"" + typed + "\"";
  EXPECT_EQ(out.message.detail,
            held + ": the density must be a positive number that the number form 00.000000 of the data file holds.");
  EXPECT_FALSE(folder.exists("mu_mix/Thin.muc3"));
}

// "1E-7" and "4.9E-7" round to 00.000000 at six decimals, while 5E-7 rounds up to 00.000001 (see
// below). "1E80" would give a line longer than a number line. The rest do not read as positive
// numbers.
INSTANTIATE_TEST_SUITE_P(Typed, MixtureDensityTest,
                         ::testing::Values(DensityCase{"Tiny", "1E-7"},
                                           DensityCase{"JustBelowHalfTheLastDigit", "4.9E-7"},
                                           DensityCase{"Zero", "0"}, DensityCase{"Cleared", ""},
                                           DensityCase{"Text", "abc"}, DensityCase{"Negative", "-1.2"},
                                           DensityCase{"Overflows", "1E999"},
                                           DensityCase{"LongerThanItsLine", "1E80"}),
                         [](const ::testing::TestParamInfo<DensityCase>& info) { return info.param.name; });

// An element coefficient that the viewer reads but that " 0.000E+00" cannot write (a
// three-digit exponent): the box names the coefficient, the energy, too small or too
// large, and the element file and line that hold it.
TEST_F(MixtureBuilderTest, AValueWithAThreeDigitExponentIsNamedWithItsFileAndLine) {
  const struct {
    // Inserts a row at 1E-99 MeV ahead of the others, to give an energy that the "1.0000E-100"
    // replacement can reach.
    bool tinyFirstRow;    // a first row at 1E-99 MeV
    // Which text to replace, and whether at its last occurrence or its first.
    const char* from;     // the text replaced: its last occurrence, or its first
    bool last;
    // Same width as `from`, so only the exponent's digit count makes the value unwritable.
    const char* written;  // in its place, as many characters as the viewer reads there
    const char* detail;
  } cases[] = {
      {false, "1.000E+00", true, "1.00E-120",
       "The mass energy-absorption coefficient of the mixture at 2.00000E+01 MeV, 1.000E-120 cm2/g, is too small "
       "for the number form 0.000E+00 of the data file: the file \"mu_ele/08_O.mut\" holds it at point 5 (line 8)."},
      {false, "1.000E+00", false, "9.90E+120",
       "The mass attenuation coefficient of the mixture at 1.00000E-03 MeV, 9.900E+120 cm2/g, is too large for the "
       "number form 0.000E+00 of the data file: the file \"mu_ele/08_O.mut\" holds it at point 1 (line 4)."},
      {true, "1.00000E-99", false, "1.0000E-100",
       "The energy 1.00000E-100 MeV is too small for the number form 0.00000E+00 of the data file: the file "
       "\"mu_ele/08_O.mut\" holds it at point 1 (line 4)."},
  };
  // The element file is rewritten for each case, so the cases do not touch one another.
  for (const auto& c : cases) {
    std::vector<MutPoint> rows = {{0.001, 1, 1, 1}, {0.01, 1, 1, 1}, {0.1, 1, 1, 1}, {1, 1, 1, 1}, {20, 1, 1, 1}};
    if (c.tinyFirstRow) rows.insert(rows.begin(), MutPoint{1e-99, 1, 1, 1});
    folder.write("mu_ele/08_O.mut", mutFile("O", "01.0", rows));
    const std::string text = folder.read("mu_ele/08_O.mut");
    const std::string from = c.from;
    // Searches the text as written, after mutFile has formatted each number.
    const std::size_t at = c.last ? text.rfind(from) : text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    folder.write("mu_ele/08_O.mut", text.substr(0, at) + c.written + text.substr(at + from.size()));
    // A single oxygen slot: the mixture's value is oxygen's own, so the detail can point to
    // oxygen's file and line.
    const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}}, "Bad"));
    EXPECT_EQ(out.status, MixtureOutcome::Status::Failed) << c.written;
    EXPECT_EQ(out.message.text, " There is an error in the input data ! ");
    EXPECT_EQ(out.message.detail, c.detail);
    EXPECT_FALSE(folder.exists("mu_mix/Bad.muc3"));
  }
}

// Densities the mask writes as a positive number are written and read back.
TEST_F(MixtureBuilderTest, SmallestDensitiesThatReadBackAreWritten) {
  const struct {
    const char* typed;
    const char* line;
    double readBack;
  } cases[] = {{"5E-7", "00.000001", 1e-6}, {"0.001205", "00.001205", 0.001205}, {"19.3", "19.300000", 19.3},
               {"123.25", "123.250000", 123.25}};
  for (const auto& c : cases) {
    MixtureRequest r = request({{"08_O.mut", 1}}, "Dense");
    r.densityText = c.typed;
    const MixtureOutcome out = CoefficientMixtureBuilder::build(r);
    ASSERT_TRUE(out.saved()) << c.typed << ": " << out.message.shownText();
    // Name line, count line "005" (oxygen's base grid) and the density line, in that order.
    const std::string head = "Water, liquid\r\n005\r\n" + std::string(c.line) + "\r\n";
    EXPECT_EQ(folder.read("mu_mix/Dense.muc3").substr(0, head.size()), head) << c.typed;
    const atten::FullReadResult read = atten::readCoefficientFile(out.dataPath);
    ASSERT_EQ(read.error, atten::ReadError::None) << c.typed;
    // The read-back density is the rounded value that was written, so 5E-7 comes back as 1E-6.
    EXPECT_DOUBLE_EQ(read.material.Density, c.readBack);
  }
}

// A target that cannot be written: the error box, then the file and the writer's reason.
TEST_F(MixtureBuilderTest, AReadOnlyTargetIsNamedWithTheWritersReason) {
  folder.write("mu_mix/Water.muc3", "earlier\r\n");
  // Read-only for everyone, so the builder cannot replace the file.
  std::filesystem::permissions("mu_mix/Water.muc3", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}}, "Water"));
  EXPECT_EQ(out.status, MixtureOutcome::Status::Failed);
  EXPECT_EQ(out.message.text, " There is an error in the input data ! ");
  // The reason in brackets tells a read-only file apart from a read-only folder (see below).
  EXPECT_EQ(out.message.detail, "The file \"mu_mix/Water.muc3\" cannot be written (it is read-only).");
  EXPECT_EQ(out.message.shownText(), out.message.text + "\n\n" + out.message.detail);
  // The earlier content survives the failed write.
  EXPECT_EQ(folder.read("mu_mix/Water.muc3"), "earlier\r\n");
}

// A folder that cannot be synced after the rename: the new file is in place, so the
// mixture is saved, and its box says the file may not survive a crash.
TEST_F(MixtureBuilderTest, AnUnsyncedFolderSavesAndSaysSo) {
  // Per the expected message, the builder's sync of the folder fails while this object exists.
  quilbo::test::FailingFolderSync failing;
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}}, "Water"));
  // The file is already in place once the sync fails, so the status is still Saved.
  EXPECT_EQ(out.status, MixtureOutcome::Status::Saved);
  EXPECT_EQ(out.message.text, " Data saved ");
  // rfind with position 0 tests only for the prefix; the system's reason after the colon is not
  // pinned.
  EXPECT_EQ(out.message.detail.rfind("The file \"mu_mix/Water.muc3\" was written, but it may not survive a "
                                     "crash (the folder could not be synced: ", 0),
            0u)
      << out.message.detail;
  EXPECT_TRUE(folder.exists("mu_mix/Water.muc3"));
}

TEST_F(MixtureBuilderTest, AReadOnlyFolderIsNamedWithTheWritersReason) {
  // Read and search rights only: the builder can find mu_mix but cannot create a file in it.
  std::filesystem::permissions("mu_mix", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}}, "Water"));
  // Rights are restored straight after the build, before any check, so the folder can be removed
  // afterwards whatever the checks find.
  std::filesystem::permissions("mu_mix", std::filesystem::perms::owner_all);
  EXPECT_EQ(out.status, MixtureOutcome::Status::Failed);
  EXPECT_EQ(out.message.detail,
            "The file \"mu_mix/Water.muc3\" cannot be written (the folder \"mu_mix\" is read-only).");
  EXPECT_FALSE(folder.exists("mu_mix/Water.muc3"));
}

// A hydrogen file longer than the base grid may be: its file and count line are named.
TEST_F(MixtureBuilderTest, AHydrogenFileOfMoreThan50RowsIsNamed) {
  // 51 rows, one more than the grid file may hold.
  folder.write("mu_ele/01_H.mut", mutFile("H", "01.0", manyRows(51)));
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"08_O.mut", 1}}, "Water"));
  EXPECT_EQ(out.status, MixtureOutcome::Status::Failed);
  EXPECT_EQ(out.message.detail, "The file \"mu_ele/01_H.mut\" does not give a point count from 1 to 50 on line 2.");
}

// Element files the viewer's "OK" refuses: the builder refuses them with the viewer's
// message.
struct ViewerRefusalCase {
  const char* name;
  // The text written to mu_ele/08_O.mut, whole.
  std::string oxygen;  // the text of mu_ele/08_O.mut
};

// Built once on first use, so the case count given to the instantiation and the lookup in each
// test see the same cases.
const std::vector<ViewerRefusalCase>& viewerRefusals() {
  static const std::vector<ViewerRefusalCase> all = {
      {"DensityWithoutNumber", mutFile("Oxygen", "abc", fallingPoints(kBase, 4))},
      {"DensityOverflows", mutFile("Oxygen", "9.9E+999", fallingPoints(kBase, 4))},
      {"CountZero", "Oxygen\r\n000\r\n00.001331\r\n"},
      {"CountAbove150", mutFile("Oxygen", "00.001331", manyRows(151))},
      {"CoefficientZero", mutFile("Oxygen", "00.001331", {{0.001, 4000, 3200, 2800}, {0.01, 400, 0, 280},
                                                          {0.1, 40, 32, 28}, {1.0, 4, 3.2, 2.8},
                                                          {20.0, 0.2, 0.16, 0.14}})},
      {"NoLines", ""},
  };
  return all;
}

// Indices into viewerRefusals() serve as the parameter, and the test names come from the case
// names.
class ViewerRefusalTest : public MixtureBuilderTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ViewerRefusalTest, IsTheBuildersRefusalWithTheViewersMessage) {
  const ViewerRefusalCase& c = viewerRefusals()[GetParam()];
  folder.write("mu_ele/08_O.mut", c.oxygen);
  // The viewer reads the same file first, giving the message the builder must repeat.
  const atten::FullReadResult viewer = atten::readCoefficientFile("mu_ele/08_O.mut");
  // Without this check a case the viewer accepts would test nothing.
  ASSERT_NE(viewer.error, atten::ReadError::None) << c.name;
  const MixtureOutcome out = CoefficientMixtureBuilder::build(request({{"01_H.mut", 1}, {"08_O.mut", 8}}, "Bad"));
  EXPECT_EQ(out.status, MixtureOutcome::Status::Failed) << c.name;
  // The builder's detail is the viewer's text for the same error, index and line.
  EXPECT_EQ(out.message.detail,
            atten::readErrorText(viewer.error, "mu_ele/08_O.mut", viewer.badIndex, viewer.badLine))
      << c.name;
  EXPECT_FALSE(folder.exists("mu_mix/Bad.muc3"));
}

// One instance for each index from 0 up to, but not including, the number of cases.
INSTANTIATE_TEST_SUITE_P(Files, ViewerRefusalTest, ::testing::Range<std::size_t>(0, viewerRefusals().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(viewerRefusals()[info.param].name);
                         });

}  // namespace
}  // namespace quilbo::test
