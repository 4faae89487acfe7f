// `cmake --install` of this build into a temporary prefix: the working folder it lays out,
// and an existing working folder whose user files it keeps.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace quilbo::test {
namespace {

const char* const kPrograms[] = {"Quilbo_V7L", "Quilbo7L_sub1", "Quilbo7L_sub2", "Quilbo6_sub3"};
const char* const kDataFolders[] = {"ele", "mix", "mu_ele", "mu_mix"};

// Installs this build into `prefix`; the installer's output when it fails.
::testing::AssertionResult installInto(const std::string& prefix) {
  QProcess install;
  install.setProcessChannelMode(QProcess::MergedChannels);
  install.start(QStringLiteral(QUILBO_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(QUILBO_BUILD_DIR), QStringLiteral("--prefix"),
                 QString::fromStdString(prefix)});
  if (!install.waitForFinished(120000)) return ::testing::AssertionFailure() << "install did not finish";
  if (install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0) {
    return ::testing::AssertionFailure() << install.readAll().toStdString();
  }
  return ::testing::AssertionSuccess();
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

const fs::path kSupplied = fs::path(QUILBO_SOURCE_DIR) / "data";

TEST(InstallTest, FreshPrefixGetsTheProgramsBesideTheDataFolders) {
  TestFolder folder;
  const fs::path work = folder.path();
  ASSERT_TRUE(installInto(work.string()));

  std::set<std::string> expected;
  for (const char* program : kPrograms) {
    expected.insert(program);
    const fs::path file = work / program;
    ASSERT_TRUE(fs::is_regular_file(file)) << program;
    EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none) << program;
    EXPECT_EQ(fs::file_size(file), fs::file_size(fs::path(QUILBO_BIN_DIR) / program)) << program;
  }
  for (const char* data : kDataFolders) {
    expected.insert(data);
    EXPECT_TRUE(fs::is_directory(work / data)) << data;
  }
  EXPECT_EQ(namesIn(work), expected);  // nothing else: no README, no raw data
  EXPECT_TRUE(fs::is_empty(work / "mix"));
  EXPECT_TRUE(fs::is_empty(work / "mu_mix"));
}

TEST(InstallTest, FreshPrefixGetsEverySuppliedElementFileByteForByte) {
  TestFolder folder;
  const fs::path work = folder.path();
  ASSERT_TRUE(installInto(work.string()));

  for (const char* data : {"ele", "mu_ele"}) {
    const std::set<std::string> supplied = namesIn(kSupplied / data);
    EXPECT_EQ(supplied.size(), 92u) << data;
    EXPECT_EQ(namesIn(work / data), supplied) << data;
    for (const std::string& name : supplied) {
      EXPECT_EQ(bytesOf(work / data / name), bytesOf(kSupplied / data / name)) << data << "/" << name;
    }
  }
}

TEST(InstallTest, ExistingWorkingFolderKeepsTheUsersFilesAndGetsWhatIsMissing) {
  TestFolder folder;
  const fs::path work = folder.path();
  // A working folder in use: a changed element file, the user's materials, the name
  // file, the exchange files, and an older build of a program.
  const std::pair<const char*, const char*> userFiles[] = {
      {"ele/26_Fe.ele", "iron as the user changed it\r\n"},
      {"mu_ele/01_H.mut", "hydrogen as the user changed it\r\n"},
      {"ele/User.txt", "Ada Tester\r\n"},
      {"mix/Water.mix1", "the user's water\r\n"},
      {"mu_mix/Bone.mix1", "the user's bone\r\n"},
      {"Start.dat", "Start\r\n"},
      {"B2F.dat", "mu_ele/01_H.mut\r\n"},
  };
  for (const auto& [path, contents] : userFiles) folder.write(path, contents);
  folder.write("Quilbo6_sub3", "an older build");

  ASSERT_TRUE(installInto(work.string()));
  ASSERT_TRUE(installInto(work.string()));  // a second install changes nothing either

  for (const auto& [path, contents] : userFiles) EXPECT_EQ(folder.read(path), contents) << path;
  // The supplied files that were missing are there now.
  EXPECT_EQ(bytesOf(work / "ele/82_Pb.ele"), bytesOf(kSupplied / "ele/82_Pb.ele"));
  EXPECT_EQ(bytesOf(work / "mu_ele/26_Fe.mut"), bytesOf(kSupplied / "mu_ele/26_Fe.mut"));
  EXPECT_EQ(namesIn(work / "ele").size(), 93u);  // 92 elements and the name file
  // The program is not the user's: the built one replaces the older build.
  EXPECT_EQ(fs::file_size(work / "Quilbo6_sub3"),
            fs::file_size(fs::path(QUILBO_BIN_DIR) / "Quilbo6_sub3"));
}

TEST(InstallTest, InstalledWorkerRunsOnTheInstalledData) {
  TestFolder folder;
  const fs::path work = folder.path();
  ASSERT_TRUE(installInto(work.string()));
  folder.write("B2F.dat", "mu_ele/26_Fe.mut\r\n500.0\r\n000.5\r\n");

  QProcess worker;
  worker.setWorkingDirectory(QString::fromStdString(work.string()));
  worker.start(QString::fromStdString((work / "Quilbo6_sub3").string()), {});
  ASSERT_TRUE(worker.waitForFinished(20000));
  EXPECT_EQ(worker.exitCode(), 0);
  // Iron's first tabulated energy, 1 keV, opens the table.
  EXPECT_EQ(folder.read("F2B.dat").substr(0, 11), " .10000E+01");
}

}  // namespace
}  // namespace quilbo::test
