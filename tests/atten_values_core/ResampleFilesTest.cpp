#include <gtest/gtest.h>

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
  ASSERT_TRUE(quilbo::spline::readResampleRequest(kRequestFileName, request, &error)) << error;
  EXPECT_EQ(request.dataPath, "mu_ele/26_Fe.mut");
  EXPECT_FLOAT_EQ(request.upperEnergyKeV, 123.4f);
  EXPECT_FLOAT_EQ(request.stepKeV, 0.3f);
}

TEST(ResampleRequestFile, ReplacesAnOlderRequest) {
  TestFolder folder;
  folder.write(kRequestFileName, "old request that is much longer than the new one\r\n");
  ASSERT_TRUE(writeResampleRequest(kRequestFileName, "mu_ele/01_H.mut", 10, 1));
  EXPECT_EQ(folder.read(kRequestFileName), "mu_ele/01_H.mut\r\n010.0\r\n001.0\r\n");
}

TEST(ResampleRequestFile, UnwritableTargetReportsError) {
  TestFolder folder;
  folder.makeFolder(kRequestFile);  // a folder in the way
  std::string error;
  EXPECT_FALSE(writeResampleRequest(kRequestFileName, "mu_ele/01_H.mut", 10, 1, &error));
  EXPECT_FALSE(error.empty());
}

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
  EXPECT_EQ(readResampleResult(kResultFileName, 3.9999, 0.1, *table).status,
            ResultReadStatus::Ok);
}

TEST(ResampleResultFile, RefusesMissingShortOrOtherResults) {
  TestFolder folder;
  auto table = std::make_unique<IntervalTable>();
  table->at(1, 1) = 42;
  EXPECT_EQ(readResampleResult(kResultFileName, 10, 0.5, *table).status,
            ResultReadStatus::Missing);

  folder.write(kResultFileName, records(9, 0.5f));
  ResultRead r = readResampleResult(kResultFileName, 10, 0.5, *table);
  EXPECT_EQ(r.status, ResultReadStatus::TooFewRecords);
  EXPECT_EQ(r.row, 10);

  // A result left by an earlier request with another interval.
  folder.write(kResultFileName, records(20, 0.3f));
  r = readResampleResult(kResultFileName, 10, 0.25, *table);
  EXPECT_EQ(r.status, ResultReadStatus::OtherGrid);
  EXPECT_EQ(r.row, 2);

  folder.write(kResultFileName, " .10000E+01   .4075E+04  .0000E+00  .4069E+04\r\n");
  EXPECT_EQ(readResampleResult(kResultFileName, 1, 0.5, *table).status,
            ResultReadStatus::BadValue);
  EXPECT_EQ(table->at(1, 1), 42);  // nothing read into the table
}

}  // namespace
