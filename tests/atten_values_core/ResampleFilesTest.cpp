/*
 * Checks the two exchange files between the window and the resample worker. writeResampleRequest
 * and resampleRequestText produce a three-line CRLF request, and the test reads it back with
 * spline::readResampleRequest. readResampleResult parses the worker's records into an
 * IntervalTable and returns a ResultRead, whose status, row and line resultDamageText turns into a
 * message. Result text is built with ResampleResult::formatRecord, so the tests parse the same
 * record layout the worker writes. Several refusals are also checked to leave the table or the
 * earlier request untouched.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "TestFolder.h"
#include "atten/ResampleRequestFile.h"
#include "atten/ResampleResultFile.h"
#include "spline/ResampleRequest.h"
#include "spline/ResampleResult.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kRequestFile;

using namespace quilbo::atten;
using quilbo::test::TestFolder;

namespace {

TEST(ResampleRequestFile, ThreeLinesWithMaskedNumbers) {
  // Each number is written as three integer digits, a point and one decimal: 500 gives "500.0",
  // 0.5 gives "000.5" and 20 gives "020.0". Every line, the last one included, ends in CRLF.
  EXPECT_EQ(resampleRequestText("mu_ele/08_O.mut", 500, 0.5),
            "mu_ele/08_O.mut\r\n500.0\r\n000.5\r\n");
  EXPECT_EQ(resampleRequestText("mu_mix/Water.muc3", 20, 0.1),
            "mu_mix/Water.muc3\r\n020.0\r\n000.1\r\n");
}

TEST(ResampleRequestFile, WorkerReadsWhatTheWindowWrites) {
  TestFolder folder;
  ASSERT_TRUE(writeResampleRequest(kRequestFileName, "mu_ele/26_Fe.mut", 123.4, 0.3));
  quilbo::spline::ResampleRequest request;
  std::string error;
  // The worker-side reader gives floats back, hence EXPECT_FLOAT_EQ: 123.4 goes out as "123.4" and
  // returns as 123.4f.
  ASSERT_TRUE(quilbo::spline::readResampleRequest(kRequestFileName, request, &error)) << error;
  EXPECT_EQ(request.dataPath, "mu_ele/26_Fe.mut");
  EXPECT_FLOAT_EQ(request.upperEnergyKeV, 123.4f);
  EXPECT_FLOAT_EQ(request.stepKeV, 0.3f);
}

TEST(ResampleRequestFile, ReplacesAnOlderRequest) {
  TestFolder folder;
  folder.write(kRequestFileName, "old request that is much longer than the new one\r\n");
  ASSERT_TRUE(writeResampleRequest(kRequestFileName, "mu_ele/01_H.mut", 10, 1));
  // The whole earlier text is replaced, so no tail of the longer old request may remain after the
  // shorter new one.
  EXPECT_EQ(folder.read(kRequestFileName), "mu_ele/01_H.mut\r\n010.0\r\n001.0\r\n");
}

TEST(ResampleRequestFile, UnwritableTargetReportsError) {
  TestFolder folder;
  // The write can only fail here if kRequestFile names the entry that kRequestFileName writes to.
  // The refusal must also fill the error text.
  folder.makeFolder(kRequestFile);  // a folder in the way
  std::string error;
  EXPECT_FALSE(writeResampleRequest(kRequestFileName, "mu_ele/01_H.mut", 10, 1, &error));
  EXPECT_FALSE(error.empty());
}

// Builds count CRLF-terminated records with energies firstEnergy, firstEnergy+step, and so on, and
// a first coefficient of 4075/i so rows differ. With step 0.5 the third record's energy is 1.0 + 2
// × 0.5 = 2.0, which the damage test finds as ".20000E+01".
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

TEST(ResampleResultFile, ReadsWorkerRecordsIntoTable) {
  TestFolder folder;
  folder.write(kResultFileName, records(999, 0.5f));
  auto table = std::make_unique<IntervalTable>();
  // The table is addressed as at(column, row): columns 1 to 3 hold a record's three coefficients
  // and rows count from 1. Here 999 records at 0.5 from 1.0 reach 500.0.
  const ResultRead r = readResampleResult(kResultFileName, 999, 0.5, *table);
  ASSERT_EQ(r.status, ResultReadStatus::Ok);
  EXPECT_DOUBLE_EQ(table->at(1, 1), 4075.0);
  EXPECT_DOUBLE_EQ(table->at(2, 1), 407.0);
  EXPECT_DOUBLE_EQ(table->at(3, 1), 0.04069);
  EXPECT_DOUBLE_EQ(table->at(1, 2), 2038.0);  // 2037.5 written with four digits
  EXPECT_DOUBLE_EQ(table->at(2, 999), 407.0);
}

TEST(ResampleResultFile, MoreRecordsThanRowsAreFine) {
  TestFolder folder;
  folder.write(kResultFileName, records(4, 0.1f));  // the worker's grid reaches 1.3 keV
  auto table = std::make_unique<IntervalTable>();
  // Records beyond the range the call asks for are accepted rather than refused.
  EXPECT_EQ(readResampleResult(kResultFileName, 3.9999, 0.1, *table).status,
            ResultReadStatus::Ok);
}

TEST(ResampleResultFile, RefusesMissingShortOrOtherResults) {
  TestFolder folder;
  auto table = std::make_unique<IntervalTable>();
  table->at(1, 1) = 42;
  EXPECT_EQ(readResampleResult(kResultFileName, 10, 0.5, *table).status,
            ResultReadStatus::Missing);

  // Nine records where ten are needed: the status reports row 10 as the first one missing.
  folder.write(kResultFileName, records(9, 0.5f));
  ResultRead r = readResampleResult(kResultFileName, 10, 0.5, *table);
  EXPECT_EQ(r.status, ResultReadStatus::TooFewRecords);
  EXPECT_EQ(r.row, 10);

  // A result left by an earlier request with another interval.
  folder.write(kResultFileName, records(20, 0.3f));
  // Row 1 lies at 1.0 on both grids, but row 2 is expected at 1.25 and found at 1.3, so the
  // mismatch is reported at row 2.
  r = readResampleResult(kResultFileName, 10, 0.25, *table);
  EXPECT_EQ(r.status, ResultReadStatus::OtherGrid);
  EXPECT_EQ(r.row, 2);

  // A record whose second coefficient is zero is refused as BadValue, as a negative one is in the
  // damage cases.
  folder.write(kResultFileName, " .10000E+01   .4075E+04  .0000E+00  .4069E+04\r\n");
  EXPECT_EQ(readResampleResult(kResultFileName, 1, 0.5, *table).status,
            ResultReadStatus::BadValue);
  EXPECT_EQ(table->at(1, 1), 42);  // nothing read into the table
}

struct ResultDamageCase {
  const char* name;
  const char* thirdRecord;  // replaces the third of four sound records
  ResultReadStatus status;
};

class ResultDamage : public ::testing::TestWithParam<ResultDamageCase> {};

// A damaged record is refused with a message naming the file and the line; the table
// keeps what it held.
TEST_P(ResultDamage, IsRefusedNamingFileAndLine) {
  TestFolder folder;
  std::string text = records(4, 0.5f);
  // Finds the third record by its energy, then replaces everything between the CRLF before it and
  // the CRLF after it. Records 1, 2 and 4 stay sound.
  const std::size_t third = text.find(".20000E+01");
  ASSERT_NE(third, std::string::npos);
  const std::size_t start = text.rfind("\r\n", third) + 2;
  text.replace(start, text.find("\r\n", third) - start, GetParam().thirdRecord);
  folder.write(kResultFileName, text);
  auto table = std::make_unique<IntervalTable>();
  table->at(1, 1) = 42;
  const ResultRead r = readResampleResult(kResultFileName, 4, 0.5, *table);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(r.row, 3);
  EXPECT_EQ(r.line, 3);
  const std::string message = resultDamageText(r, kResultFileName);
  EXPECT_NE(message.find("F2B.dat"), std::string::npos) << message;
  EXPECT_NE(message.find("line 3"), std::string::npos) << message;
  EXPECT_EQ(table->at(1, 1), 42);
}

// Every case damages the same third record. Letters in place of digits, in a coefficient or in the
// energy, give NoNumber; an exponent of 999 gives TooLarge; a negative coefficient gives BadValue.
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
                         ResultReadStatus::BadValue}),
    [](const ::testing::TestParamInfo<ResultDamageCase>& info) { return info.param.name; });

TEST(ResampleResultFile, SoundAndMissingResultsHaveNoDamageText) {
  ResultRead r;
  r.status = ResultReadStatus::Ok;
  // Only damage statuses yield a message; Ok and TooFewRecords give empty text.
  EXPECT_TRUE(resultDamageText(r, kResultFileName).empty());
  r.status = ResultReadStatus::TooFewRecords;
  EXPECT_TRUE(resultDamageText(r, kResultFileName).empty());
}

TEST(ResampleRequestFile, NaNOrInfinityIsNeverWritten) {
  TestFolder folder;
  folder.write(kRequestFileName, "earlier request\r\n");
  // An infinite upper energy or a NaN step is refused with an error before anything is written, so
  // the earlier request stays as it was.
  std::string error;
  EXPECT_FALSE(writeResampleRequest(kRequestFileName, "mu_ele/01_H.mut",
                                    std::numeric_limits<double>::infinity(), 0.5, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(writeResampleRequest(kRequestFileName, "mu_ele/01_H.mut", 500,
                                    std::numeric_limits<double>::quiet_NaN(), &error));
  EXPECT_EQ(folder.read(kRequestFileName), "earlier request\r\n");
}

}  // namespace
