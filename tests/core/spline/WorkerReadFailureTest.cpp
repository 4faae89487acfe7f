#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/ReadFault.h"
#include "support/TestFolder.h"
#include "spline/CoefficientTable.h"
#include "spline/ResampleRequest.h"

namespace quilbo::test {
namespace {

// A read of the request or the data file that fails part-way is reported as a failure
// naming the file, never taken as the end of the file.

TEST(WorkerReadFailure, RequestNamesTheFileAndTheReason) {
  TestFolder folder;
  folder.write("B2F.dat", "mu_ele/26_Fe.mut\r\n500.0\r\n000.5\r\n");
  ReadFault fault(20);  // inside the upper energy
  spline::ResampleRequest request;
  std::string error;
  EXPECT_FALSE(spline::readResampleRequest("B2F.dat", request, &error));
  EXPECT_EQ(error, std::string("B2F.dat: cannot be read (") + std::strerror(EIO) + ")");
}

TEST(WorkerReadFailure, DataFileNamesTheFileAndTheLine) {
  const std::string iron = suppliedFileText("mu_ele/26_Fe.mut");
  ASSERT_FALSE(iron.empty());
  TestFolder folder;
  folder.write("mu_ele/26_Fe.mut", iron);
  ReadFault fault(iron.find("\r\n6.00000E-02 ") + 10);  // inside line 20
  spline::CoefficientTable table;
  std::string error;
  EXPECT_FALSE(spline::readCoefficientTable("mu_ele/26_Fe.mut", table, &error));
  EXPECT_EQ(error, "The file \"mu_ele/26_Fe.mut\" could not be read on line 20.");
}

}  // namespace
}  // namespace quilbo::test
