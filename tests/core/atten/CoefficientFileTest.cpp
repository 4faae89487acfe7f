/*
 * Tests the reader for attenuation coefficient files and the helpers around it: header and full
 * reads from disk, reads from text in memory, the wording of refusal messages, copying a result
 * into a displayed material, and the extremes scan. Each test writes a file into a TestFolder
 * using the fixture builders, reads it back, and checks either the parsed fields or the ReadError
 * with its point or element index and its file line. A file holds a name line, a count line, a
 * density line and then fixed-column point lines. A mixture path adds a composition trailer: an
 * element count, then one line per element with its atomic number and its fraction by weight. The
 * arrays in the displayed material are read from index 1 up to the count.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/atten/CoefficientFixture.h"
#include "support/ReadFault.h"
#include "support/TestFolder.h"
#include "atten/CoefficientFile.h"
#include "atten/DisplayedMaterial.h"

namespace quilbo::test {
namespace {

using atten::ReadError;

// Shared sound table used by several tests. Each point is energy in MeV, then attenuation,
// transfer and absorption, with each coefficient no larger than the one before it.
const std::vector<MutPoint> kWaterPoints = {
    {0.001, 4078.0, 4065.0, 4065.0},
    {0.01, 5.329, 4.944, 4.944},
    {1.0, 0.07072, 0.03112, 0.03103},
    {20.0, 0.01813, 0.01293, 0.01219},
};

// The header read keeps the name line exactly as written, leading and trailing blanks included,
// and parses the zero-padded density "00.0000838" as 0.0000838.
TEST(CoefficientFileTest, HeaderReadGivesWholeNameLineAndDensity) {
  TestFolder folder;
  folder.write("mu_ele/01_H.mut", mutFile("  Hydrogen gas  ", "00.0000838", kWaterPoints));
  const atten::HeaderReadResult h = atten::readCoefficientHeader("mu_ele/01_H.mut");
  ASSERT_EQ(h.error, ReadError::None);
  EXPECT_EQ(h.name, "  Hydrogen gas  ");
  EXPECT_DOUBLE_EQ(h.densityGcm3, 0.0000838);
}

// No file is ever written at none.mut, so that read fails to open. The short file stops after its
// count line, so the density line that a header needs is missing.
TEST(CoefficientFileTest, HeaderReadRefusesMissingAndShortFiles) {
  TestFolder folder;
  EXPECT_EQ(atten::readCoefficientHeader("mu_ele/none.mut").error, ReadError::CannotOpen);
  folder.write("mu_ele/short.mut", "Name\r\n004\r\n");
  EXPECT_EQ(atten::readCoefficientHeader("mu_ele/short.mut").error, ReadError::MissingHeader);
}

// A mixture path (.muc3) reads both the points and the two-element trailer, and every data line is
// rewritten in a wider layout.
TEST(CoefficientFileTest, FullReadFillsPointsAndRewritesDataLines) {
  TestFolder folder;
  folder.write("mu_mix/Water.muc3",
               mutFile("Water, liquid", "01.000000", kWaterPoints, {"02", "01 0.111900", "08 0.888100"}));
  const atten::FullReadResult r = atten::readCoefficientFile("mu_mix/Water.muc3");
  ASSERT_EQ(r.error, ReadError::None);
  const atten::DisplayedMaterial& m = r.material;
  EXPECT_EQ(m.MaterialName, "Water, liquid");
  EXPECT_EQ(m.PointCount, 4);
  EXPECT_DOUBLE_EQ(m.Density, 1.0);
  // Arrays in the material start at index 1, so point i is compared with kWaterPoints[i - 1].
  for (int i = 1; i <= 4; ++i) {
    const MutPoint& p = kWaterPoints[static_cast<std::size_t>(i - 1)];
    EXPECT_DOUBLE_EQ(m.Energy[i], p.energyMeV) << i;
    EXPECT_DOUBLE_EQ(m.MassAttenuation[i], p.attenuation) << i;
    EXPECT_DOUBLE_EQ(m.MassEnergyTransfer[i], p.transfer) << i;
    EXPECT_DOUBLE_EQ(m.MassEnergyAbsorption[i], p.absorption) << i;
  }
  // 41 characters as written become 44: each coefficient without its blank column,
  // two blanks before it.
  EXPECT_EQ(m.DataLines[1], "1.00000E-03  4.078E+03  4.065E+03  4.065E+03");
  // The last line has the same width as the first: an 11-character energy plus three times (2
  // blanks + 9 characters) = 44, against 11 + 3 × 10 = 41 as written.
  EXPECT_EQ(m.DataLines[4].size(), 44u);
  // ASSERT rather than EXPECT, because the composition fields have no meaning if the trailer was
  // not read.
  ASSERT_TRUE(r.compositionRead);
  EXPECT_EQ(m.CompositionCount, 2);
  EXPECT_EQ(m.CompositionZ[1], 1);
  EXPECT_EQ(m.CompositionZ[2], 8);
  // The written fraction "0.111900" is compared as the double 0.1119.
  EXPECT_DOUBLE_EQ(m.CompositionWeight[1], 0.1119);
  EXPECT_DOUBLE_EQ(m.CompositionWeight[2], 0.8881);
}

// Two points share the energy 0.004038. Both are kept in the order of the file, with the lower
// coefficients first, and neither is merged nor refused. An element path (.mut) reads no trailer.
TEST(CoefficientFileTest, AbsorptionEdgeKeepsBothLinesInFileOrder) {
  TestFolder folder;
  const std::vector<MutPoint> points = {{0.001, 100, 90, 80},
                                        {0.004038, 20, 18, 17},
                                        {0.004038, 200, 180, 170},
                                        {20, 0.02, 0.01, 0.01}};
  folder.write("mu_ele/20_Ca.mut", mutFile("Calcium", "01.550000", points));
  const atten::FullReadResult r = atten::readCoefficientFile("mu_ele/20_Ca.mut");
  ASSERT_EQ(r.error, ReadError::None);
  EXPECT_DOUBLE_EQ(r.material.Energy[2], 0.004038);
  EXPECT_DOUBLE_EQ(r.material.Energy[3], 0.004038);
  EXPECT_DOUBLE_EQ(r.material.MassAttenuation[2], 20);
  EXPECT_DOUBLE_EQ(r.material.MassAttenuation[3], 200);
  EXPECT_EQ(r.material.DataLines[2], "4.03800E-03  2.000E+01  1.800E+01  1.700E+01");
  EXPECT_EQ(r.material.DataLines[3], "4.03800E-03  2.000E+02  1.800E+02  1.700E+02");
  EXPECT_FALSE(r.compositionRead);
}

// The line ends in two blanks. The rewritten data line drops them and still comes to the usual 44
// characters.
TEST(CoefficientFileTest, AbsorptionIsTakenFromTheLineEndWithoutItsTrailingBlanks) {
  TestFolder folder;
  // Two trailing blanks move no field: the last field is still "6.820E+00", as the
  // worker reads it.
  folder.write("mu_ele/01_H.mut", "H\r\n001\r\n00.000084\r\n1.00000E-03 7.217E+00 6.870E+00 6.820E+00  \r\n");
  const atten::FullReadResult r = atten::readCoefficientFile("mu_ele/01_H.mut");
  ASSERT_EQ(r.error, ReadError::None);
  EXPECT_DOUBLE_EQ(r.material.MassAttenuation[1], 7.217);
  EXPECT_DOUBLE_EQ(r.material.MassEnergyTransfer[1], 6.87);
  EXPECT_DOUBLE_EQ(r.material.MassEnergyAbsorption[1], 6.82);
  EXPECT_EQ(r.material.DataLines[1], "1.00000E-03  7.217E+00  6.870E+00  6.820E+00");
}

// Strips every carriage return from the built file so that each line ends in a bare line feed,
// then checks that both the points and the .mucm trailer still read.
TEST(CoefficientFileTest, LineFeedEndsAreAccepted) {
  TestFolder folder;
  std::string s = mutFile("Water", "01.000000", kWaterPoints, {"01", "08 1.000000"});
  std::string lf;
  for (char c : s) {
    if (c != '\r') lf += c;
  }
  folder.write("mu_mix/W.mucm", lf);
  const atten::FullReadResult r = atten::readCoefficientFile("mu_mix/W.mucm");
  ASSERT_EQ(r.error, ReadError::None);
  EXPECT_DOUBLE_EQ(r.material.MassEnergyAbsorption[3], 0.03103);
  EXPECT_EQ(r.material.CompositionZ[1], 8);
}

// Pairs a path with whether its trailer should be read.
struct TrailerCase {
  const char* path;
  bool trailerRead;
};

class TrailerByPathTest : public ::testing::TestWithParam<TrailerCase> {};

TEST_P(TrailerByPathTest, TrailerReadOnlyForLowerCaseMixtureExtensions) {
  TestFolder folder;
  folder.write(GetParam().path, mutFile("Mix", "01.000000", kWaterPoints, {"01", "06 1.000000"}));
  const atten::FullReadResult r = atten::readCoefficientFile(GetParam().path);
  ASSERT_EQ(r.error, ReadError::None);
  EXPECT_EQ(r.compositionRead, GetParam().trailerRead);
  EXPECT_EQ(r.material.CompositionCount, GetParam().trailerRead ? 1 : 0);
  EXPECT_EQ(atten::isMixturePath(GetParam().path), GetParam().trailerRead);
}

INSTANTIATE_TEST_SUITE_P(Paths, TrailerByPathTest,
                         ::testing::Values(TrailerCase{"mu_mix/a.muc3", true},
                                           TrailerCase{"mu_mix/a.muc2", true},
                                           TrailerCase{"mu_mix/a.mucm", true},
                                           TrailerCase{"mu_mix/a.MUC3", false},
                                           TrailerCase{"mu_ele/08_O.mut", false},
                                           TrailerCase{"mu_mix/a.mutc", false}));

// A refusal case. Empty contents means no file is written. badIndex is the point or element the
// error names, and 0 where none applies.
struct RefusalCase {
  const char* name;
  const char* path;
  std::string contents;
  ReadError error;
  int badIndex;
};

// Builds a file named "Water" with density "01.000000". The count line is passed as text so that
// malformed counts can be tested, and every line ends in CRLF.
std::string waterWith(const std::string& countLine, const std::vector<std::string>& pointLines,
                      const std::vector<std::string>& trailer = {}) {
  std::string s = "Water\r\n" + countLine + "\r\n01.000000\r\n";
  for (const auto& l : pointLines) s += l + "\r\n";
  for (const auto& l : trailer) s += l + "\r\n";
  return s;
}

// A low-energy point and a high-energy point, each with its coefficients in descending order, used
// to fill short tables.
const std::string kP1 = mutLine({0.001, 10, 9, 8});
const std::string kP2 = mutLine({20, 0.1, 0.09, 0.08});

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Checks the error, the index it names, and that the message for it quotes the path.
TEST_P(RefusalTest, BadFileIsRefusedWithItsReason) {
  TestFolder folder;
  const RefusalCase& c = GetParam();
  // The "Missing" case leaves contents empty, so the file is not created and the read must fail to
  // open.
  if (!c.contents.empty()) folder.write(c.path, c.contents);
  const atten::FullReadResult r = atten::readCoefficientFile(c.path);
  EXPECT_EQ(r.error, c.error);
  EXPECT_EQ(r.badIndex, c.badIndex);
  const std::string text = atten::readErrorText(r.error, c.path, r.badIndex);
  EXPECT_NE(text.find(c.path), std::string::npos) << text;
}

// Counts of 000 and 151 fall outside 1 to 150, and "1.5" is not whole. A count of 3 with only two
// lines ends early at point 3. A zero energy, a zero transfer or text in a coefficient names its
// point. A .muc3 file without a trailer, or with 16 elements, is refused. A trailer promising 2
// elements but holding 1 ends at element 2, and atomic number 93 is refused at element 1.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    ::testing::Values(
        RefusalCase{"Missing", "mu_mix/gone.muc3", "", ReadError::CannotOpen, 0},
        RefusalCase{"NoDensity", "mu_ele/a.mut", "Water\r\n002\r\n", ReadError::MissingHeader, 0},
        RefusalCase{"CountZero", "mu_ele/a.mut", waterWith("000", {kP1}), ReadError::BadPointCount, 0},
        RefusalCase{"Count151", "mu_ele/a.mut", waterWith("151", {kP1}), ReadError::BadPointCount, 0},
        RefusalCase{"CountNotWhole", "mu_ele/a.mut", waterWith("1.5", {kP1, kP2}),
                    ReadError::BadPointCount, 0},
        RefusalCase{"EndsEarly", "mu_ele/a.mut", waterWith("003", {kP1, kP2}), ReadError::ShortFile, 3},
        RefusalCase{"ZeroEnergy", "mu_ele/a.mut",
                    waterWith("002", {kP1, mutLine({0, 1, 1, 1})}), ReadError::BadEnergy, 2},
        RefusalCase{"ZeroCoefficient", "mu_ele/a.mut",
                    waterWith("002", {kP1, mutLine({20, 1, 0, 1})}), ReadError::BadCoefficient, 2},
        RefusalCase{"TextCoefficient", "mu_ele/a.mut",
                    waterWith("001", {"1.00000E-03 7.217E+00 6.820E+00       abc"}),
                    ReadError::BadCoefficient, 1},
        RefusalCase{"NoTrailer", "mu_mix/a.muc3", waterWith("002", {kP1, kP2}),
                    ReadError::MissingComposition, 0},
        RefusalCase{"SixteenElements", "mu_mix/a.muc3", waterWith("002", {kP1, kP2}, {"16"}),
                    ReadError::BadCompositionCount, 0},
        RefusalCase{"TrailerEndsEarly", "mu_mix/a.muc2",
                    waterWith("002", {kP1, kP2}, {"02", "01 0.500000"}), ReadError::ShortComposition, 2},
        RefusalCase{"AtomicNumber93", "mu_mix/a.mucm",
                    waterWith("002", {kP1, kP2}, {"01", "93 1.000000"}), ReadError::BadAtomicNumber, 1}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Damage refused with a message that names the file and the line. The sound table has an
// edge at 10 keV; its points stand on lines 4 to 7 and a mixture's trailer follows.
const std::vector<std::string> kSoundRows = {
    "1.00000E-03 4.078E+03 4.065E+03 4.065E+03", "1.00000E-02 5.329E+00 4.944E+00 4.944E+00",
    "1.00000E-02 9.329E+00 8.944E+00 8.944E+00", "2.00000E+01 1.813E-02 1.293E-02 1.219E-02"};

std::vector<std::string> rowsWith(int point, const std::string& row) {
  std::vector<std::string> rows = kSoundRows;
  rows[static_cast<std::size_t>(point - 1)] = row;
  return rows;
}

// badLine is the 1-based line of the file that the refusal names.
struct DamageCase {
  const char* name;
  std::string contents;  // read as "mu_mix/a.muc3"
  ReadError error;
  int badLine;
};

class DamageTest : public ::testing::TestWithParam<DamageCase> {};

// A message gives its line either as "(line N)" or "on line N", depending on the error, so either
// form is accepted here.
TEST_P(DamageTest, DamagedFileIsRefusedNamingFileAndLine) {
  TestFolder folder;
  const DamageCase& c = GetParam();
  folder.write("mu_mix/a.muc3", c.contents);
  const atten::FullReadResult r = atten::readCoefficientFile("mu_mix/a.muc3");
  EXPECT_EQ(r.error, c.error);
  EXPECT_EQ(r.badLine, c.badLine);
  const std::string text = atten::readErrorText(r.error, "mu_mix/a.muc3", r.badIndex, r.badLine);
  EXPECT_NE(text.find("\"mu_mix/a.muc3\""), std::string::npos) << text;
  const std::string line = std::to_string(c.badLine);
  EXPECT_TRUE(text.find("(line " + line + ")") != std::string::npos ||
              text.find("on line " + line) != std::string::npos)
      << text;
}

// Water's composition: 0.1119 + 0.8881 = 1.
const std::vector<std::string> kTrailer = {"02", "01 0.111900", "08 0.888100"};

INSTANTIATE_TEST_SUITE_P(
    Files, DamageTest,
    ::testing::Values(
        DamageCase{"CoefficientOverflows",
                   waterWith("004", rowsWith(2, "1.00000E-02 9.99E+999 4.944E+00 4.944E+00"), kTrailer),
                   ReadError::TooLarge, 5},
        DamageCase{"EnergyOverflows",
                   waterWith("004", rowsWith(4, "9.9999E+999 1.813E-02 1.293E-02 1.219E-02"), kTrailer),
                   ReadError::TooLarge, 7},
        DamageCase{"CoefficientWithoutNumber",
                   waterWith("004", rowsWith(3, "1.00000E-02 xx.xxE-01 8.944E+00 8.944E+00"), kTrailer),
                   ReadError::BadCoefficient, 6},
        DamageCase{"EnergyWithoutNumber",
                   waterWith("004", rowsWith(1, "x.xxxxxE-03 4.078E+03 4.065E+03 4.065E+03"), kTrailer),
                   ReadError::BadEnergy, 4},
        DamageCase{"NegativeCoefficient",
                   waterWith("004", rowsWith(2, "1.00000E-02 5.329E+00 -4.94E+00 4.944E+00"), kTrailer),
                   ReadError::BadCoefficient, 5},
        DamageCase{"TwoRowsSwapped",
                   waterWith("004", {kSoundRows[0], kSoundRows[3], kSoundRows[1], kSoundRows[2]}, kTrailer),
                   ReadError::EnergyDescends, 6},
        DamageCase{"ThreeEqualEnergies",
                   waterWith("005", {kSoundRows[0], kSoundRows[1], kSoundRows[2], kSoundRows[2], kSoundRows[3]},
                             kTrailer),
                   ReadError::ThirdEqualEnergy, 7},
        // A number whose decimal point was dropped, its columns kept.
        DamageCase{"AttenuationWithoutItsPoint",
                   waterWith("004", rowsWith(2, "1.00000E-02  5329E-03 4.944E+00 4.944E+00"), kTrailer),
                   ReadError::NoPoint, 5},
        DamageCase{"EnergyWithoutItsPoint",
                   waterWith("004", rowsWith(4, " 200000E-04 1.813E-02 1.293E-02 1.219E-02"), kTrailer),
                   ReadError::NoPoint, 7},
        DamageCase{"AbsorptionWithoutItsPoint",
                   waterWith("004", rowsWith(3, "1.00000E-02 9.329E+00 8.944E+00  8944E-03"), kTrailer),
                   ReadError::NoPoint, 6},
        DamageCase{"DensityWithoutNumber",
                   "Water\r\n004\r\nxx.xxxxxx\r\n" + kSoundRows[0] + "\r\n" + kSoundRows[1] + "\r\n" +
                       kSoundRows[2] + "\r\n" + kSoundRows[3] + "\r\n02\r\n01 0.111900\r\n08 0.888100\r\n",
                   ReadError::NoNumber, 3},
        DamageCase{"CompositionCountZero", waterWith("004", kSoundRows, {"00"}),
                   ReadError::BadCompositionCount, 8},
        DamageCase{"FractionWithoutNumber", waterWith("004", kSoundRows, {"02", "01 0.111900", "08 x.xxxxxx"}),
                   ReadError::NoNumber, 10},
        DamageCase{"FractionOverflows", waterWith("004", kSoundRows, {"01", "08 9.9E+9999"}),
                   ReadError::TooLarge, 9}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// Fixes the exact wording. A point index gives "at point N (line L)", an element index gives "at
// element N", and a density field with no number gives "on line L". A bad element count names its
// line in parentheses even with index 0.
TEST(CoefficientFileTest, MessagesNameTheFileAndWhereTheFaultLies) {
  const struct {
    ReadError error;
    int badIndex, badLine;
    const char* text;
  } cases[] = {
      {ReadError::TooLarge, 2, 5, "The file \"mu_mix/a.muc3\" has a number too large to use at point 2 (line 5)."},
      {ReadError::NoNumber, 0, 3, "The file \"mu_mix/a.muc3\" has a field without a number on line 3."},
      {ReadError::NoPoint, 2, 5,
       "The file \"mu_mix/a.muc3\" has a number without a decimal point at point 2 (line 5)."},
      {ReadError::BadCoefficient, 3, 6,
       "The file \"mu_mix/a.muc3\" has a coefficient that is not a positive number at point 3 (line 6)."},
      {ReadError::EnergyDescends, 3, 6,
       "The file \"mu_mix/a.muc3\" has an energy below the one before it at point 3 (line 6)."},
      {ReadError::BadCompositionCount, 0, 8,
       "The file \"mu_mix/a.muc3\" does not give a number of elements from 1 to 15 (line 8)."},
      {ReadError::BadAtomicNumber, 1, 9,
       "The file \"mu_mix/a.muc3\" has no atomic number from 1 to 92 at element 1 (line 9)."},
      {ReadError::TransferAboveAttenuation, 1, 4,
       "The file \"mu_mix/a.muc3\" has a mass energy-transfer coefficient above its mass attenuation "
       "coefficient at point 1 (line 4)."},
      {ReadError::AbsorptionAboveTransfer, 3, 6,
       "The file \"mu_mix/a.muc3\" has a mass energy-absorption coefficient above its mass energy-transfer "
       "coefficient at point 3 (line 6)."},
      {ReadError::LoneNumber, 5, 8,
       "The file \"mu_mix/a.muc3\" has one number alone, not a point line, at point 5 (line 8)."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(atten::readErrorText(c.error, "mu_mix/a.muc3", c.badIndex, c.badLine), c.text);
  }
}

// Both 00 and 16 are refused, and the message states the range 1 to 15 without offering 0. Fifteen
// fractions of 0.066667 add up to 1.000005. That is 5E-6 off, within the 15 × 5E-7 = 7.5E-6 that
// the sum rule allows, so the file reads.
TEST(CoefficientFileTest, CompositionCountIsOneToFifteen) {
  TestFolder folder;
  for (const char* count : {"00", "16"}) {
    folder.write("mu_mix/a.muc3", waterWith("004", kSoundRows, {count}));
    const atten::FullReadResult r = atten::readCoefficientFile("mu_mix/a.muc3");
    EXPECT_EQ(r.error, ReadError::BadCompositionCount) << count;
    const std::string text = atten::readErrorText(r.error, "mu_mix/a.muc3", r.badIndex, r.badLine);
    EXPECT_NE(text.find("from 1 to 15"), std::string::npos) << text;
    EXPECT_EQ(text.find("from 0"), std::string::npos) << text;
  }
  std::vector<std::string> fifteen = {"15"};
  for (int k = 0; k < 15; ++k) fifteen.push_back("08 0.066667");
  folder.write("mu_mix/a.muc3", waterWith("004", kSoundRows, fifteen));
  EXPECT_EQ(atten::readCoefficientFile("mu_mix/a.muc3").error, ReadError::None);
}

TEST(CoefficientFileTest, HeaderReadRefusesADamagedDensity) {
  TestFolder folder;
  // "Water\r\n004\r\n" is 12 characters, so offset 12 begins the 9-character density "01.000000".
  // That is replaced in place by an overflowing number of the same width.
  folder.write("mu_ele/01_H.mut", waterWith("004", kSoundRows).replace(12, 9, "9.9E+9999"));
  const atten::HeaderReadResult h = atten::readCoefficientHeader("mu_ele/01_H.mut");
  EXPECT_EQ(h.error, ReadError::TooLarge);
  EXPECT_EQ(h.badLine, 3);
}

// --- The supplied iron file and a mixture with one kind of damage each ----------------

const std::string kIron = suppliedFileText("mu_ele/26_Fe.mut");

// path is kept per case because damage is tested both in the supplied iron file and in a built
// mixture.
struct MessageCase {
  const char* name;
  std::string path;
  std::string contents;
  const char* message;
};

class DamageMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(DamageMessageTest, FileIsRefusedWithTheMessageNamingItsLine) {
  const MessageCase& c = GetParam();
  // Stops the case before writing anything when the damaged text came back empty.
  ASSERT_FALSE(c.contents.empty()) << "the supplied file no longer holds the text to damage";
  TestFolder folder;
  folder.write(c.path, c.contents);
  const atten::FullReadResult r = atten::readCoefficientFile(c.path);
  // This overload takes the whole result and picks the index, the line and the count from it.
  EXPECT_EQ(atten::readErrorText(r, c.path), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamageMessageTest,
    ::testing::Values(
        // Each field shifted one column right: the old reading gave mu/rho 5.995 at 1 MeV.
        MessageCase{"LeadingBlankOnThe1MeVLine", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "\r\n1.00000E+00 5.995E-02", "\r\n 1.00000E+00 5.995E-02"),
                    "The file \"mu_ele/26_Fe.mut\" has a field with characters after its number at point 27 "
                    "(line 30)."},
        // mu/rho shifted one column left: only the blank column 12 tells, since the field
        // from column 13 would read 0.00995 for 0.05995.
        MessageCase{"AttenuationShiftedIntoColumn12", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "\r\n1.00000E+00 5.995E-02 2.638E-02", "\r\n1.00000E+005.995E-02  2.638E-02"),
                    "The file \"mu_ele/26_Fe.mut\" has a field with characters after its number at point 27 "
                    "(line 30)."},
        // The same with mu_tr/rho and the blank column 22 (0.00638 for 0.02638).
        MessageCase{"TransferShiftedIntoColumn22", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "\r\n1.00000E+00 5.995E-02 2.638E-02", "\r\n1.00000E+00 5.995E-022.638E-02 "),
                    "The file \"mu_ele/26_Fe.mut\" has a field with characters after its number at point 27 "
                    "(line 30)."},
        MessageCase{"AttenuationZero", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "\r\n1.00000E+00 5.995E-02", "\r\n1.00000E+00 0.000E+00"),
                    "The file \"mu_ele/26_Fe.mut\" has a coefficient that is not a positive number at point 27 "
                    "(line 30)."},
        // Too small for a double: it reads as 0 and is refused as 0.
        MessageCase{"AbsorptionUnderflowsToZero", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "2.638E-02 2.603E-02\r\n", "2.638E-02  1.0E-400\r\n"),
                    "The file \"mu_ele/26_Fe.mut\" has a coefficient that is not a positive number at point 27 "
                    "(line 30)."},
        MessageCase{"CutInsideItsLastField", "mu_ele/26_Fe.mut",
                    kIron.substr(0, kIron.find("2.869E-02 2.292E-") + 17),
                    "The file \"mu_ele/26_Fe.mut\" has a field with characters after its number at point 38 "
                    "(line 41)."},
        MessageCase{"CutBeforeItsLastField", "mu_ele/26_Fe.mut",
                    kIron.substr(0, kIron.find("2.869E-02 2.292E-") + 10),
                    "The file \"mu_ele/26_Fe.mut\" has a line with a field missing at point 38 (line 41)."},
        MessageCase{"NulInAnExponent", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "9.085E+03", std::string("9.085E+0\0", 9)),
                    "The file \"mu_ele/26_Fe.mut\" has a field with characters after its number at point 1 "
                    "(line 4)."},
        MessageCase{"RecordCutByALoneCr", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "1.50000E-03 3.399E+03 3.388E+03 3.388E+03\r\n", "1.50000E-03 3.399E+03\r"),
                    "The file \"mu_ele/26_Fe.mut\" has a line with a field missing at point 2 (line 5)."},
        MessageCase{"RecordWithoutItsTransferField", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "1.205E+00 9.563E-01 9.555E-01", "1.205E+00           9.555E-01"),
                    "The file \"mu_ele/26_Fe.mut\" has a line with a field missing at point 17 (line 20)."},
        MessageCase{"FifthFieldAfterTheLast", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "9.555E-01\r\n", "9.555E-01 9.555E-01\r\n"),
                    "The file \"mu_ele/26_Fe.mut\" has a field with characters after its number at point 17 "
                    "(line 20)."},
        MessageCase{"PointLineTooLong", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "9.555E-01\r\n", "9.555E-01 " + std::string(200, 'x') + "\r\n"),
                    "The file \"mu_ele/26_Fe.mut\" has a line longer than its format allows at point 17 "
                    "(line 20)."},
        // mu/rho and mu_tr/rho swapped on the 1 keV row: the part above the whole.
        MessageCase{"TransferAboveAttenuation", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "1.00000E-03 9.085E+03 9.052E+03", "1.00000E-03 9.052E+03 9.085E+03"),
                    "The file \"mu_ele/26_Fe.mut\" has a mass energy-transfer coefficient above its mass "
                    "attenuation coefficient at point 1 (line 4)."},
        MessageCase{"AbsorptionAboveTransfer", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "2.638E-02 2.603E-02\r\n", "2.603E-02 2.638E-02\r\n"),
                    "The file \"mu_ele/26_Fe.mut\" has a mass energy-absorption coefficient above its mass "
                    "energy-transfer coefficient at point 27 (line 30)."},
        // A count above the point lines held: the reader meets the trailer's count line.
        MessageCase{"CountAboveTheMixturesPoints", "mu_mix/a.muc3", waterWith("121", kSoundRows, kTrailer),
                    "The file \"mu_mix/a.muc3\" has one number alone, not a point line, at point 5 of the 121 its "
                    "count gives (line 8)."},
        MessageCase{"CountOneAboveTheMixturesPoints", "mu_mix/a.muc3", waterWith("005", kSoundRows, kTrailer),
                    "The file \"mu_mix/a.muc3\" has one number alone, not a point line, at point 5 of the 5 its "
                    "count gives (line 8)."},
        // An element file has nothing after its points.
        MessageCase{"CountAboveTheElementsPoints", "mu_ele/26_Fe.mut", withReplaced(kIron, "\r\n038\r\n", "\r\n121\r\n"),
                    "The file \"mu_ele/26_Fe.mut\" ends before its point line 39."},
        MessageCase{"NegativeDensity", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "\r\n07.874000\r\n", "\r\n-7.874000\r\n"),
                    "The file \"mu_ele/26_Fe.mut\" has a density that is not a positive number on line 3."},
        MessageCase{"DensityLineWithTwoItems", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "\r\n07.874000\r\n", "\r\n07.874000 1\r\n"),
                    "The file \"mu_ele/26_Fe.mut\" has a field with characters after its number on line 3."},
        MessageCase{"CountLineWithTwoItems", "mu_ele/26_Fe.mut",
                    withReplaced(kIron, "\r\n038\r\n", "\r\n038 7\r\n"),
                    "The file \"mu_ele/26_Fe.mut\" does not give a point count from 1 to 150 (line 2)."},
        // The builder's mask puts the sign of a negative fraction in its blank column.
        MessageCase{"NegativeFractionAgainstItsAtomicNumber", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"02", "26-0.500000", "08 1.500000"}),
                    "The file \"mu_mix/a.muc3\" has a fraction by weight below 0 or above 1 at element 1 "
                    "(line 9)."},
        MessageCase{"NegativeFraction", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"02", "26 0.500000", "08 -0.500000"}),
                    "The file \"mu_mix/a.muc3\" has a fraction by weight below 0 or above 1 at element 2 "
                    "(line 10)."},
        MessageCase{"FractionAboveOne", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"01", "26 1.500000"}),
                    "The file \"mu_mix/a.muc3\" has a fraction by weight below 0 or above 1 at element 1 "
                    "(line 9)."},
        MessageCase{"FractionsAddingUpToSixTenths", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"02", "01 0.111900", "08 0.488100"}),
                    "The file \"mu_mix/a.muc3\" has fractions by weight that add up to 0.600000, not 1 "
                    "(lines 9 to 10)."},
        MessageCase{"FractionsAddingUpToOnePointNine", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"03", "01 0.950000", "06 0.000000", "08 0.950000"}),
                    "The file \"mu_mix/a.muc3\" has fractions by weight that add up to 1.900000, not 1 "
                    "(lines 9 to 11)."},
        // One constituent is the whole material: its fraction is written 1.000000.
        MessageCase{"OneConstituentShortOfOne", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"01", "26 0.999999"}),
                    "The file \"mu_mix/a.muc3\" has fractions by weight that add up to 0.999999, not 1 "
                    "(line 9)."},
        MessageCase{"ConstituentWithoutItsFraction", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"02", "26", "08 0.500000"}),
                    "The file \"mu_mix/a.muc3\" has a line with a field missing on line 9."},
        MessageCase{"ConstituentWithAThirdItem", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"01", "26 1.000000 08"}),
                    "The file \"mu_mix/a.muc3\" has a field with characters after its number on line 9."},
        MessageCase{"CompositionCountWithTwoItems", "mu_mix/a.muc3",
                    waterWith("004", kSoundRows, {"01 26", "26 1.000000"}),
                    "The file \"mu_mix/a.muc3\" does not give a number of elements from 1 to 15 (line 8)."}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// The energy transferred to electrons is a part of what is attenuated, and the energy
// absorbed a part of what is transferred: mu/rho >= mu_tr/rho >= mu_en/rho at every point,
// equal values included (below a few keV in light elements all three agree).
struct OrderCase {
  const char* name;
  // The energy and the blank column 12 are fixed in the test body, so only the three coefficients
  // vary.
  const char* coefficients;  // columns 13 to 41 of the one point line
  ReadError error;
};

class CoefficientOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CoefficientOrder, PartsAboveTheirWholeAreRefused) {
  const std::string text = std::string("Mixture\r\n001\r\n01.000000\r\n1.00000E-03 ") + GetParam().coefficients +
                           "\r\n01\r\n08 1.000000\r\n";
  const atten::FullReadResult read = atten::readCoefficientText(text, "mu_mix/Mixture.muc3");
  EXPECT_EQ(read.error, GetParam().error) << atten::readErrorText(read, "mu_mix/Mixture.muc3");
  if (GetParam().error != ReadError::None) {
    EXPECT_EQ(read.badIndex, 1);
    EXPECT_EQ(read.badLine, 4);
  }
}

// Equal coefficients are sound. A transfer above attenuation by one last digit (4.079 against
// 4.078) is refused. When all three rise, the transfer error is the one reported. Absorption above
// both of the others is reported against transfer.
INSTANTIATE_TEST_SUITE_P(
    Rows, CoefficientOrder,
    ::testing::Values(OrderCase{"AllThreeEqual", "4.078E+03 4.078E+03 4.078E+03", ReadError::None},
                      OrderCase{"EachBelowTheOneBefore", "4.078E+03 4.065E+03 4.064E+03", ReadError::None},
                      OrderCase{"TransferAboveByItsLastDigit", "4.078E+03 4.079E+03 4.064E+03",
                                ReadError::TransferAboveAttenuation},
                      OrderCase{"AllThreeAboveTheOneBefore", "4.078E+03 4.079E+03 4.080E+03",
                                ReadError::TransferAboveAttenuation},
                      OrderCase{"AbsorptionAboveByItsLastDigit", "4.078E+03 4.065E+03 4.066E+03",
                                ReadError::AbsorptionAboveTransfer},
                      OrderCase{"AbsorptionAboveTheAttenuationToo", "4.078E+03 4.065E+03 5.000E+03",
                                ReadError::AbsorptionAboveTransfer},
                      OrderCase{"AbsorptionEqualToItsTransfer", "4.078E+03 4.065E+03 4.065E+03", ReadError::None}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// A fraction of 0, a comma in place of the blank after the atomic number, a leading blank before a
// one-digit atomic number, and a bare "0" without a decimal point are all accepted. The sum is 0 +
// 1 + 0 = 1.
TEST(CoefficientFileTest, FractionsFromZeroToOneAndACommaAfterTheAtomicNumberAreSound) {
  TestFolder folder;
  folder.write("mu_mix/a.muc3", waterWith("004", kSoundRows, {"03", "01 0.000000", "08,1.000000", " 6 0"}));
  const atten::FullReadResult r = atten::readCoefficientFile("mu_mix/a.muc3");
  ASSERT_EQ(r.error, ReadError::None) << atten::readErrorText(r.error, "mu_mix/a.muc3", r.badIndex, r.badLine);
  ASSERT_EQ(r.material.CompositionCount, 3);
  EXPECT_EQ(r.material.CompositionZ[2], 8);
  EXPECT_DOUBLE_EQ(r.material.CompositionWeight[2], 1.0);
  EXPECT_EQ(r.material.CompositionZ[3], 6);
}

// Each fraction written with six decimals lies within 5E-7 of its true share, so n of
// them add up to 1 within n times that; a sum further off is refused.
TEST(CoefficientFileTest, FractionSumIsHeldToTheRoundingOfItsFractions) {
  // Three at 0.333333 add up to 0.999999, 1E-6 off, within 3 × 5E-7 = 1.5E-6. Three at 0.333334
  // add up to 1.000002, 2E-6 off, and are refused. Seven at 0.142857 are 1E-6 off, within 3.5E-6.
  // A pair summing to 1.000001 is exactly on its 1E-6 limit and still sound, while 1.000002 and
  // 0.999998 are refused.
  const struct {
    const char* label;
    std::vector<std::string> trailer;
    bool sound;
  } cases[] = {
      {"ThreeThirdsRoundedDown", {"03", "01 0.333333", "06 0.333333", "08 0.333333"}, true},
      {"ThreeThirdsRoundedUp", {"03", "01 0.333334", "06 0.333334", "08 0.333334"}, false},
      {"SevenSevenths", {"07", "01 0.142857", "05 0.142857", "06 0.142857", "07 0.142857", "08 0.142857",
                         "09 0.142857", "10 0.142857"}, true},
      // Shares of 0.5000005 and 0.4999995 are written so: a sum just on its limit.
      {"TwoHalvesBothRoundedAway", {"02", "26 0.500001", "08 0.500000"}, true},
      {"TwoHalvesOneTooMany", {"02", "26 0.500002", "08 0.500000"}, false},
      {"TwoHalvesOneTooFew", {"02", "26 0.499998", "08 0.500000"}, false},
  };
  TestFolder folder;
  for (const auto& c : cases) {
    folder.write("mu_mix/a.muc3", waterWith("004", kSoundRows, c.trailer));
    const atten::FullReadResult r = atten::readCoefficientFile("mu_mix/a.muc3");
    EXPECT_EQ(r.error, c.sound ? ReadError::None : ReadError::FractionSum)
        << c.label << ": " << atten::readErrorText(r, "mu_mix/a.muc3");
  }
}

TEST(CoefficientFileTest, HeaderReadRefusesADensityThatIsNotPositive) {
  TestFolder folder;
  for (const char* density : {"-1.000000", "00.000000", ""}) {
    folder.write("mu_ele/01_H.mut", "H\r\n001\r\n" + std::string(density) + "\r\n" + kSoundRows[0] + "\r\n");
    const atten::HeaderReadResult h = atten::readCoefficientHeader("mu_ele/01_H.mut");
    EXPECT_EQ(h.error, ReadError::BadDensity) << density;
    EXPECT_EQ(h.badLine, 3) << density;
  }
}

// A read that fails part-way through the file is a failure, not the end of the file.
TEST(CoefficientFileTest, ReadErrorMidFileIsRefusedNotTakenAsTheEnd) {
  // suppliedFileText must have found the iron file, or the offsets below mean nothing.
  ASSERT_FALSE(kIron.empty());
  TestFolder folder;
  folder.write("mu_ele/26_Fe.mut", kIron);
  // find returns npos when the text is absent, and adding 2 wraps that value, so the check
  // compares against npos + 2.
  const std::size_t line20 = kIron.find("\r\n6.00000E-02 ") + 2;
  ASSERT_NE(line20, std::string::npos + 2);
  ReadFault fault(line20 + 20);
  const atten::FullReadResult r = atten::readCoefficientFile("mu_ele/26_Fe.mut");
  EXPECT_EQ(r.error, ReadError::ReadFailed);
  EXPECT_EQ(atten::readErrorText(r.error, "mu_ele/26_Fe.mut", r.badIndex, r.badLine),
            "The file \"mu_ele/26_Fe.mut\" could not be read on line 20.");
  // The header read covers only the first three lines, before the fault's offset, so it still
  // succeeds.
  EXPECT_EQ(atten::readCoefficientHeader("mu_ele/26_Fe.mut").error, ReadError::None);
}

// Reads a four-point mixture and then a two-point element into the same displayed material.
TEST(CoefficientFileTest, ApplyKeepsEntriesAboveTheNewCountAndTheOldComposition) {
  TestFolder folder;
  folder.write("mu_mix/Water.muc3",
               mutFile("Water", "01.000000", kWaterPoints, {"02", "01 0.111900", "08 0.888100"}));
  folder.write("mu_ele/06_C.mut", mutFile("Carbon", "02.000000", {{0.001, 2211, 2209, 2209}, {20, 0.02, 0.01, 0.01}}));
  atten::DisplayedMaterial shown;
  atten::applyRead(atten::readCoefficientFile("mu_mix/Water.muc3"), shown);
  atten::applyRead(atten::readCoefficientFile("mu_ele/06_C.mut"), shown);
  EXPECT_EQ(shown.MaterialName, "Carbon");
  EXPECT_EQ(shown.PointCount, 2);
  EXPECT_DOUBLE_EQ(shown.Density, 2.0);
  EXPECT_DOUBLE_EQ(shown.MassAttenuation[1], 2211);
  // applyRead leaves entries above the new PointCount as the earlier read left them, both the
  // values and their data lines.
  EXPECT_DOUBLE_EQ(shown.Energy[3], 1.0);  // left from the longer file
  EXPECT_EQ(shown.DataLines[3], "1.00000E+00  7.072E-02  3.112E-02  3.103E-02");
  EXPECT_EQ(shown.CompositionCount, 2);    // the element file read no trailer
  EXPECT_EQ(shown.CompositionZ[2], 8);
}

// scanExtremes looks only at indices 1 to PointCount and uses strict comparisons against fixed
// starting values. No attenuation falls below the starting minimum of 100000, so it stays the
// minimum. The transfer values 5, 0.5 and 50 give 50 and 0.5, and the constant absorption gives 1
// for both.
TEST(DisplayedMaterialTest, ExtremesScanIsStrictAndStartsFromFixedValues) {
  atten::DisplayedMaterial m;
  m.PointCount = 3;
  m.MassAttenuation = {0, 200000, 300000, 150000};
  m.MassEnergyTransfer = {0, 5, 0.5, 50};
  m.MassEnergyAbsorption = {0, 1, 1, 1};
  m.MassAttenuation[4] = 1e-9;  // above the count: not scanned
  atten::scanExtremes(m);
  EXPECT_DOUBLE_EQ(m.AttenuationMax, 300000);
  EXPECT_DOUBLE_EQ(m.AttenuationMin, 100000);  // every value is above the start
  EXPECT_DOUBLE_EQ(m.TransferMax, 50);
  EXPECT_DOUBLE_EQ(m.TransferMin, 0.5);
  EXPECT_DOUBLE_EQ(m.AbsorptionMax, 1);
  EXPECT_DOUBLE_EQ(m.AbsorptionMin, 1);
}

// Reads every .mut file in the source tree's data/mu_ele folder and skips other extensions. Each
// must read without error, start at 0.001 MeV, end at 20 MeV and never fall in energy. Equal
// neighbours are allowed for absorption edges.
TEST(SuppliedDataTest, EveryElementFileReadsInFullWithinItsInvariants) {
  const std::filesystem::path folder = std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "mu_ele";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".mut") continue;
    ++files;
    const std::string path = entry.path().string();
    const atten::FullReadResult r = atten::readCoefficientFile(path);
    ASSERT_EQ(r.error, ReadError::None) << atten::readErrorText(r.error, path, r.badIndex);
    const atten::DisplayedMaterial& m = r.material;
    EXPECT_DOUBLE_EQ(m.Energy[1], 0.001) << path;
    EXPECT_DOUBLE_EQ(m.Energy[m.PointCount], 20.0) << path;
    for (int i = 2; i <= m.PointCount; ++i) EXPECT_LE(m.Energy[i - 1], m.Energy[i]) << path << " " << i;
  }
  // Exactly 92 element files must be found, so a missing or extra file fails the test.
  EXPECT_EQ(files, 92);
}

// A constituent line of a mixture trailer as the builder writes it, read back as the
// viewer reads the file: the atomic number, then the fraction by weight from 0 to 1.
struct ConstituentCase {
  const char* line;
  int atomicNumber;  // what the line must read as; 0: refused
  const char* rest = "01 0.000000";  // the second constituent, so that the fractions add up to 1
};
// Makes gtest print the case as its quoted line rather than as raw bytes.
void PrintTo(const ConstituentCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ConstituentLine : public ::testing::TestWithParam<ConstituentCase> {};

TEST_P(ConstituentLine, ReadsAsAtomicNumberAndFraction) {
  const std::string text = std::string("Mixture\r\n001\r\n01.000000\r\n") +
                           "1.00000E-03 4.078E+03 4.065E+03 4.065E+03\r\n02\r\n" + GetParam().line + "\r\n" +
                           GetParam().rest + "\r\n";
  const atten::FullReadResult read = atten::readCoefficientText(text, "mu_mix/Mixture.muc3");
  if (GetParam().atomicNumber == 0) {
    EXPECT_NE(read.error, ReadError::None);
    EXPECT_EQ(read.badLine, 6);
  } else {
    ASSERT_EQ(read.error, ReadError::None);
    ASSERT_EQ(read.material.CompositionCount, 2);
    EXPECT_EQ(read.material.CompositionZ[1], GetParam().atomicNumber);
  }
}

// Sound lines give 8 and 20, including a fraction of 0 balanced by 1. A minus sign in the blank
// column, a negative fraction, 1.000001, a missing fraction, a third item, a trailing letter and
// NaN are all refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConstituentLine,
    ::testing::Values(ConstituentCase{"08 0.888100", 8, "01 0.111900"}, ConstituentCase{"20 1.000000", 20},
                      ConstituentCase{"20 0.000000", 20, "01 1.000000"}, ConstituentCase{"26-0.500000", 0},
                      ConstituentCase{"26 -0.500000", 0}, ConstituentCase{"26 1.000001", 0},
                      ConstituentCase{"26", 0}, ConstituentCase{"26 0.5 0.5", 0},
                      ConstituentCase{"26 0.5x", 0}, ConstituentCase{"26 NaN", 0}));

// The trailer is read as the file at that path would be: a path that is not a mixture's
// reads no trailer.
TEST(CoefficientText, TheGivenPathDecidesTheTrailer) {
  // The same mixture text is read under two paths. Only the .muc3 path reads the trailer.
  const std::string text = std::string("Mixture\r\n001\r\n01.000000\r\n") +
                           "1.00000E-03 4.078E+03 4.065E+03 4.065E+03\r\n01\r\n08 1.000000\r\n";
  EXPECT_TRUE(atten::readCoefficientText(text, "mu_mix/Mixture.muc3").compositionRead);
  EXPECT_FALSE(atten::readCoefficientText(text, "mu_ele/08_O.mut").compositionRead);
}

}  // namespace
}  // namespace quilbo::test
