/*
 * Tests the two files exchanged with the spline worker: the request written for it and the result
 * read back from it. On the request side it checks the three-line CRLF text, the round trip
 * through the worker's own reader, the replacement of an older file, and the refusal of unwritable
 * targets and non-finite numbers. On the result side it writes records in the worker's format into
 * a TestFolder and reads them into an IntervalTable. It checks each ResultReadStatus, the row and
 * line it names, and the damage and absent texts built from it. A table that meets a refused read
 * keeps its earlier value.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <memory>

#include "support/TestFolder.h"
#include "atten/ResampleRequestFile.h"
#include "atten/ResampleResultFile.h"
#include "spline/ResampleRequest.h"
#include "spline/ResampleResult.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kRequestFile;
using quilbo::workfolder::kResultFile;
using quilbo::text::SaveOutcome;

using namespace quilbo::atten;
using quilbo::test::TestFolder;

namespace {

// Each number is written with three digits before the point and one after, so 500 becomes 500.0,
// 20 becomes 020.0 and 0.5 becomes 000.5; every line ends in CRLF, the last one too.
TEST(ResampleRequestFile, ThreeLinesWithMaskedNumbers) {
  EXPECT_EQ(resampleRequestText("mu_ele/08_O.mut", 500, 0.5),
            "mu_ele/08_O.mut\r\n500.0\r\n000.5\r\n");
  EXPECT_EQ(resampleRequestText("mu_mix/Water.muc3", 20, 0.1),
            "mu_mix/Water.muc3\r\n020.0\r\n000.1\r\n");
}

// The viewer-side writer and the spline-side reader must agree on the layout; the values come back
// as float, hence EXPECT_FLOAT_EQ against 123.4f.
TEST(ResampleRequestFile, WorkerReadsWhatTheWindowWrites) {
  TestFolder folder;
  ASSERT_EQ(writeResampleRequest(kRequestFile, "mu_ele/26_Fe.mut", 123.4, 0.3), SaveOutcome::Saved);
  quilbo::spline::ResampleRequest request;
  std::string error;
  ASSERT_TRUE(quilbo::spline::readResampleRequest(kRequestFile, request, &error)) << error;
  EXPECT_EQ(request.dataPath, "mu_ele/26_Fe.mut");
  EXPECT_FLOAT_EQ(request.upperEnergyKeV, 123.4f);
  EXPECT_FLOAT_EQ(request.stepKeV, 0.3f);
}

// The new text is shorter than the old, so any old bytes left past the new end would fail the
// exact comparison.
TEST(ResampleRequestFile, ReplacesAnOlderRequest) {
  TestFolder folder;
  folder.write(kRequestFile, "old request that is much longer than the new one\r\n");
  ASSERT_EQ(writeResampleRequest(kRequestFile, "mu_ele/01_H.mut", 10, 1), SaveOutcome::Saved);
  EXPECT_EQ(folder.read(kRequestFile), "mu_ele/01_H.mut\r\n010.0\r\n001.0\r\n");
}

// A folder in place of the file makes the write fail; the outcome is Failed and the error text is
// filled.
TEST(ResampleRequestFile, UnwritableTargetReportsError) {
  TestFolder folder;
  folder.makeFolder(kRequestFile);  // a folder in the way
  std::string error;
  EXPECT_EQ(writeResampleRequest(kRequestFile, "mu_ele/01_H.mut", 10, 1, &error), SaveOutcome::Failed);
  EXPECT_FALSE(error.empty());
}

// Builds count records in the worker's format, one per CRLF-ended line; record i has energy
// firstEnergy + (i - 1) * step, and its first coefficient 4075 / i falls with each record, so the
// rows can be told apart.
std::string records(int count, float step, float firstEnergy = 1.0f) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    const float e = firstEnergy + static_cast<float>(i - 1) * step;
    text += quilbo::spline::ResampleResult::formatRecord(
                e, {4075.0f / static_cast<float>(i), 407.0f, 4.069e-2f}) +
            "\r\n";
  }
  return text;
}

// table->at takes the coefficient column and then the row, both counted from 1; at(3, 1) is the
// third coefficient of the first record and at(2, 999) the second of the last.
TEST(ResampleResultFile, ReadsWorkerRecordsIntoTable) {
  TestFolder folder;
  folder.write(kResultFile, records(999, 0.5f));
  auto table = std::make_unique<IntervalTable>();
  const ResultRead r = readResampleResult(kResultFile, 999, 0.5, *table);
  ASSERT_EQ(r.status, ResultReadStatus::Ok);
  EXPECT_DOUBLE_EQ(table->at(1, 1), 4075.0);
  EXPECT_DOUBLE_EQ(table->at(2, 1), 407.0);
  EXPECT_DOUBLE_EQ(table->at(3, 1), 0.04069);
  EXPECT_DOUBLE_EQ(table->at(1, 2), 2038.0);  // 2037.5 written with four digits
  EXPECT_DOUBLE_EQ(table->at(2, 999), 407.0);
}

// Four records at a 0.1 keV step run past the rows that 3.9999 asks for; records beyond the last
// row are accepted and the read is Ok.
TEST(ResampleResultFile, MoreRecordsThanRowsAreFine) {
  TestFolder folder;
  folder.write(kResultFile, records(4, 0.1f));  // the worker's grid reaches 1.3 keV
  auto table = std::make_unique<IntervalTable>();
  EXPECT_EQ(readResampleResult(kResultFile, 3.9999, 0.1, *table).status,
            ResultReadStatus::Ok);
}

// One table is reused across the reads; the marker 42 in its first cell, checked at the end, shows
// that no refused read wrote into it.
TEST(ResampleResultFile, RefusesMissingShortOrOtherResults) {
  TestFolder folder;
  auto table = std::make_unique<IntervalTable>();
  table->at(1, 1) = 42;
  EXPECT_EQ(readResampleResult(kResultFile, 10, 0.5, *table).status,
            ResultReadStatus::Missing);

  folder.write(kResultFile, records(9, 0.5f));
  // Nine records for ten rows: the reported row is the first without a record, 10.
  ResultRead r = readResampleResult(kResultFile, 10, 0.5, *table);
  EXPECT_EQ(r.status, ResultReadStatus::TooFewRecords);
  EXPECT_EQ(r.row, 10);

  // A result left by an earlier request with another interval.
  folder.write(kResultFile, records(20, 0.3f));
  // The file's second record lies at 1.3 keV (1.0 + 0.3), while a 0.25 step expects 1.25, so the
  // mismatch shows at row 2 as OtherGrid.
  r = readResampleResult(kResultFile, 10, 0.25, *table);
  EXPECT_EQ(r.status, ResultReadStatus::OtherGrid);
  EXPECT_EQ(r.row, 2);

  // Every field parses as a number, but the second coefficient is zero; the record is refused as
  // BadValue.
  folder.write(kResultFile, " .10000E+01   .4075E+04  .0000E+00  .4069E+04\r\n");
  EXPECT_EQ(readResampleResult(kResultFile, 1, 0.5, *table).status,
            ResultReadStatus::BadValue);
  EXPECT_EQ(table->at(1, 1), 42);  // nothing read into the table
}

// Each case swaps the third of four sound records for a damaged line and names the status
// expected; the lambda in the instantiation turns name into the test's suffix.
struct ResultDamageCase {
  const char* name;
  std::string thirdRecord;  // replaces the third of four sound records
  ResultReadStatus status;
};

class ResultDamage : public ::testing::TestWithParam<ResultDamageCase> {};

// A damaged record is refused with a message naming the file and the line; the table
// keeps what it held.
TEST_P(ResultDamage, IsRefusedNamingFileAndLine) {
  TestFolder folder;
  std::string text = records(4, 0.5f);
  const std::size_t third = text.find(".20000E+01");
  ASSERT_NE(third, std::string::npos);
  const std::size_t start = text.rfind("\r\n", third) + 2;
  text.replace(start, text.find("\r\n", third) - start, GetParam().thirdRecord);
  folder.write(kResultFile, text);
  auto table = std::make_unique<IntervalTable>();
  table->at(1, 1) = 42;
  // The records have no header lines before them, so record n sits on line n and both row and line
  // are 3.
  const ResultRead r = readResampleResult(kResultFile, 4, 0.5, *table);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(r.row, 3);
  EXPECT_EQ(r.line, 3);
  const std::string message = resultDamageText(r, kResultFile);
  EXPECT_NE(message.find("F2B.dat"), std::string::npos) << message;
  EXPECT_NE(message.find("line 3"), std::string::npos) << message;
  EXPECT_EQ(table->at(1, 1), 42);
}

// The strings with NULs are built with an explicit length of 44, a full record's length, so the
// NULs are kept. The first three fields of a record take 33 characters: 220 blanks put the last
// number on columns 254 to 262, and a full record plus 213 blanks makes a line of 257.
INSTANTIATE_TEST_SUITE_P(
    Records, ResultDamage,
    ::testing::Values(
        ResultDamageCase{"CoefficientWithoutNumber", " .20000E+01  .xxxxE+04  .4070E+03  .4069E-01",
                         ResultReadStatus::NoNumber},
        ResultDamageCase{"EnergyWithoutNumber", " .xxxxxE+01  .1358E+04  .4070E+03  .4069E-01",
                         ResultReadStatus::NoNumber},
        ResultDamageCase{"CoefficientOverflows", " .20000E+01  .1358E+04  .4070E+03  .4069E+999",
                         ResultReadStatus::TooLarge},
        ResultDamageCase{"NegativeCoefficient", " .20000E+01 -.1358E+04  .4070E+03  .4069E-01",
                         ResultReadStatus::BadValue},
        // A dangling exponent is not 0.226: the field was cut or damaged.
        ResultDamageCase{"DanglingExponent", " .20000E+01  .1358E+04  .4070E+03  .2260E",
                         ResultReadStatus::TrailingText},
        ResultDamageCase{"CharactersAfterANumber", " .20000E+01  .1358E+04x .4070E+03  .4069E-01",
                         ResultReadStatus::TrailingText},
        ResultDamageCase{"NulInAnExponent", std::string(" .20000E+01  .1358E+04  .4070E+03  .4069E-0\0", 44),
                         ResultReadStatus::TrailingText},
        ResultDamageCase{"RecordCutShort", " .20000E+01  .1358E+04  .4070E+03",
                         ResultReadStatus::ShortRecord},
        ResultDamageCase{"RecordCutByALoneCr", " .20000E+01  .1358E+04\r .4070E+03  .4069E-01",
                         ResultReadStatus::ShortRecord},
        ResultDamageCase{"EmptyLine", "", ResultReadStatus::ShortRecord},
        // Only the file's start is told as a byte-order mark; inside it, it is one more item.
        ResultDamageCase{"ByteOrderMarkInsideTheFile", "\xEF\xBB\xBF .20000E+01  .1358E+04  .4070E+03  .4069E-01",
                         ResultReadStatus::ExtraText},
        ResultDamageCase{"FifthNumber", " .20000E+01  .1358E+04  .4070E+03  .4069E-01  .1E+01",
                         ResultReadStatus::ExtraText},
        // The last number standing across column 256, the last one read: ".40" of
        // ".4069E-01" would be read as 0.40.
        ResultDamageCase{"NumberAcrossColumn256",
                         " .20000E+01  .1358E+04  .4070E+03" + std::string(220, ' ') + ".4069E-01",
                         ResultReadStatus::LineTooLong},
        ResultDamageCase{"BlanksPastColumn256", " .20000E+01  .1358E+04  .4070E+03  .4069E-01" + std::string(213, ' '),
                         ResultReadStatus::LineTooLong},
        // A block of zero bytes, as a crash may leave in a file.
        ResultDamageCase{"ZeroBytes", std::string(44, '\0'), ResultReadStatus::NulByte},
        ResultDamageCase{"NulBytesInPlaceOfTheBlanks",
                         std::string(" .20000E+01  .1358E+04  .4070E+03\0\0.4069E-01", 44), ResultReadStatus::NulByte}),
    [](const ::testing::TestParamInfo<ResultDamageCase>& info) { return info.param.name; });

// An editor that saves the result as UTF-8 may put a byte-order mark before the first
// record: told as such, whether a blank follows it or the energy does.
TEST(ResampleResultFile, ByteOrderMarkIsToldAsWhatItIs) {
  // Runs once with the mark directly before the energy and once with a blank between; erase strips
  // the record's own leading blank for the first of these.
  for (const std::string& after : {std::string(), std::string(" ")}) {
    TestFolder folder;
    std::string text = records(4, 0.5f);
    text.erase(0, text.find_first_not_of(' '));
    folder.write(kResultFile, "\xEF\xBB\xBF" + after + text);
    auto table = std::make_unique<IntervalTable>();
    table->at(1, 1) = 42;
    const ResultRead r = readResampleResult(kResultFile, 4, 0.5, *table);
    EXPECT_EQ(r.status, ResultReadStatus::ByteOrderMark) << '"' << after << '"';
    // The message quotes the mark's bytes and the line, with a blank at each end like the other
    // messages.
    EXPECT_EQ(resultDamageText(r, kResultFile),
              " The file F2B.dat starts with a byte-order mark (EF BB BF), characters that are not a number, "
              "on line 1 ");
    EXPECT_EQ(table->at(1, 1), 42);
  }
}

// A result saved as UTF-16 (two bytes to a character) is not plain text: told as such,
// by its byte-order mark or, without one, by its NUL bytes.
TEST(ResampleResultFile, Utf16IsToldAsWhatItIs) {
  // Widens each byte to two, with a zero byte before it (big-endian) or after it (little-endian);
  // for the ASCII records this gives UTF-16.
  const auto utf16 = [](const std::string& text, bool bigEndian) {
    std::string out;
    for (char c : text) {
      out += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    }
    return out;
  };
  // Each case pairs a file text with the whole expected message; the label only names a failing
  // case in the output.
  const struct {
    const char* label;
    std::string text;
    const char* message;
  } cases[] = {
      {"LittleEndian", "\xFF\xFE" + utf16(records(4, 0.5f), false),
       " The file F2B.dat is UTF-16 text, not plain text: it starts with the UTF-16 byte-order mark (FF FE) on line 1 "},
      {"BigEndian", "\xFE\xFF" + utf16(records(4, 0.5f), true),
       " The file F2B.dat is UTF-16 text, not plain text: it starts with the UTF-16 byte-order mark (FE FF) on line 1 "},
      {"WithoutItsMark", utf16(records(4, 0.5f), false),
       " The file F2B.dat has a NUL byte, which plain text does not hold, on line 1 "},
  };
  for (const auto& c : cases) {
    TestFolder folder;
    folder.write(kResultFile, c.text);
    auto table = std::make_unique<IntervalTable>();
    table->at(1, 1) = 42;
    const ResultRead r = readResampleResult(kResultFile, 4, 0.5, *table);
    EXPECT_EQ(resultDamageText(r, kResultFile), c.message) << c.label;
    EXPECT_EQ(table->at(1, 1), 42) << c.label;
  }
}

// A record line is read to column 256: one of that length is read whole.
TEST(ResampleResultFile, RecordLinesOf256CharactersAreReadWhole) {
  // The first line ends at end; inserting 256 - end blanks before its CRLF makes it exactly 256
  // characters long, one fewer than in the BlanksPastColumn256 case.
  TestFolder folder;
  std::string text = records(4, 0.5f);
  const std::size_t end = text.find("\r\n");
  text.insert(end, 256 - end, ' ');
  folder.write(kResultFile, text);
  auto table = std::make_unique<IntervalTable>();
  const ResultRead r = readResampleResult(kResultFile, 4, 0.5, *table);
  EXPECT_EQ(r.status, ResultReadStatus::Ok) << resultDamageText(r, kResultFile);
  EXPECT_DOUBLE_EQ(table->at(3, 1), 0.04069);
}

// TooFewRecords is not damage: it has no damage text, and its text comes from resultAbsentText, as
// the Short case below shows.
TEST(ResampleResultFile, SoundAndMissingResultsHaveNoDamageText) {
  ResultRead r;
  r.status = ResultReadStatus::Ok;
  EXPECT_TRUE(resultDamageText(r, kResultFile).empty());
  r.status = ResultReadStatus::TooFewRecords;
  EXPECT_TRUE(resultDamageText(r, kResultFile).empty());
}

// Once the worker has ended with success, a result that is missing, not a file or short is
// told as such, naming the file; damage and sound results have no such text.
struct AbsentCase {
  const char* name;
  // A plain function pointer, so the capture-free lambdas in the cases convert to it; it prepares
  // the result path before the read.
  void (*prepare)(const TestFolder& folder);
  ResultReadStatus status;
  std::string message;
};

// gtest calls PrintTo to show a parameter, so only the name is printed and the function pointer
// and message are left out.
void PrintTo(const AbsentCase& c, std::ostream* os) { *os << c.name; }

class ResultAbsent : public ::testing::TestWithParam<AbsentCase> {};

TEST_P(ResultAbsent, IsToldWithWhatIsWrong) {
  TestFolder folder;
  GetParam().prepare(folder);
  auto table = std::make_unique<IntervalTable>();
  // The read asks for 39 rows, so the Short case with 30 records is told as 30 of 39.
  const ResultRead r = readResampleResult(kResultFile, 39, 0.5, *table);
  EXPECT_EQ(r.status, GetParam().status);
  // rfind(message, 0) == 0 checks only that the text starts with the expected message; the
  // NotReadable texts go on past the "(" with more text that is not checked.
  EXPECT_EQ(resultAbsentText(r, kResultFile).rfind(GetParam().message, 0), 0u)
      << resultAbsentText(r, kResultFile);
  EXPECT_TRUE(resultDamageText(r, kResultFile).empty());
}

// The folder, the FIFO and the link to /dev/zero all end as NotReadable, while an empty file
// counts as TooFewRecords with 0 records.
INSTANTIATE_TEST_SUITE_P(
    Files, ResultAbsent,
    ::testing::Values(
        AbsentCase{"Missing", [](const TestFolder&) {}, ResultReadStatus::Missing,
                   " The spline calculation ended, but the file F2B.dat is missing "},
        AbsentCase{"Short", [](const TestFolder& f) { f.write(kResultFile, records(30, 0.5f)); },
                   ResultReadStatus::TooFewRecords,
                   " The spline calculation ended, but the file F2B.dat ends after 30 of its 39 records "},
        AbsentCase{"Empty", [](const TestFolder& f) { f.write(kResultFile, ""); }, ResultReadStatus::TooFewRecords,
                   " The spline calculation ended, but the file F2B.dat ends after 0 of its 39 records "},
        AbsentCase{"Folder", [](const TestFolder& f) { f.makeFolder(kResultFile); },
                   ResultReadStatus::NotReadable, " The spline calculation ended, but the file F2B.dat cannot be read ("},
        AbsentCase{"Pipe", [](const TestFolder& f) { ASSERT_EQ(::mkfifo((f.path() + "/" + kResultFile).c_str(), 0644), 0); },
                   ResultReadStatus::NotReadable, " The spline calculation ended, but the file F2B.dat cannot be read ("},
        AbsentCase{"LinkToTheZeroDevice",
                   [](const TestFolder& f) { std::filesystem::create_symlink("/dev/zero", f.path() + "/" + kResultFile); },
                   ResultReadStatus::NotReadable, " The spline calculation ended, but the file F2B.dat cannot be read ("}),
    [](const ::testing::TestParamInfo<AbsentCase>& info) { return std::string(info.param.name); });

// A result holding all 39 records reads Ok and has no absent text either.
TEST(ResampleResultFile, SoundResultHasNoAbsentText) {
  TestFolder folder;
  folder.write(kResultFile, records(39, 0.5f));
  auto table = std::make_unique<IntervalTable>();
  const ResultRead r = readResampleResult(kResultFile, 39, 0.5, *table);
  ASSERT_EQ(r.status, ResultReadStatus::Ok);
  EXPECT_TRUE(resultAbsentText(r, kResultFile).empty());
}

// An infinite upper energy or a NaN step is refused with Failed and an error text, and the earlier
// request stays byte for byte.
TEST(ResampleRequestFile, NaNOrInfinityIsNeverWritten) {
  TestFolder folder;
  folder.write(kRequestFile, "earlier request\r\n");
  std::string error;
  EXPECT_EQ(writeResampleRequest(kRequestFile, "mu_ele/01_H.mut",
                                    std::numeric_limits<double>::infinity(), 0.5, &error), SaveOutcome::Failed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(writeResampleRequest(kRequestFile, "mu_ele/01_H.mut", 500,
                                    std::numeric_limits<double>::quiet_NaN(), &error), SaveOutcome::Failed);
  EXPECT_EQ(folder.read(kRequestFile), "earlier request\r\n");
}

}  // namespace
