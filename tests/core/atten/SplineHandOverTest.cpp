// The spline worker is handed the material the viewer drew: the bytes its "OK" read from
// the data file, written to a copy that the request names, read by the worker as the viewer
// read them, whatever the file on disk holds since.
#include <gtest/gtest.h>

#include <sstream>

#include "core/atten/CoefficientFixture.h"
#include "support/FolderSyncFault.h"
#include "support/TestFolder.h"
#include "atten/CoefficientFile.h"
#include "atten/SplineHandOver.h"
#include "spline/SplineWorker.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::test {
namespace {

using text::SaveOutcome;
using workfolder::kRequestDataFile;
using workfolder::kRequestFile;
using workfolder::kResultFile;

const char kWaterPath[] = "mu_mix/mx.muc3";

std::string waterText() {
  return mutFile("Water", "01.000000",
                 {{0.001, 4078, 4065, 4065}, {0.01, 5.329, 4.944, 4.944}, {1.0, 0.07072, 0.03112, 0.03103},
                  {20.0, 0.01813, 0.01293, 0.01219}},
                 {"02", "01 0.111900", "08 0.888100"});
}

// Built under the same file name since: another material.
std::string leadMixText() {
  return mutFile("LeadMix", "11.350000", fallingPoints({0.001, 0.01, 0.1, 1.0, 20.0}, 5),
                 {"01", "82 1.000000"});
}

TEST(DrawnFileText, ReadBackGivesTheReadAgainWhateverTheFileHoldsSince) {
  TestFolder folder;
  folder.write(kWaterPath, waterText());
  std::string kept;
  const atten::FullReadResult drawn = atten::readCoefficientFile(kWaterPath, &kept);
  ASSERT_EQ(drawn.error, atten::ReadError::None);
  EXPECT_EQ(kept, waterText());

  folder.write(kWaterPath, leadMixText());
  const atten::FullReadResult again = atten::readCoefficientText(kept, kWaterPath);
  ASSERT_EQ(again.error, atten::ReadError::None);
  EXPECT_EQ(again.material.MaterialName, "Water");
  ASSERT_EQ(again.material.PointCount, drawn.material.PointCount);
  for (int i = 1; i <= drawn.material.PointCount; ++i) {
    EXPECT_EQ(again.material.DataLines[i], drawn.material.DataLines[i]);
  }
  EXPECT_TRUE(again.compositionRead);
  EXPECT_EQ(again.material.CompositionZ[2], 8);
  // Without the wish to keep them, nothing is kept and the read is the same.
  EXPECT_EQ(atten::readCoefficientFile(kWaterPath).material.MaterialName, "LeadMix");
}

TEST(SplineHandOver, TheWorkerTabulatesTheCopyNotTheFileOnDisk) {
  TestFolder folder;
  folder.write(kWaterPath, leadMixText());  // the drawn file, rebuilt since
  const atten::SplineHandOver handOver = atten::writeSplineHandOver(waterText(), 20.0, 0.5);
  ASSERT_EQ(handOver.outcome, SaveOutcome::Saved) << handOver.file << ": " << handOver.why;
  EXPECT_EQ(folder.read(kRequestDataFile), waterText());
  EXPECT_EQ(folder.read(kRequestFile), std::string(kRequestDataFile) + "\r\n020.0\r\n000.5\r\n");

  std::ostringstream console;
  std::ostringstream errors;
  ASSERT_EQ(spline::SplineWorker::run(console, errors), 0) << errors.str();
  // The first grid energy is water's first row: 1 keV, 4078, 4065, 4065 cm2/g.
  EXPECT_EQ(folder.read(kResultFile).substr(0, 46), " .10000E+01  .4078E+04  .4065E+04  .4065E+04\r\n");
}

// A save that fails ends the hand-over there: a request never names a copy that was not
// written; the file at fault is named.
TEST(SplineHandOver, AFailedSaveIsNamedAndStopsTheHandOver) {
  {
    TestFolder folder;
    folder.makeFolder(kRequestDataFile);
    const atten::SplineHandOver handOver = atten::writeSplineHandOver(waterText(), 20.0, 0.5);
    EXPECT_EQ(handOver.outcome, SaveOutcome::Failed);
    EXPECT_EQ(handOver.file, kRequestDataFile);
    EXPECT_FALSE(handOver.why.empty());
    EXPECT_FALSE(folder.exists(kRequestFile));
  }
  {
    TestFolder folder;
    folder.makeFolder(kRequestFile);
    const atten::SplineHandOver handOver = atten::writeSplineHandOver(waterText(), 20.0, 0.5);
    EXPECT_EQ(handOver.outcome, SaveOutcome::Failed);
    EXPECT_EQ(handOver.file, kRequestFile);
  }
  {
    // Both written, but the folder not synced: in place, told.
    TestFolder folder;
    atten::SplineHandOver handOver;
    {
      const FailingFolderSync failing;
      handOver = atten::writeSplineHandOver(waterText(), 20.0, 0.5);
    }
    EXPECT_EQ(handOver.outcome, SaveOutcome::Unsynced);
    EXPECT_EQ(handOver.why.rfind("the folder could not be synced: ", 0), 0u) << handOver.why;
    EXPECT_EQ(folder.read(kRequestDataFile), waterText());
    EXPECT_EQ(folder.read(kRequestFile), std::string(kRequestDataFile) + "\r\n020.0\r\n000.5\r\n");
  }
}

}  // namespace
}  // namespace quilbo::test
