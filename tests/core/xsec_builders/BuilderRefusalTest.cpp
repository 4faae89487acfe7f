#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/xsec_builders/ElementFixtures.h"
#include "support/FolderSyncFault.h"
#include "support/TestFolder.h"
#include "xsec/CrossSectionFile.h"
#include "xsec_builders/CompoundBuilder.h"
#include "xsec_builders/MixtureBuilder.h"

using quilbo::test::elementFileText;
using quilbo::test::filesIn;
using quilbo::test::Record;
using quilbo::test::requestFor;
using quilbo::test::TestFolder;
using quilbo::xsec_builders::BuildOutcome;
using quilbo::xsec_builders::BuildRequest;
using quilbo::xsec_builders::CompoundBuilder;
using quilbo::xsec_builders::MixtureBuilder;

namespace {

const std::string kErrorText = " There is an error in the entered data ";

// Five points of hydrogen and oxygen from 1 keV to 10 MeV, with 3 MeV between the last
// two.
const std::vector<Record> kHydrogen = {
    {1.0e-3, {9.9e-3, 1.1e-2, 6.8e0, 0, 0}},   {1.0e-2, {4.0e-3, 1.8e-1, 5.1e-3, 0, 0}},
    {1.0e-1, {1.2e-4, 2.9e-1, 3.2e-6, 0, 0}},  {1.0e0, {1.3e-6, 1.3e-1, 2.9e-9, 0, 0}},
    {3.0e0, {1.6e-7, 7.0e-2, 3.5e-10, 5.0e-4, 1.0e-4}},
    {1.0e1, {1.3e-8, 3.2e-2, 1.2e-11, 4.1e-3, 1.9e-3}},
};
const std::vector<Record> kOxygen = {
    {1.0e-3, {1.1e0, 7.5e-2, 4.6e3, 0, 0}},    {1.0e-2, {2.6e-1, 1.3e-1, 5.2e0, 0, 0}},
    {1.0e-1, {1.1e-2, 1.5e-1, 4.1e-3, 0, 0}},  {1.0e0, {1.2e-4, 6.4e-2, 3.0e-6, 0, 0}},
    {3.0e0, {1.4e-5, 3.5e-2, 3.6e-7, 4.0e-3, 5.0e-5}},
    {1.0e1, {1.2e-6, 1.6e-2, 1.5e-8, 1.4e-2, 9.5e-4}},
};

BuildOutcome buildWith(int builder, const BuildRequest& request) {
  return builder == 0 ? CompoundBuilder::build(request) : MixtureBuilder::build(request);
}

// Hydrogen and oxygen in "ele" and an empty "mix".
class BuilderRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.makeFolder("mix");
    folder.write("ele/01_H.ele", elementFileText("Hydrogen", kHydrogen, 1.008));
    folder.write("ele/08_O.ele", elementFileText("Oxygen", kOxygen, 15.999));
  }
  static BuildRequest water() { return requestFor("Water", {"01_H.ele", "08_O.ele"}, {2, 1}); }
  TestFolder folder;
};

// Element files the viewer refuses: both builders refuse them too, with the viewer's own
// message naming the file and the line below the error box's text.
struct ViewerRefusalCase {
  const char* name;
  std::string hydrogen;  // the text of ele/01_H.ele
};

std::string hydrogenWithLine(std::size_t line, const std::string& text) {
  std::string out;
  std::size_t start = 0;
  std::size_t number = 1;
  const std::string file = elementFileText("Hydrogen", kHydrogen, 1.008);
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    out += (number == line ? text : file.substr(start, end - start)) + "\r\n";
    start = end + 2;
    ++number;
  }
  return out;
}

const std::vector<ViewerRefusalCase>& viewerRefusals() {
  static const std::vector<ViewerRefusalCase> all = {
      // All five partials 0 at 3 MeV: the viewer refuses a total of 0; read item by item
      // the water built with oxygen had an incoherent value 20 % low there.
      {"AllPartialsZeroAt3MeV",
       hydrogenWithLine(8, "3.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00")},
      {"DensityWithoutNumber", hydrogenWithLine(2, "abc")},
      {"PointCountWithAFraction", hydrogenWithLine(3, "5.5")},
      {"PointCountAbove150", hydrogenWithLine(3, "151")},
      {"NoPointLines", "Hydrogen\r\n 1.000\r\n"},
      // A count above the point lines held: the atomic weight is met where a point should be.
      {"PointCountAboveThePointLines", hydrogenWithLine(3, "7")},
  };
  return all;
}

class ViewerRefusal : public BuilderRefusal, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ViewerRefusal, IsTheBuildersRefusalWithTheViewersMessage) {
  const ViewerRefusalCase& c = viewerRefusals()[GetParam()];
  folder.write("ele/01_H.ele", c.hydrogen);
  const quilbo::xsec::FullReadResult viewer = quilbo::xsec::readCrossSectionFile("ele/01_H.ele");
  ASSERT_NE(viewer.error, quilbo::xsec::ReadError::None) << c.name;
  const std::string viewerText = quilbo::xsec::readErrorText(viewer, "ele/01_H.ele");
  for (int builder = 0; builder < 2; ++builder) {
    const BuildOutcome out = buildWith(builder, water());
    EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << c.name << " builder " << builder;
    EXPECT_EQ(out.message.text, kErrorText);
    EXPECT_EQ(out.message.detail, viewerText) << c.name << " builder " << builder;
    EXPECT_TRUE(filesIn("mix").empty()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ViewerRefusal, ::testing::Range<std::size_t>(0, viewerRefusals().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(viewerRefusals()[info.param].name);
                         });

// The same water from sound files builds, with the viewer's values at 3 MeV.
TEST_F(BuilderRefusal, SoundWaterBuildsWithTheValuesTheViewerReads) {
  const BuildOutcome out = CompoundBuilder::build(water());
  ASSERT_TRUE(out.saved()) << out.message.shownText();
  ASSERT_EQ(out.gridEnergy.size(), kHydrogen.size());
  ASSERT_EQ(out.massFraction.size(), 2u);
  EXPECT_EQ(out.gridEnergy[4], 3.0);
  const double incoherent = out.massFraction[0] * 7.0e-2 + out.massFraction[1] * 3.5e-2;
  EXPECT_DOUBLE_EQ(out.gridValue[4][1], incoherent);
}

// What only the builders refuse in an element file: the box names the file and the line.
struct ElementFaultCase {
  const char* name;
  std::string hydrogen;  // the text of ele/01_H.ele
  std::string detail;
};

std::vector<Record> records(int count) {
  std::vector<Record> r;
  for (int j = 0; j < count; ++j) {
    const double e = 1.0e-3 * (1.0 + 0.1 * j);
    r.push_back({e, {1.0, 1.0, 1.0, 0, 0}});
  }
  return r;
}

// The text without its last line (an element file without its atomic-weight line).
std::string withoutLastLine(const std::string& text) {
  return text.substr(0, text.rfind("\r\n", text.size() - 3) + 2);
}

const std::vector<ElementFaultCase>& elementFaults() {
  static const std::vector<ElementFaultCase> all = {
      // Read as the builders read the name line, as one item, "Hydrogen, gas" would end
      // at the comma and shift every later item.
      {"CommaInTheNameLine", hydrogenWithLine(1, "Hydrogen, gas"),
       "The file \"ele/01_H.ele\" has a comma in its name on line 1."},
      {"SingleRecord", elementFileText("Hydrogen", records(1), 1.008),
       "The file \"ele/01_H.ele\" does not give a point count from 2 to 120 on line 3."},
      {"MoreThan120Records", elementFileText("Hydrogen", records(121), 1.008),
       "The file \"ele/01_H.ele\" does not give a point count from 2 to 120 on line 3."},
      {"AtomicWeightWithTextAfterIt", hydrogenWithLine(10, "1.008 g/mol"),
       "The file \"ele/01_H.ele\" has no positive atomic weight on line 10."},
      {"AtomicWeightNegative", hydrogenWithLine(10, "-1.008"),
       "The file \"ele/01_H.ele\" has no positive atomic weight on line 10."},
      {"AtomicWeightBlank", hydrogenWithLine(10, "   "),
       "The file \"ele/01_H.ele\" has no positive atomic weight on line 10."},
      {"AtomicWeightLineMissing", withoutLastLine(elementFileText("Hydrogen", kHydrogen, 1.008)),
       "The file \"ele/01_H.ele\" has no positive atomic weight on line 10."},
  };
  return all;
}

class ElementFault : public BuilderRefusal, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ElementFault, IsRefusedNamingTheFileAndTheLine) {
  const ElementFaultCase& c = elementFaults()[GetParam()];
  folder.write("ele/01_H.ele", c.hydrogen);
  for (int builder = 0; builder < 2; ++builder) {
    const BuildOutcome out = buildWith(builder, water());
    EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << c.name << " builder " << builder;
    EXPECT_EQ(out.message.text, kErrorText);
    EXPECT_EQ(out.message.detail, c.detail) << c.name << " builder " << builder;
    EXPECT_EQ(out.message.shownText(), kErrorText + "\n\n" + c.detail);
    EXPECT_TRUE(filesIn("mix").empty()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ElementFault, ::testing::Range<std::size_t>(0, elementFaults().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(elementFaults()[info.param].name);
                         });

// A density that the file would not give back as a positive number: "##.######" writes 0,
// a cleared box, text and anything below 5E-07 as a bare ".", which the viewer refuses, as
// it refuses a density line longer than a number line. The box says what the density box
// held and why.
struct DensityCase {
  const char* name;
  const char* typed;
};

void PrintTo(const DensityCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class DensityThatDoesNotReadBack : public BuilderRefusal, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(DensityThatDoesNotReadBack, IsRefusedAndNoFileIsWritten) {
  for (int builder = 0; builder < 2; ++builder) {
    BuildRequest request = water();
    request.densityText = GetParam().typed;
    const BuildOutcome out = buildWith(builder, request);
    EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << GetParam().name << " builder " << builder;
    EXPECT_EQ(out.message.text, kErrorText);
    const std::string typed = GetParam().typed;
    const std::string held = typed.empty() ? "The density box is empty" : "The density box holds \"" + typed + "\"";
    EXPECT_EQ(out.message.detail,
              held + ": the density must be a positive number that the number form ##.###### of the data file holds.")
        << GetParam().name << " builder " << builder;
    EXPECT_TRUE(filesIn("mix").empty()) << GetParam().name;
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, DensityThatDoesNotReadBack,
                         ::testing::Values(DensityCase{"Zero", "0"}, DensityCase{"Cleared", ""},
                                           DensityCase{"Text", "abc"}, DensityCase{"Tiny", "1E-7"},
                                           DensityCase{"JustBelowHalfTheLastDigit", "4.9E-7"},
                                           DensityCase{"Negative", "-1.5"},
                                           DensityCase{"NegativeTiny", "-1E-7"},
                                           DensityCase{"Overflows", "1E999"},
                                           DensityCase{"LongerThanItsLine", "1E80"}),
                         [](const ::testing::TestParamInfo<DensityCase>& info) { return info.param.name; });

// Densities the mask writes as a positive number are written and read back by the viewer.
struct DensityLineCase {
  const char* typed;
  const char* line;
  double readBack;
};

void PrintTo(const DensityLineCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class DensityThatReadsBack : public BuilderRefusal, public ::testing::WithParamInterface<DensityLineCase> {};

TEST_P(DensityThatReadsBack, IsWrittenThroughTheMask) {
  BuildRequest request = water();
  request.densityText = GetParam().typed;
  const BuildOutcome out = MixtureBuilder::build(request);
  ASSERT_TRUE(out.saved()) << GetParam().typed << ": " << out.message.shownText();
  const std::string text = folder.read("mix/Water.mix3");
  const std::string head = std::string("Test material\r\n") + GetParam().line + "\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  const auto header = quilbo::xsec::readCrossSectionHeader("mix/Water.mix3");
  ASSERT_EQ(header.error, quilbo::xsec::ReadError::None);
  EXPECT_DOUBLE_EQ(header.densityGcm3, GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(Typed, DensityThatReadsBack,
                         ::testing::Values(DensityLineCase{"5E-7", ".000001", 1e-6},
                                           DensityLineCase{"0.001205", ".001205", 0.001205},
                                           DensityLineCase{"1", "1.", 1.0},
                                           DensityLineCase{"19.3", "19.3", 19.3},
                                           DensityLineCase{"123.25", "123.25", 123.25}),
                         [](const ::testing::TestParamInfo<DensityLineCase>& info) {
                           return "Line" + std::to_string(info.index);
                         });

// An element value that the viewer reads but whose share in the new material needs a
// three-digit exponent, which " 0.000E+00" cannot hold: the box names the partial, the
// energy, too small or too large, and the element file and records the value comes from.
struct ExponentCase {
  const char* name;
  std::vector<std::string> slots;
  std::string hydrogen;  // the text of ele/01_H.ele
  std::string opening;   // the detail up to the value
  std::string closing;   // the detail after it
};

const std::vector<ExponentCase>& exponentCases() {
  static const std::vector<ExponentCase> all = {
      // Oxygen has no pair production at 1 MeV: hydrogen's share alone is written.
      {"TabulatedValueTooSmall", {"01_H.ele", "08_O.ele"},
       hydrogenWithLine(7, "1.000E+00 1.300E-06 1.300E-01 2.900E-09 1.00E-101 0.000E+00"),
       "The pair production in the nuclear field of the new material at 1.000E+00 MeV, ",
       " cm2/g, is too small for the number form 0.000E+00 of the data file: it comes from the file "
       "\"ele/01_H.ele\" at point 4 (line 7)."},
      {"TabulatedValueTooLarge", {"01_H.ele", "08_O.ele"},
       hydrogenWithLine(4, "1.000E-03 9.90E+101 1.100E-02 6.800E+00 0.000E+00 0.000E+00"),
       "The coherent scattering of the new material at 1.000E-03 MeV, ",
       " cm2/g, is too large for the number form 0.000E+00 of the data file: it comes from the file "
       "\"ele/01_H.ele\" at point 1 (line 4)."},
      // An energy of the element itself.
      {"TabulatedEnergyTooSmall", {"01_H.ele"},
       hydrogenWithLine(4, "1.00E-100 9.900E-03 1.100E-02 6.800E+00 0.000E+00 0.000E+00"), "The energy ",
       " MeV is too small for the number form 0.000E+00 of the data file: it comes from the file "
       "\"ele/01_H.ele\" at point 1 (line 4)."},
      // Steep at its start, the second slot reaches 1E+132 when continued down to 1 keV.
      {"ExtrapolatedValueTooLarge", {"01_H.ele", "T.ele"}, elementFileText("Hydrogen", kHydrogen, 1.008),
       "The coherent scattering of the new material at 1.000E-03 MeV, ",
       " cm2/g, is too large for the number form 0.000E+00 of the data file: it comes from the file "
       "\"ele/T.ele\" at points 1 and 2 (lines 4 and 5)."},
  };
  return all;
}

class ValueWithAThreeDigitExponent : public BuilderRefusal, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ValueWithAThreeDigitExponent, IsRefusedNamingTheFileAndTheRecords) {
  const ExponentCase& c = exponentCases()[GetParam()];
  folder.write("ele/01_H.ele", c.hydrogen);
  folder.write("ele/T.ele", "T\r\n 1.000\r\n 3\r\n"
                            "2.000E-03 1.000E+90 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                            "1.000E-02 1.000E-09 1.000E+00 1.000E+00 0.000E+00 0.000E+00\r\n"
                            "1.000E+01 1.000E-09 1.000E+00 1.000E+00 1.000E-02 1.000E-03\r\n1.0\r\n");
  for (int builder = 0; builder < 2; ++builder) {
    const BuildOutcome out = buildWith(builder, requestFor("Water", c.slots, {2, 1}));
    EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << c.name << " builder " << builder;
    EXPECT_EQ(out.message.text, kErrorText);
    const std::string& detail = out.message.detail;
    EXPECT_EQ(detail.substr(0, c.opening.size()), c.opening) << c.name << " builder " << builder;
    ASSERT_GE(detail.size(), c.closing.size()) << detail;
    EXPECT_EQ(detail.substr(detail.size() - c.closing.size()), c.closing) << c.name << " builder " << builder;
    // Between them the value itself, with its three-digit exponent.
    const std::string value = detail.substr(c.opening.size(), detail.size() - c.opening.size() - c.closing.size());
    EXPECT_EQ(value.size(), 10u) << value;
    EXPECT_TRUE(filesIn("mix").empty()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ValueWithAThreeDigitExponent,
                         ::testing::Range<std::size_t>(0, exponentCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(exponentCases()[info.param].name);
                         });

// Two elements of 80 points each whose energies interleave would put the material on a
// union grid of 160 points, more than a data file holds: nothing is written, and the box
// says why.
TEST_F(BuilderRefusal, AGridOfMoreEnergiesThanAFileHoldsIsNamed) {
  const auto records = [](double first) {
    std::vector<Record> r;
    for (int j = 0; j < 80; ++j) {
      const double e = first * std::pow(1.1, j);
      r.push_back({e, {1.0 / e, 1.0e-1, 1.0 / (e * e), 0, 0}});
    }
    return r;
  };
  folder.write("ele/P.ele", elementFileText("P", records(1.0e-3), 10));
  folder.write("ele/Q.ele", elementFileText("Q", records(1.05e-3), 20));
  for (int builder = 0; builder < 2; ++builder) {
    const BuildOutcome out = buildWith(builder, requestFor("Many", {"P.ele", "Q.ele"}, {1, 1}));
    EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << builder;
    EXPECT_EQ(out.message.text, kErrorText);
    EXPECT_EQ(out.message.detail, "The elements together tabulate more than 150 energies, more than a data file holds.")
        << builder;
    EXPECT_TRUE(filesIn("mix").empty());
  }
}

// A target that cannot be written: the error box, then the file and the writer's reason.
TEST_F(BuilderRefusal, AReadOnlyTargetIsNamedWithTheWritersReason) {
  folder.write("mix/Water.mix3", "earlier\r\n");
  std::filesystem::permissions("mix/Water.mix3", std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
  for (int builder = 0; builder < 2; ++builder) {
    const BuildOutcome out = buildWith(builder, water());
    EXPECT_EQ(out.status, BuildOutcome::Status::Failed) << "builder " << builder;
    EXPECT_EQ(out.message.text, kErrorText);
    EXPECT_EQ(out.message.detail, "The file \"mix/Water.mix3\" cannot be written (it is read-only).");
    EXPECT_EQ(folder.read("mix/Water.mix3"), "earlier\r\n");
  }
}

TEST_F(BuilderRefusal, AReadOnlyFolderIsNamedWithTheWritersReason) {
  std::filesystem::permissions("mix", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const BuildOutcome out = MixtureBuilder::build(water());
  std::filesystem::permissions("mix", std::filesystem::perms::owner_all);
  EXPECT_EQ(out.status, BuildOutcome::Status::Failed);
  EXPECT_EQ(out.message.detail,
            "The file \"mix/Water.mix3\" cannot be written (the folder \"mix\" is read-only).");
  EXPECT_TRUE(filesIn("mix").empty());
}

TEST_F(BuilderRefusal, AFolderInTheTargetsPlaceIsNamedWithTheWritersReason) {
  folder.makeFolder("mix/Water.mix3");
  const BuildOutcome out = CompoundBuilder::build(water());
  EXPECT_EQ(out.status, BuildOutcome::Status::Failed);
  EXPECT_EQ(out.message.detail,
            "The file \"mix/Water.mix3\" cannot be written (a folder of that name exists).");
}

// A folder that cannot be synced after the rename: the new file is in place, so the build
// is saved, and its box says the file may not survive a crash.
TEST_F(BuilderRefusal, AnUnsyncedFolderSavesAndSaysSo) {
  for (int builder = 0; builder < 2; ++builder) {
    quilbo::test::FailingFolderSync failing;
    const BuildOutcome out = buildWith(builder, water());
    EXPECT_EQ(out.status, BuildOutcome::Status::Saved) << "builder " << builder;
    EXPECT_EQ(out.message.text, " Data saved ");
    EXPECT_EQ(out.message.detail.rfind("The file \"mix/Water.mix3\" was written, but it may not survive a "
                                       "crash (the folder could not be synced: ", 0),
              0u)
        << out.message.detail;
    EXPECT_TRUE(std::filesystem::is_regular_file("mix/Water.mix3"));
  }
}

// Sodium iodide from the supplied element files: the edges of both elements join the grid
// and the file reads back in the viewer.
TEST(SuppliedCompound, SodiumIodideBuildsAndReadsBack) {
  TestFolder folder;
  folder.makeFolder("mix");
  std::filesystem::copy(std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "ele",
                        std::filesystem::path(folder.path()) / "ele");
  BuildRequest request = requestFor("NaI", {"11_Na.ele", "53_I.ele"}, {1, 1});
  request.materialName = "Sodium iodide";
  request.densityText = "3.667";
  for (int builder = 0; builder < 2; ++builder) {
    const BuildOutcome out = buildWith(builder, request);
    ASSERT_TRUE(out.saved()) << out.message.shownText();
    const quilbo::xsec::FullReadResult read = quilbo::xsec::readCrossSectionFile(out.dataPath);
    ASSERT_EQ(read.error, quilbo::xsec::ReadError::None)
        << quilbo::xsec::readErrorText(read.error, out.dataPath, read.badPoint, read.badLine);
    EXPECT_DOUBLE_EQ(read.densityGcm3, 3.667);
    EXPECT_EQ(read.material.MaterialName, "Sodium iodide");
    EXPECT_EQ(read.material.PointCount, static_cast<int>(out.gridEnergy.size()));
    EXPECT_GT(read.material.PointCount, 89);  // Na's and I's energies, edges twice
  }
}

}  // namespace
