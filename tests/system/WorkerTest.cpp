// The spline worker on a supplied element file, started as the attenuation viewer
// starts it: by file name, from the working folder, with the request in B2F.dat.
#include <gtest/gtest.h>

#include <QProcess>
#include <sstream>
#include <string>

#include "system/SystemFolder.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kRequestFile;
using quilbo::workfolder::kResultFile;

namespace quilbo::test {
namespace {

TEST(WorkerSystemTest, SuppliedIronFileGivesOneResultLinePerGridEnergy) {
  SystemFolder folder;
  folder.copySupplied("mu_ele/26_Fe.mut");
  folder.write(kRequestFile, "mu_ele/26_Fe.mut\r\n500.0\r\n000.5\r\n");

  QProcess worker;
  worker.setWorkingDirectory(QString::fromStdString(folder.path()));
  worker.start(folder.absolute(QStringLiteral("Quilbo6_sub3")), {});
  ASSERT_TRUE(worker.waitForFinished(20000));
  EXPECT_EQ(worker.exitCode(), 0);

  std::istringstream result(folder.read(kResultFile));
  std::string line;
  std::string first;
  std::string last;
  int lines = 0;
  while (std::getline(result, line)) {
    if (lines++ == 0) first = line;
    last = line;
  }
  // 1 keV to 500 keV in steps of 0.5 keV; the grid's first energy is a tabulated one.
  EXPECT_EQ(lines, 999);
  EXPECT_EQ(first, " .10000E+01  .9085E+04  .9052E+04  .9052E+04\r");
  EXPECT_EQ(last.substr(0, 11), " .50000E+03");
}

// The supplied iron file with one blank put before its 1 MeV line: every field from the
// second on holds a piece of two numbers ("0 5.995E-0"). The worker refuses the file,
// naming it and the line, and leaves the older result as it was.
TEST(WorkerSystemTest, IronLineShiftedByABlankIsRefusedNamingFileAndLine) {
  SystemFolder folder;
  folder.copySupplied("mu_ele/26_Fe.mut");
  std::string iron = folder.read("mu_ele/26_Fe.mut");
  const std::size_t at = iron.find("\n1.00000E+00 5.995E-02");
  ASSERT_NE(at, std::string::npos);
  iron.insert(at + 1, " ");
  folder.write("mu_ele/26_Fe.mut", iron);
  folder.write(kRequestFile, "mu_ele/26_Fe.mut\r\n500.0\r\n000.5\r\n");
  folder.write(kResultFile, "older\r\n");

  QProcess worker;
  worker.setWorkingDirectory(QString::fromStdString(folder.path()));
  worker.start(folder.absolute(QStringLiteral("Quilbo6_sub3")), {});
  ASSERT_TRUE(worker.waitForFinished(20000));
  EXPECT_EQ(worker.exitCode(), 1);
  EXPECT_EQ(worker.readAllStandardError().toStdString(),
            "error: The file \"mu_ele/26_Fe.mut\" has a field with characters after its number at point 27 "
            "(line 30).\n");
  EXPECT_EQ(folder.read(kResultFile), "older\r\n");
}

}  // namespace
}  // namespace quilbo::test
