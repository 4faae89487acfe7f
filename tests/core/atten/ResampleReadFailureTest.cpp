#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ReadFault.h"
#include "support/TestFolder.h"
#include "atten/ResampleResultFile.h"
#include "spline/ResampleResult.h"

namespace quilbo::test {
namespace {

// A read of the result that fails part-way is reported as a failure naming the file and
// the line, never taken as the end of the file.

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
