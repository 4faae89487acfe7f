/*
 * Checks the reader of cross-section files: readPointLine splits one point line into fixed
 * columns, while readCrossSectionFile, readCrossSectionHeader and readCrossSectionText read a
 * whole file or text and report the first fault found. Test files are built with the fixture's
 * xsecFile and xsecPointLine, with the local fileOf, or by damaging the supplied iron file's text
 * with withReplaced. Each refusal is checked by its error kind, the 1-based point and the file
 * line, where point p sits on line p + 3 after the name, density and count lines. ReadFault makes
 * a read fail at a chosen byte, and bytesReadSoFar bounds how much of a huge file gets read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/BytesRead.h"
#include "core/xsec/CrossSectionFixture.h"
#include "support/ReadFault.h"
#include "support/TestFolder.h"
#include "xsec/CrossSectionFile.h"

using namespace quilbo::xsec;
using quilbo::test::TestFolder;
using quilbo::test::xsecFile;
using quilbo::test::XsecPoint;

namespace {

// --- Point lines by column -------------------------------------------------------------

struct LineCase {
  // Also becomes the test's name through the name-generator lambda, so each label must be a
  // unique, valid identifier.
  const char* label;
  std::string line;
  // The six values in column order: energy, coherent, incoherent, photo-electric and the two
  // pair-production fields.
  PointFields expected;
  // Defaults to None so that a sound case lists only its six values.
  ReadError damage = ReadError::None;
};

// Each case hands readPointLine one line and compares what it reports, so a damaged line's partly
// read values are pinned as well as its error kind.
class PointLineColumns : public ::testing::TestWithParam<LineCase> {};

TEST_P(PointLineColumns, ReadsEachFieldFromItsColumns) {
  const LineCase& c = GetParam();
  // A damaged line still yields fields. For example, "2.000E+01 1.000E-01 2.0" reads 2.0 from the
  // cut third column and reports FieldMissing, because the photo-electric column is absent.
  const PointFields f = readPointLine(c.line);
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so these checks pin the parsed value,
  // not the exact rounding.
  EXPECT_DOUBLE_EQ(f.energyMeV, c.expected.energyMeV);
  EXPECT_DOUBLE_EQ(f.coherent, c.expected.coherent);
  EXPECT_DOUBLE_EQ(f.incoherent, c.expected.incoherent);
  EXPECT_DOUBLE_EQ(f.photoElectric, c.expected.photoElectric);
  EXPECT_DOUBLE_EQ(f.pairNuclear, c.expected.pairNuclear);
  EXPECT_DOUBLE_EQ(f.pairElectron, c.expected.pairElectron);
  EXPECT_EQ(f.damage, c.damage);
}

// Each field is 9 characters wide, with one blank between fields, so six fields end at column 59
// (6 × 9 + 5). A leading blank shifts every column: the energy column becomes " 1.000E+0" and
// reads 1, and the coherent column becomes " 4.381E-0" and reads 4.381, which is why that case
// expects 4.381 and TrailingText. The NUL case passes the length 59 to std::string, because a
// plain literal would stop at the embedded "\0".
INSTANTIATE_TEST_SUITE_P(
    Cases, PointLineColumns,
    ::testing::Values(
        LineCase{"FullLine",
                 "1.000E-03 1.235E+00 5.678E-01 4.000E+03 0.000E+00 0.000E+00",
                 {0.001, 1.235, 0.5678, 4000, 0, 0}},
        LineCase{"TextAfterColumn59IsIgnored",
                 "1.500E+00 2.000E-02 3.000E-01 4.000E-04 5.000E-05 6.000E-06 9.999E+99 junk",
                 {1.5, 0.02, 0.3, 0.0004, 5e-05, 6e-06}},
        LineCase{"PairFieldsLeftOutReadAsZero", "2.000E+01 1.000E-01 2.000E-01 3.000E-01",
                 {20, 0.1, 0.2, 0.3, 0, 0}},
        LineCase{"PairFieldsBlankReadAsZero", "2.000E+01 1.000E-01 2.000E-01 3.000E-01          ",
                 {20, 0.1, 0.2, 0.3, 0, 0}},
        LineCase{"LineWithoutPhotoElectricFieldIsDamaged", "2.000E+01 1.000E-01 2.000E-01",
                 {20, 0.1, 0.2, 0, 0, 0}, ReadError::FieldMissing},
        LineCase{"BlankPhotoElectricFieldIsDamaged",
                 "2.000E+01 1.000E-01 2.000E-01           4.000E-02 0.000E+00",
                 {20, 0.1, 0.2, 0, 0.04, 0}, ReadError::FieldMissing},
        LineCase{"LineCutInsideAField", "2.000E+01 1.000E-01 2.0", {20, 0.1, 2.0, 0, 0, 0},
                 ReadError::FieldMissing},
        LineCase{"FieldCutInsideItsExponent",
                 "1.000E+05 4.396E-14 5.006E-", {100000, 4.396e-14, 0, 0, 0, 0},
                 ReadError::TrailingText},
        LineCase{"NulInAnExponent",
                 std::string("2.000E+00 1.099E-0\0 4.107E-02 1.003E-04 1.364E-03 0.000E+00", 59),
                 {2, 0, 0.04107, 0.0001003, 0.001364, 0}, ReadError::TrailingText},
        LineCase{"LineShiftedByALeadingBlank",
                 " 1.000E+00 4.381E-04 5.916E-02 3.514E-04 0.000E+00 0.000E+00",
                 {1, 4.381, 5.916, 3.514, 0, 0}, ReadError::TrailingText},
        LineCase{"FieldWithoutNumberReadsZero",
                 "1.000E+00 abcdefghi 3.000E-01 4.000E-04 5.000E-05 6.000E-06",
                 {1, 0, 0.3, 0.0004, 5e-05, 6e-06}, ReadError::NoNumber},
        // A number whose point was dropped: read it would be worth a power of ten more.
        LineCase{"CoherentWithoutItsPoint",
                 "1.000E+00  4381E-04 5.916E-02 3.514E-04 0.000E+00 0.000E+00",
                 {1, 0, 0.05916, 0.0003514, 0, 0}, ReadError::NoPoint},
        LineCase{"EnergyWithoutItsPoint",
                 "  1000E-3 4.381E-04 5.916E-02 3.514E-04 0.000E+00 0.000E+00",
                 {0, 0.0004381, 0.05916, 0.0003514, 0, 0}, ReadError::NoPoint},
        LineCase{"PairFieldWithoutItsPoint",
                 "2.000E+01 1.000E-01 2.000E-01 3.000E-01         0 5.000E-02",
                 {20, 0.1, 0.2, 0.3, 0, 0.05}, ReadError::NoPoint},
        LineCase{"EmptyLine", "", {0, 0, 0, 0, 0, 0}, ReadError::FieldMissing}),
    [](const auto& info) { return std::string(info.param.label); });

// --- Full read -------------------------------------------------------------------------

TEST(CrossSectionFile, FullReadFillsMaterialTotalsExtremesAndFractions) {
  // The edge pair repeats the energy 0.002, which the reader must accept as long as the energies
  // do not descend.
  TestFolder folder;
  const std::vector<XsecPoint> points = {
      {0.001, 1.0, 0.5, 1000.0, 0, 0},
      {0.002, 0.8, 0.6, 200.0, 0, 0},
      {0.002, 0.8, 0.6, 900.0, 0, 0},  // absorption edge: the value above comes second
      {10.0, 0.001, 0.5, 0.002, 0.1, 0.01},
  };
  // The density is passed as text with a leading blank, so the reader must skip blanks before the
  // number; the last argument adds the atomic-weight line after the points.
  folder.write("ele/26_Fe.ele", xsecFile("Iron  Fe", " 7.874", points, {"55.845"}));
  const FullReadResult r = readCrossSectionFile("ele/26_Fe.ele");
  // ASSERT stops the test here, so the checks below never index a material from a refused file.
  ASSERT_EQ(r.error, ReadError::None);
  const DisplayedMaterial& m = r.material;
  EXPECT_EQ(m.MaterialName, "Iron  Fe");
  EXPECT_DOUBLE_EQ(r.densityGcm3, 7.874);
  // The density appears twice, once in the result and once in the material, and both must carry
  // the value read.
  EXPECT_DOUBLE_EQ(m.DensityGcm3, 7.874);  // the material carries it to the windows
  EXPECT_EQ(m.PointCount, 4);
  // The arrays are indexed from 1, so point 1 is at [1]. DataLines keeps each point line as the
  // text in the file, with four significant digits as the fixture writes them.
  EXPECT_EQ(m.DataLines[1], "1.000E-03 1.000E+00 5.000E-01 1.000E+03 0.000E+00 0.000E+00");
  EXPECT_EQ(m.DataLines[4], "1.000E+01 1.000E-03 5.000E-01 2.000E-03 1.000E-01 1.000E-02");
  // Both lines of the edge are kept, in file order.
  EXPECT_DOUBLE_EQ(m.Energy[2], 0.002);
  EXPECT_DOUBLE_EQ(m.Energy[3], 0.002);
  EXPECT_DOUBLE_EQ(m.PhotoElectric[2], 200.0);
  EXPECT_DOUBLE_EQ(m.PhotoElectric[3], 900.0);
  // Total = coherent + incoherent + photo-electric + both pair fields: 1.0 + 0.5 + 1000 + 0 + 0 =
  // 1001.5.
  EXPECT_DOUBLE_EQ(m.TotalAttenuation[1], 1001.5);
  // The expected value is written in the same left-to-right order, so it rounds the same way as
  // the reader's sum.
  EXPECT_DOUBLE_EQ(m.TotalAttenuation[4], (((0.001 + 0.5) + 0.002) + 0.1) + 0.01);
  EXPECT_DOUBLE_EQ(m.MaxTotal, 1001.5);
  // Point 4's total, 0.001 + 0.5 + 0.002 + 0.1 + 0.01 = 0.613, is the least of the four, so it
  // must become MinTotal.
  EXPECT_DOUBLE_EQ(m.MinTotal, m.TotalAttenuation[4]);
  // Each fraction is a partial cross section divided by its point's total: 1000 / 1001.5 for point
  // 1's photo-electric share.
  EXPECT_DOUBLE_EQ(m.PhotoElectricFraction[1], 1000.0 / 1001.5);
  EXPECT_DOUBLE_EQ(m.PairNuclearFraction[4], 0.1 / m.TotalAttenuation[4]);
  EXPECT_DOUBLE_EQ(m.PairElectronFraction[1], 0.0);
  // The atomic-weight line is not read: nothing lands at index 5.
  EXPECT_DOUBLE_EQ(m.Energy[5], 0.0);
  EXPECT_TRUE(m.DataLines[5].empty());
}

TEST(CrossSectionFile, TotalIsSummedInTheFixedOrder) {
  TestFolder folder;
  // 1 + 1.11e-16 rounds back to 1 each time; summed in another order the two small
  // parts would first make 2.22e-16 and lift the total to the next double above 1.
  folder.write("mix/order.mix3", xsecFile("Order", "1.", {{0.001, 1.0, 1.11e-16, 1.11e-16, 0, 0},
                                                          {0.002, 1.11e-16, 1.11e-16, 1.0, 0, 0}}));
  const FullReadResult r = readCrossSectionFile("mix/order.mix3");
  ASSERT_EQ(r.error, ReadError::None);
  // EXPECT_EQ rather than EXPECT_DOUBLE_EQ, because the two orders differ by a single unit in the
  // last place.
  EXPECT_EQ(r.material.TotalAttenuation[1], 1.0);
  // The second row starts with 1.11e-16 + 1.11e-16 = 2.22e-16, and adding 1.0 to that gives the
  // next double above 1.
  EXPECT_GT(r.material.TotalAttenuation[2], 1.0);
}

TEST(CrossSectionFile, TotalsAllAbove10000LeaveMinTotalAt10000) {
  TestFolder folder;
  folder.write("mix/dense.mix3",
               xsecFile("Dense", "1.", {{0.001, 1, 1, 20000, 0, 0}, {0.002, 1, 1, 15000, 0, 0}}));
  const FullReadResult r = readCrossSectionFile("mix/dense.mix3");
  ASSERT_EQ(r.error, ReadError::None);
  // The totals are 20002 and 15002, and MinTotal is expected to stay at 10000. The minimum starts
  // from 10000 and can only fall, so 10000 also works as a ceiling on it.
  EXPECT_EQ(r.material.MinTotal, 10000.0);
  EXPECT_EQ(r.material.MaxTotal, 20002.0);
}

TEST(CrossSectionFile, HundredFiftyPointsAreRead) {
  TestFolder folder;
  std::vector<XsecPoint> points;
  // kMaxPoints points with energies 0.001 to 0.150, rising by 0.001 so that no energy descends or
  // repeats.
  for (int i = 0; i < kMaxPoints; ++i) points.push_back({0.001 * (i + 1), 1, 1, 1, 0, 0});
  folder.write("mix/full.mix3", xsecFile("Full", "1.", points));
  const FullReadResult r = readCrossSectionFile("mix/full.mix3");
  ASSERT_EQ(r.error, ReadError::None);
  EXPECT_EQ(r.material.PointCount, 150);
  // The last of 150 points lands at index 150, which confirms that the 1-based arrays have room
  // for a full file.
  EXPECT_DOUBLE_EQ(r.material.Energy[150], 0.15);
}

TEST(CrossSectionFile, HeaderReadGivesNameDensityAndCount) {
  TestFolder folder;
  // The name keeps its leading and trailing blanks as written, and the density " .001205" has a
  // leading blank and no digit before the point.
  folder.write("mix/air.mix2", xsecFile("  Air, dry  ", " .001205", {{0.001, 1, 1, 1, 0, 0}}));
  // This file ends its lines with "\n" alone and writes its count as "  1", so the header read
  // must accept both forms.
  folder.write("mix/water.mix1", "Water\n1.\n  1\n" + quilbo::test::xsecPointLine({0.001, 1, 1, 1, 0, 0}) + "\n");
  const HeaderReadResult air = readCrossSectionHeader("mix/air.mix2");
  ASSERT_EQ(air.error, ReadError::None);
  EXPECT_EQ(air.name, "  Air, dry  ");
  EXPECT_DOUBLE_EQ(air.densityGcm3, 0.001205);
  EXPECT_EQ(air.pointCount, 1);
  const HeaderReadResult water = readCrossSectionHeader("mix/water.mix1");
  ASSERT_EQ(water.error, ReadError::None);
  EXPECT_DOUBLE_EQ(water.densityGcm3, 1.0);
}

// --- Refused files ---------------------------------------------------------------------

struct BadFileCase {
  const char* label;
  // A missing file and an empty file differ only in this flag, since both have empty contents.
  std::string contents;  // "" with `missing` for no file at all
  bool missing;
  ReadError error;
  // 0 when the fault lies in the header and not at a point.
  int badPoint;
};

class RefusedFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(RefusedFile, FullReadReportsTheFault) {
  const BadFileCase& c = GetParam();
  TestFolder folder;
  // The folder is made even for the missing case, so CannotOpen comes from the absent file and not
  // from an absent folder.
  folder.makeFolder("mix");
  if (!c.missing) folder.write("mix/bad.mix3", c.contents);
  const FullReadResult r = readCrossSectionFile("mix/bad.mix3");
  EXPECT_EQ(r.error, c.error);
  EXPECT_EQ(r.badPoint, c.badPoint);
  // Every refused kind must map to some message; the exact texts are pinned in RefusalMessage.
  EXPECT_FALSE(readErrorText(r.error, "mix/bad.mix3", r.badPoint).empty());
}

// Two sound lines with rising energies, so that each case below carries only the fault it names.
const std::string kLine = quilbo::test::xsecPointLine({0.001, 1, 1, 1, 0, 0});
const std::string kLine2 = quilbo::test::xsecPointLine({0.002, 1, 1, 1, 0, 0});

// The count must be a whole number from 1 to 150: 0, -3, 151, 2.5 and "many" are all refused.
// ShortFile names point 3, the first point the count promises but the file lacks. The point faults
// name the 1-based point where they occur, and any header fault leaves the point at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    ::testing::Values(
        BadFileCase{"Missing", "", true, ReadError::CannotOpen, 0},
        BadFileCase{"Empty", "", false, ReadError::MissingHeader, 0},
        BadFileCase{"NoCountLine", "Name\r\n1.0\r\n", false, ReadError::MissingHeader, 0},
        BadFileCase{"CountZero", "Name\r\n1.0\r\n0\r\n" + kLine + "\r\n", false,
                    ReadError::BadPointCount, 0},
        BadFileCase{"CountNegative", "Name\r\n1.0\r\n-3\r\n", false, ReadError::BadPointCount, 0},
        BadFileCase{"Count151", "Name\r\n1.0\r\n151\r\n" + kLine + "\r\n", false,
                    ReadError::BadPointCount, 0},
        BadFileCase{"CountNotWhole", "Name\r\n1.0\r\n2.5\r\n" + kLine + "\r\n" + kLine2 + "\r\n",
                    false, ReadError::BadPointCount, 0},
        BadFileCase{"CountNotANumber", "Name\r\n1.0\r\nmany\r\n", false, ReadError::BadPointCount, 0},
        BadFileCase{"ShortFile", "Name\r\n1.0\r\n3\r\n" + kLine + "\r\n" + kLine2 + "\r\n", false,
                    ReadError::ShortFile, 3},
        BadFileCase{"AllZeroPoint",
                    "Name\r\n1.0\r\n2\r\n" + kLine + "\r\n" +
                        quilbo::test::xsecPointLine({0.002, 0, 0, 0, 0, 0}) + "\r\n",
                    false, ReadError::ZeroValue, 2},
        BadFileCase{"BlankPointLine", "Name\r\n1.0\r\n2\r\n" + kLine + "\r\n\r\n", false,
                    ReadError::FieldMissing, 2},
        BadFileCase{"ZeroEnergy",
                    "Name\r\n1.0\r\n1\r\n" + quilbo::test::xsecPointLine({0, 1, 1, 1, 0, 0}) + "\r\n",
                    false, ReadError::BadEnergy, 1}),
    [](const auto& info) { return std::string(info.param.label); });

// --- Damaged files ---------------------------------------------------------------------

// Four sound points with an absorption edge at 2 keV, on lines 4 to 7; each case puts
// one kind of damage into the text.
const std::vector<std::string> kSoundLines = {
    "1.000E-03 1.000E+00 1.000E+00 1.000E+03 0.000E+00 0.000E+00",
    "2.000E-03 1.000E+00 1.000E+00 2.000E+02 0.000E+00 0.000E+00",
    "2.000E-03 1.000E+00 1.000E+00 8.000E+02 0.000E+00 0.000E+00",
    "1.000E-02 1.000E+00 1.000E+00 2.000E+01 0.000E+00 0.000E+00",
};

// Lays out a file with CRLF line ends: the name, the density, a count taken from the number of
// lines given, the point lines, and then an atomic-weight line. Because the count follows the
// lines, the repeated or swapped lists below still agree with their count.
std::string fileOf(const std::vector<std::string>& pointLines, const std::string& density = "7.87") {
  std::string text = "Iron\r\n" + density + "\r\n" + std::to_string(pointLines.size()) + "\r\n";
  for (const std::string& line : pointLines) text += line + "\r\n";
  return text + "55.845\r\n";
}

// The sound lines with line `point` (1-based) replaced.
std::vector<std::string> withPoint(int point, const std::string& line) {
  // A copy of the sound lines, so the shared table stays whole for later cases.
  std::vector<std::string> lines = kSoundLines;
  // Point is 1-based, so point 2 replaces kSoundLines[1].
  lines[static_cast<std::size_t>(point - 1)] = line;
  return lines;
}

struct DamageCase {
  const char* label;
  std::string contents;
  ReadError error;
  int badPoint;
  // The 1-based line in the file. For a point it is badPoint + 3, and for the density it is 2.
  int badLine;
};

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsRefusedNamingFileAndLine) {
  const DamageCase& c = GetParam();
  TestFolder folder;
  folder.write("ele/26_Fe.ele", c.contents);
  const FullReadResult r = readCrossSectionFile("ele/26_Fe.ele");
  EXPECT_EQ(r.error, c.error);
  EXPECT_EQ(r.badPoint, c.badPoint);
  EXPECT_EQ(r.badLine, c.badLine);
  // Messages are checked only for the quoted path and the line here; their full wording is pinned
  // in RefusalMessage.
  const std::string text = readErrorText(r.error, "ele/26_Fe.ele", r.badPoint, r.badLine);
  EXPECT_NE(text.find("\"ele/26_Fe.ele\""), std::string::npos) << text;
  const std::string line = std::to_string(c.badLine);
  // A fault at a point is told as "(line N)" after the point, and a fault in the header as "on
  // line N", so either form satisfies the check.
  EXPECT_TRUE(text.find("(line " + line + ")") != std::string::npos ||
              text.find("on line " + line) != std::string::npos)
      << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"PartialWithoutNumber",
                   fileOf(withPoint(2, "2.000E-03 xx.xxE-01 1.000E+00 2.000E+02 0.000E+00 0.000E+00")),
                   ReadError::NoNumber, 2, 5},
        DamageCase{"EnergyWithoutNumber",
                   fileOf(withPoint(4, "x.xxxE-02 1.000E+00 1.000E+00 2.000E+01 0.000E+00 0.000E+00")),
                   ReadError::NoNumber, 4, 7},
        DamageCase{"NotANumberSpelledOut",
                   fileOf(withPoint(1, "1.000E-03 1.000E+00       NaN 1.000E+03 0.000E+00 0.000E+00")),
                   ReadError::NoNumber, 1, 4},
        DamageCase{"PairFieldWithoutNumber",
                   fileOf(withPoint(3, "2.000E-03 1.000E+00 1.000E+00 8.000E+02 0.000E+00 ---------")),
                   ReadError::NoNumber, 3, 6},
        DamageCase{"PartialOverflows",
                   fileOf(withPoint(3, "2.000E-03 1.000E+00 1.000E+00 9.99E+999 0.000E+00 0.000E+00")),
                   ReadError::TooLarge, 3, 6},
        DamageCase{"EnergyOverflows",
                   fileOf(withPoint(4, "9.99E+999 1.000E+00 1.000E+00 2.000E+01 0.000E+00 0.000E+00")),
                   ReadError::TooLarge, 4, 7},
        DamageCase{"TotalOverflows",
                   fileOf(withPoint(1, "1.000E-03 1.70E+308 1.70E+308 1.000E+03 0.000E+00 0.000E+00")),
                   ReadError::TooLarge, 1, 4},
        DamageCase{"NegativePartialWithPositiveTotal",
                   fileOf(withPoint(2, "2.000E-03 -5.00E-01 1.000E+00 2.000E+02 0.000E+00 0.000E+00")),
                   ReadError::NegativeValue, 2, 5},
        DamageCase{"NegativePairProduction",
                   fileOf(withPoint(4, "1.000E-02 1.000E+00 1.000E+00 2.000E+01 -1.00E-03 0.000E+00")),
                   ReadError::NegativeValue, 4, 7},
        // Only the pair-production fields may be 0; the total stays positive in each row.
        DamageCase{"CoherentZero",
                   fileOf(withPoint(2, "2.000E-03 0.000E+00 1.000E+00 2.000E+02 0.000E+00 0.000E+00")),
                   ReadError::ZeroValue, 2, 5},
        DamageCase{"IncoherentZero",
                   fileOf(withPoint(1, "1.000E-03 1.000E+00 0.000E+00 1.000E+03 0.000E+00 0.000E+00")),
                   ReadError::ZeroValue, 1, 4},
        DamageCase{"PhotoElectricZeroWithPairProduction",
                   fileOf(withPoint(4, "1.000E-02 1.000E+00 1.000E+00 0.000E+00 1.000E-03 1.000E-04")),
                   ReadError::ZeroValue, 4, 7},
        // Too small for a double: it reads as 0 and is refused as 0.
        DamageCase{"CoherentUnderflowsToZero",
                   fileOf(withPoint(3, "2.000E-03  1.0E-400 1.000E+00 8.000E+02 0.000E+00 0.000E+00")),
                   ReadError::ZeroValue, 3, 6},
        DamageCase{"TwoRecordsSwapped",
                   fileOf({kSoundLines[0], kSoundLines[3], kSoundLines[1], kSoundLines[2]}),
                   ReadError::EnergyDescends, 3, 6},
        DamageCase{"ThreeEqualEnergies",
                   fileOf({kSoundLines[0], kSoundLines[1], kSoundLines[2], kSoundLines[2], kSoundLines[3]}),
                   ReadError::ThirdEqualEnergy, 4, 7},
        DamageCase{"DensityWithoutNumber", fileOf(kSoundLines, "abc"), ReadError::NoNumber, 0, 2},
        DamageCase{"DensityOverflows", fileOf(kSoundLines, "9.99E+999"), ReadError::TooLarge, 0, 2}),
    [](const auto& info) { return std::string(info.param.label); });

struct MessageCase {
  ReadError error;
  int badPoint, badLine;
  const char* text;
};

class RefusalMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(RefusalMessage, NamesTheFileAndWhereTheFaultLies) {
  const MessageCase& c = GetParam();
  // The texts must match byte for byte, so any change of wording fails here.
  EXPECT_EQ(readErrorText(c.error, "ele/26_Fe.ele", c.badPoint, c.badLine), c.text);
}

// The position is written as "at point P (line L)" when a point is known, and as "on line L" when
// badPoint is 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusalMessage,
    ::testing::Values(
        MessageCase{ReadError::NoNumber, 2, 5,
                    "The file \"ele/26_Fe.ele\" has a field without a number at point 2 (line 5)."},
        MessageCase{ReadError::TooLarge, 0, 2,
                    "The file \"ele/26_Fe.ele\" has a number too large to use on line 2."},
        MessageCase{ReadError::NegativeValue, 2, 5,
                    "The file \"ele/26_Fe.ele\" has a negative cross section at point 2 (line 5)."},
        MessageCase{ReadError::ZeroValue, 27, 30,
                    "The file \"ele/26_Fe.ele\" has a coherent, incoherent or photo-electric cross section "
                    "of 0 at point 27 (line 30)."},
        MessageCase{ReadError::EnergyDescends, 19, 22,
                    "The file \"ele/26_Fe.ele\" has an energy below the one before it at point 19 "
                    "(line 22)."},
        MessageCase{ReadError::ThirdEqualEnergy, 4, 7,
                    "The file \"ele/26_Fe.ele\" has a third point at the same energy at point 4 (line 7)."},
        MessageCase{ReadError::NoAtomicWeight, 0, 86,
                    "The file \"ele/26_Fe.ele\" has no positive atomic weight on line 86."}));

TEST(CrossSectionFile, EdgePairsAndBlankPairFieldsAreSound) {
  TestFolder folder;
  std::vector<std::string> lines = kSoundLines;
  // This line repeats the last energy, 0.01, and leaves out both pair fields. It makes an edge
  // pair that reads sound, with pair fields of 0.
  lines.push_back("1.000E-02 1.000E+00 1.000E+00 8.000E+01");  // an edge pair at the end
  folder.write("ele/26_Fe.ele", fileOf(lines));
  const FullReadResult r = readCrossSectionFile("ele/26_Fe.ele");
  ASSERT_EQ(r.error, ReadError::None) << readErrorText(r.error, "ele/26_Fe.ele", r.badPoint, r.badLine);
  EXPECT_EQ(r.material.PointCount, 5);
  // The left-out pair field reads as 0 and not as anything else.
  EXPECT_DOUBLE_EQ(r.material.PairElectron[5], 0);
}

TEST(CrossSectionFile, HeaderReadRefusesADamagedDensity) {
  TestFolder folder;
  // 1.0E+999 overflows a double, so the header read reports TooLarge on the density line rather
  // than passing an infinity on.
  folder.write("mix/a.mix3", fileOf(kSoundLines, "1.0E+999"));
  const HeaderReadResult header = readCrossSectionHeader("mix/a.mix3");
  EXPECT_EQ(header.error, ReadError::TooLarge);
  EXPECT_EQ(header.badLine, 2);
}

// The supplied iron file with two records swapped: the energies descend, and a look-up
// would take the wrong bracket.
TEST(CrossSectionFile, SuppliedIronWithTwoRecordsSwappedIsRefused) {
  // The fixture's text of the supplied iron file with two records exchanged.
  const std::string text = quilbo::test::suppliedIronWithTwoRecordsSwapped();
  // Guards against an empty fixture text, which would otherwise give a misleading refusal.
  ASSERT_FALSE(text.empty());
  TestFolder folder;
  folder.write("ele/26_Fe.ele", text);
  const FullReadResult r = readCrossSectionFile("ele/26_Fe.ele");
  EXPECT_EQ(r.error, ReadError::EnergyDescends);
  EXPECT_EQ(r.badLine, 22);  // the 80 keV record, now below the 100 keV one
}

// The supplied element files hold no damage: every one reads whole.
TEST(CrossSectionFile, EverySuppliedElementFileReads) {
  // Counts the files actually read, so that the final check catches a folder that went missing or
  // moved.
  int files = 0;
  // QUILBO_SOURCE_DIR points the test at the supplied data in the source tree rather than at a
  // test folder.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(QUILBO_SOURCE_DIR) / "data" / "ele")) {
    // Only .ele files are element files; any other file in the folder is skipped and not counted.
    if (entry.path().extension() != ".ele") continue;
    ++files;
    const std::string path = entry.path().string();
    const FullReadResult r = readCrossSectionFile(path);
    // On failure, the readable message names the file and line at fault.
    EXPECT_EQ(r.error, ReadError::None) << readErrorText(r.error, path, r.badPoint, r.badLine);
  }
  // An exact count, so the loop cannot pass by finding too few files.
  EXPECT_EQ(files, 92);
}

TEST(CrossSectionFile, HeaderReadRefusesMissingFileAndBadCount) {
  TestFolder folder;
  EXPECT_EQ(readCrossSectionHeader("ele/none.ele").error, ReadError::CannotOpen);
  // A count of 200 is above the 150 allowed, so it is refused before any point line is needed.
  folder.write("mix/a.mix3", "Name\r\n1.0\r\n200\r\n");
  EXPECT_EQ(readCrossSectionHeader("mix/a.mix3").error, ReadError::BadPointCount);
  // Only the name line is present, so the header is incomplete and not a bad count.
  folder.write("mix/b.mix3", "Name\r\n");
  EXPECT_EQ(readCrossSectionHeader("mix/b.mix3").error, ReadError::MissingHeader);
}

// --- The supplied iron file with one kind of damage each ------------------------------

using quilbo::test::suppliedFileText;
using quilbo::test::withReplaced;

// Loaded once for every test below, which assert that the text is not empty before damaging it.
const std::string kIron = suppliedFileText("ele/26_Fe.ele");

// The supplied file cut right after `after` (the rest of the file lost).
std::string ironCutAfter(const std::string& after) {
  // Returns an empty string when `after` is absent, which DamagedSuppliedFile then reports as text
  // no longer found.
  const std::size_t at = kIron.find(after);
  return at == std::string::npos ? std::string() : kIron.substr(0, at + after.size());
}

struct SuppliedDamageCase {
  const char* label;
  std::string contents;
  const char* message;
};

class DamagedSuppliedFile : public ::testing::TestWithParam<SuppliedDamageCase> {};

TEST_P(DamagedSuppliedFile, IsRefusedWithTheMessageNamingItsLine) {
  const SuppliedDamageCase& c = GetParam();
  ASSERT_FALSE(c.contents.empty()) << "the supplied file no longer holds the text to damage";
  TestFolder folder;
  folder.write("ele/26_Fe.ele", c.contents);
  const FullReadResult r = readCrossSectionFile("ele/26_Fe.ele");
  // This overload takes the whole result, so it gets the point and line from the result itself.
  EXPECT_EQ(readErrorText(r, "ele/26_Fe.ele"), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSuppliedFile,
    ::testing::Values(
        // Each field shifted one column right: the old reading drew a total of 13.81.
        SuppliedDamageCase{"LeadingBlankOnThe1MeVLine",
                           withReplaced(kIron, "\r\n1.000E+00 4.381E-04", "\r\n 1.000E+00 4.381E-04"),
                           "The file \"ele/26_Fe.ele\" has a field with characters after its number at "
                           "point 27 (line 30)."},
        // The coherent curve of the 1 MeV point would dive off the chart.
        SuppliedDamageCase{"CoherentZeroOnThe1MeVLine",
                           withReplaced(kIron, "1.000E+00 4.381E-04", "1.000E+00 0.000E+00"),
                           "The file \"ele/26_Fe.ele\" has a coherent, incoherent or photo-electric cross "
                           "section of 0 at point 27 (line 30)."},
        SuppliedDamageCase{"CoherentUnderflowingOnThe1MeVLine",
                           withReplaced(kIron, "1.000E+00 4.381E-04", "1.000E+00  1.0E-400"),
                           "The file \"ele/26_Fe.ele\" has a coherent, incoherent or photo-electric cross "
                           "section of 0 at point 27 (line 30)."},
        SuppliedDamageCase{"CutInsideItsLastRecord", ironCutAfter("4.396E-14 5.006E-"),
                           "The file \"ele/26_Fe.ele\" has a field with characters after its number at "
                           "point 82 (line 85)."},
        SuppliedDamageCase{"NulInAnExponent", withReplaced(kIron, "1.099E-04", std::string("1.099E-0\0", 9)),
                           "The file \"ele/26_Fe.ele\" has a field with characters after its number at "
                           "point 31 (line 34)."},
        SuppliedDamageCase{"RecordCutByALoneCr",
                           withReplaced(kIron, "1.530E-02 3.396E+03 0.000E+00 0.000E+00\r\n", "1.530E-02\r"),
                           "The file \"ele/26_Fe.ele\" has a line with a field missing at point 2 (line 5)."},
        SuppliedDamageCase{"RecordWithoutItsPhotoElectricField",
                           withReplaced(kIron, "3.206E-02 5.543E+02 0.000E+00", "3.206E-02           0.000E+00"),
                           "The file \"ele/26_Fe.ele\" has a line with a field missing at point 4 (line 7)."},
        SuppliedDamageCase{"RecordEndingBeforeItsPhotoElectricField",
                           withReplaced(kIron, "3.206E-02 5.543E+02 0.000E+00 0.000E+00", "3.206E-02"),
                           "The file \"ele/26_Fe.ele\" has a line with a field missing at point 4 (line 7)."},
        // The atomic weight taken as an 83rd point: told as what it is, on its own line.
        SuppliedDamageCase{"CountOneAboveThePoints", withReplaced(kIron, "\r\n82\r\n", "\r\n83\r\n"),
                           "The file \"ele/26_Fe.ele\" has one number alone, not a point line, at point 83 "
                           "of the 83 its count gives (line 86)."},
        SuppliedDamageCase{"CountWellAboveThePoints", withReplaced(kIron, "\r\n82\r\n", "\r\n121\r\n"),
                           "The file \"ele/26_Fe.ele\" has one number alone, not a point line, at point 83 "
                           "of the 121 its count gives (line 86)."},
        // A second item on the density line once shifted every later line by one.
        SuppliedDamageCase{"DensityLineWithTwoItems", withReplaced(kIron, "\r\n7.874\r\n", "\r\n7.874 82\r\n"),
                           "The file \"ele/26_Fe.ele\" has a field with characters after its number on "
                           "line 2."},
        // A point dropped, the columns kept: read as a number, " 4381E-04" is 1000 times
        // the coherent cross section written.
        SuppliedDamageCase{"PointDroppedOnThe1MeVLine",
                           withReplaced(kIron, "\r\n1.000E+00 4.381E-04", "\r\n1.000E+00  4381E-04"),
                           "The file \"ele/26_Fe.ele\" has a number without a decimal point at point 27 "
                           "(line 30)."},
        SuppliedDamageCase{"CountLineWithTwoItems", withReplaced(kIron, "\r\n82\r\n", "\r\n82 1\r\n"),
                           "The file \"ele/26_Fe.ele\" does not give a point count from 1 to 150 (line 3)."},
        SuppliedDamageCase{"NegativeDensity", withReplaced(kIron, "\r\n7.874\r\n", "\r\n-7.874\r\n"),
                           "The file \"ele/26_Fe.ele\" has a density that is not a positive number on "
                           "line 2."},
        SuppliedDamageCase{"ZeroDensity", withReplaced(kIron, "\r\n7.874\r\n", "\r\n0.000\r\n"),
                           "The file \"ele/26_Fe.ele\" has a density that is not a positive number on "
                           "line 2."},
        SuppliedDamageCase{"DensityLineTooLong",
                           withReplaced(kIron, "\r\n7.874\r\n", "\r\n7.874" + std::string(100, ' ') + "\r\n"),
                           "The file \"ele/26_Fe.ele\" has a line longer than its format allows on line 2."}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CrossSectionFile, HeaderReadRefusesADensityThatIsNotPositive) {
  TestFolder folder;
  // An empty density line is refused as BadDensity, unlike "abc", which is refused as NoNumber.
  for (const char* density : {"-7.874", "0", ""}) {
    folder.write("mix/a.mix3", fileOf(kSoundLines, density));
    const HeaderReadResult header = readCrossSectionHeader("mix/a.mix3");
    EXPECT_EQ(header.error, ReadError::BadDensity) << density;
    EXPECT_EQ(header.badLine, 2) << density;
  }
}

TEST(CrossSectionFile, TrailingBlanksAndTextAfterTheLastFieldMoveNoField) {
  TestFolder folder;
  std::vector<std::string> lines = kSoundLines;
  // Trailing blanks after the last photo-electric field must still leave both pair fields reading
  // as 0.
  lines[1] += "   ";
  // Text after column 59 is ignored, even when it looks like a number.
  lines[2] += " 9.999E+99 kept out";
  folder.write("ele/26_Fe.ele", fileOf(lines));
  const FullReadResult r = readCrossSectionFile("ele/26_Fe.ele");
  ASSERT_EQ(r.error, ReadError::None) << readErrorText(r.error, "ele/26_Fe.ele", r.badPoint, r.badLine);
  EXPECT_DOUBLE_EQ(r.material.PhotoElectric[2], 200);
  EXPECT_DOUBLE_EQ(r.material.PairElectron[3], 0);
  // DataLines keeps only the 59 columns of fields, without the appended text.
  EXPECT_EQ(r.material.DataLines[3], kSoundLines[2]);
}

// A read that fails part-way through the file is a failure, not the end of the file.
TEST(CrossSectionFile, ReadErrorMidFileIsRefusedNotTakenAsTheEnd) {
  ASSERT_FALSE(kIron.empty());
  TestFolder folder;
  folder.write("ele/26_Fe.ele", kIron);
  // The error strikes 20 characters into line 41 (8 MeV).
  const std::size_t line41 = kIron.find("\r\n8.000E+00 ") + 2;
  // When find fails, npos + 2 wraps around, so the check compares against that wrapped value.
  ASSERT_NE(line41, std::string::npos + 2);
  // Reading fails from this byte offset onward.
  quilbo::test::ReadFault fault(line41 + 20);
  const FullReadResult r = readCrossSectionFile("ele/26_Fe.ele");
  EXPECT_EQ(r.error, ReadError::ReadFailed);
  EXPECT_EQ(readErrorText(r.error, "ele/26_Fe.ele", r.badPoint, r.badLine),
            "The file \"ele/26_Fe.ele\" could not be read on line 41.");
  const HeaderReadResult header = readCrossSectionHeader("ele/26_Fe.ele");
  // The header read stops after the count line, so it never reaches the fault.
  EXPECT_EQ(header.error, ReadError::None);  // the header lies before the fault
}

TEST(CrossSectionFile, ReadErrorPastTheLastPointLineLeavesTheFileSound) {
  TestFolder folder;
  folder.write("ele/26_Fe.ele", kIron);
  // Only the atomic-weight line lies beyond it, and the viewer does not read it.
  quilbo::test::ReadFault fault(kIron.find("\r\n55.847") + 2);
  EXPECT_EQ(readCrossSectionFile("ele/26_Fe.ele").error, ReadError::None);
}

TEST(CrossSectionFile, NameIsBoundedWithoutCuttingACharacter) {
  TestFolder folder;
  // 1023 bytes, then a two-byte character that would end at byte 1025.
  const std::string name = std::string(1023, 'a') + "\xC3\xA9" + std::string(5000, 'b');
  folder.write("mix/long.mix3", xsecFile(name, "1.5", {{0.001, 1, 1, 1, 0, 0}}));
  const HeaderReadResult header = readCrossSectionHeader("mix/long.mix3");
  ASSERT_EQ(header.error, ReadError::None);
  EXPECT_EQ(header.name, std::string(1023, 'a'));
  // The density is still read correctly, so the rest of the long name line is skipped rather than
  // read as the density.
  EXPECT_DOUBLE_EQ(header.densityGcm3, 1.5);
  const FullReadResult full = readCrossSectionFile("mix/long.mix3");
  ASSERT_EQ(full.error, ReadError::None);
  // The full read bounds the name the same way as the header read.
  EXPECT_EQ(full.material.MaterialName, std::string(1023, 'a'));
}

struct HugeLineCase {
  const char* name;
  std::string start;  // the file's text before 200 MB without a line end
  int badLine;
};

class HugeLine : public ::testing::TestWithParam<HugeLineCase> {};

TEST_P(HugeLine, IsRefusedWithoutBeingRead) {
  TestFolder folder;
  folder.write("mix/huge.mix3", GetParam().start);
  // Made without writing the bytes.
  std::filesystem::resize_file("mix/huge.mix3", 200u * 1024u * 1024u);
  const std::uint64_t before = quilbo::test::bytesReadSoFar();
  const HeaderReadResult header = readCrossSectionHeader("mix/huge.mix3");
  EXPECT_EQ(header.error, ReadError::LineTooLong);
  EXPECT_EQ(header.badLine, GetParam().badLine);
  const FullReadResult full = readCrossSectionFile("mix/huge.mix3");
  EXPECT_EQ(full.error, ReadError::LineTooLong);
  EXPECT_EQ(readErrorText(full.error, "mix/huge.mix3", full.badPoint, full.badLine),
            "The file \"mix/huge.mix3\" has a line longer than its format allows on line " +
                std::to_string(GetParam().badLine) + ".");
  // Both reads together take under 1 MiB, so each gives up on an overlong line without reading it
  // through.
  EXPECT_LT(quilbo::test::bytesReadSoFar() - before, 1024u * 1024u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HugeLine,
                         ::testing::Values(HugeLineCase{"NameLine", "Name", 1},
                                           HugeLineCase{"DensityLine", "Name\r\n7", 2},
                                           HugeLineCase{"CountLine", "Name\r\n7\r\n1", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Putting a read material on display ----------------------------------------------

TEST(DisplayedMaterialApply, TakesTheReadMaterialAndKeepsEntriesAboveN) {
  // The shown material starts with 3 points, and the loaded one has 2, so index 3 shows what
  // happens to entries past the new count.
  DisplayedMaterial shown;
  shown.PointCount = 3;
  for (int i = 1; i <= 3; ++i) {
    shown.Energy[i] = 100.0 * i;
    shown.CoherentFraction[i] = 0.25;
  }
  DisplayedMaterial loaded;
  loaded.MaterialName = "New";
  loaded.PointCount = 2;
  loaded.DensityGcm3 = 2.5;
  loaded.Energy[1] = 0.001;
  loaded.Energy[2] = 0.002;
  loaded.CoherentFraction[1] = 0.5;
  loaded.MinTotal = 1;
  loaded.MaxTotal = 2;

  // The test expects the name, density, count, the totals' extremes and entries 1 to
  // loaded.PointCount to be copied, and entries past that count to keep their old values.
  applyLoadedMaterial(loaded, shown);
  EXPECT_EQ(shown.PointCount, 2);
  EXPECT_EQ(shown.MaterialName, "New");
  EXPECT_DOUBLE_EQ(shown.DensityGcm3, 2.5);
  EXPECT_DOUBLE_EQ(shown.Energy[1], 0.001);
  EXPECT_DOUBLE_EQ(shown.CoherentFraction[1], 0.5);
  EXPECT_DOUBLE_EQ(shown.Energy[3], 300.0);
  EXPECT_DOUBLE_EQ(shown.CoherentFraction[3], 0.25);
  EXPECT_DOUBLE_EQ(shown.MinTotal, 1);
  EXPECT_DOUBLE_EQ(shown.MaxTotal, 2);
}

// --- A file's text read as the file ---------------------------------------------------

// What the density masks of the builders write, and whether the viewer's reader takes it
// as a density: the builders read their file back through it before they write.
struct DensityLineCase {
  const char* line;
  // Whether the reader accepts this line as a density.
  bool density;
};
void PrintTo(const DensityLineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class DensityLine : public ::testing::TestWithParam<DensityLineCase> {};

TEST_P(DensityLine, ReadsAsAPositiveNumberAloneOnItsLine) {
  const std::string text = std::string("Water\r\n") + GetParam().line +
                           "\r\n1\r\n1.000E-03 1.361E+00 1.263E-02 4.076E+03 0.000E+00 0.000E+00\r\n";
  const FullReadResult read = readCrossSectionText(text);
  EXPECT_EQ(read.error == ReadError::None, GetParam().density);
  if (!GetParam().density) {
    // A refused density must be refused on its own line, not on a later line it shifted.
    EXPECT_EQ(read.badLine, 2);
  }
}

// "01.060000" and "00.000001" are accepted because leading zeros are allowed. "00.000000" is
// refused because zero is not positive, as are "." with no digits, NaN, Infinity, a second item on
// the line, and the overflowing 9.9E+999.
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

// The text read in memory gives what the same bytes give as a file.
TEST(CrossSectionText, ReadsAsTheFileOfTheSameBytes) {
  TestFolder folder;
  const std::string text = xsecFile("Water", "1.", {{0.001, 1.361, 0.01263, 4076.0, 0, 0},
                                                    {0.002, 1.0, 0.05, 600.0, 0, 0}});
  folder.write("mix/Water.mix3", text);
  const FullReadResult fromFile = readCrossSectionFile("mix/Water.mix3");
  // The same bytes are read both from a file and from memory.
  const FullReadResult fromText = readCrossSectionText(text);
  ASSERT_EQ(fromFile.error, ReadError::None);
  ASSERT_EQ(fromText.error, ReadError::None);
  EXPECT_EQ(fromText.material.PointCount, 2);
  EXPECT_EQ(fromText.material.MaterialName, fromFile.material.MaterialName);
  // Totals are compared exactly, so both paths must sum in the same order.
  EXPECT_EQ(fromText.material.TotalAttenuation, fromFile.material.TotalAttenuation);
  // The same text cut short by 25 bytes is refused as TrailingText, so the in-memory reader
  // applies the same damage checks as the file reader.
  EXPECT_EQ(readCrossSectionText(text.substr(0, text.size() - 25)).error, ReadError::TrailingText);
}

}  // namespace
