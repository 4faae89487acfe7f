#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "support/ReadFault.h"
#include "support/TestFolder.h"
#include "atten/ResampleResultFile.h"
#include "spline/CoefficientTable.h"
#include "spline/ResampleRequest.h"
#include "spline/ResampleResult.h"

namespace quilbo::test {
namespace {

// A read of the request, the data file or the result that fails part-way is reported as
// a failure naming the file, never taken as the end of the file.

TEST(ResampleReadFailure, RequestNamesTheFileAndTheReason) {
  TestFolder folder;
  folder.write("B2F.dat", "mu_ele/26_Fe.mut\r\n500.0\r\n000.5\r\n");
  ReadFault fault(20);  // inside the upper energy
  spline::ResampleRequest request;
  std::string error;
  EXPECT_FALSE(spline::readResampleRequest("B2F.dat", request, &error));
  EXPECT_EQ(error, std::string("B2F.dat: cannot be read (") + std::strerror(EIO) + ")");
}

TEST(ResampleReadFailure, DataFileNamesTheFileAndTheReason) {
  const std::string iron = suppliedFileText("mu_ele/26_Fe.mut");
  ASSERT_FALSE(iron.empty());
  TestFolder folder;
  folder.write("mu_ele/26_Fe.mut", iron);
  ReadFault fault(iron.find("\r\n6.00000E-02 ") + 10);
  spline::CoefficientTable table;
  std::string error;
  EXPECT_FALSE(spline::readCoefficientTable("mu_ele/26_Fe.mut", table, &error));
  EXPECT_EQ(error, std::string("mu_ele/26_Fe.mut: cannot be read (") + std::strerror(EIO) + ")");
}

TEST(ResampleReadFailure, ResultIsAFailureNamingTheFileAndLine) {
  TestFolder folder;
  std::string text;
  for (int i = 1; i <= 10; ++i) {
    text += spline::ResampleResult::formatRecord(1.0f + 0.5f * static_cast<float>(i - 1), {4075.0f, 407.0f, 40.0f}) +
            "\r\n";
  }
  folder.write("F2B.dat", text);
  const std::size_t line4 = text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2) + 2;
  ReadFault fault(line4 + 5);
  auto table = std::make_unique<atten::IntervalTable>();
  const atten::ResultRead r = atten::readResampleResult("F2B.dat", 10, 0.5, *table);
  EXPECT_EQ(r.status, atten::ResultReadStatus::ReadFailed);
  EXPECT_EQ(atten::resultDamageText(r, "F2B.dat"), " The file F2B.dat could not be read on line 4 ");
}

}  // namespace
}  // namespace quilbo::test
