#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/BytesRead.h"
#include "support/ReadFault.h"
#include "support/TestFolder.h"
#include "workfolder/WorkingFolder.h"
using quilbo::workfolder::kUserNameFile;

namespace {

using quilbo::test::TestFolder;
namespace wf = quilbo::workfolder;

// The names as they stand on disk. These rows retype the constants on purpose: users'
// working folders hold files by these names (their element, material and mixture files,
// the user-name file) and installed programs of this version read and write the exchange
// files by them, so a change of spelling must fail here rather than pass unnoticed.
struct NameCase {
  const char* what;
  std::string name;
  std::string onDisk;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class ContractName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ContractName, IsSpelledAsOnDisk) { EXPECT_EQ(GetParam().name, GetParam().onDisk); }

INSTANTIATE_TEST_SUITE_P(
    Names, ContractName,
    ::testing::Values(NameCase{"StartMarker", wf::kStartMarkerFile, "Start.dat"},
                      NameCase{"UserNameFolder", wf::kUserNameFolder, "ele"},
                      NameCase{"UserNameFileName", wf::kUserNameFileName, "User.txt"},
                      NameCase{"Request", wf::kRequestFile, "B2F.dat"},
                      NameCase{"RequestData", wf::kRequestDataFile, "B2Fdata.dat"},
                      NameCase{"Result", wf::kResultFile, "F2B.dat"},
                      NameCase{"ElementFolder", wf::kElementFolder, "ele"},
                      NameCase{"ElementExtension", wf::kElementExtension, ".ele"},
                      NameCase{"MaterialFolder", wf::kMaterialFolder, "mix"},
                      NameCase{"HumanTissue", wf::kMaterialExtensions[0], ".mix1"},
                      NameCase{"Phantom", wf::kMaterialExtensions[1], ".mix2"},
                      NameCase{"Other", wf::kMaterialExtensions[2], ".mix3"},
                      NameCase{"CoefficientFolder", wf::kCoefficientElementFolder, "mu_ele"},
                      NameCase{"CoefficientExtension", wf::kCoefficientElementExtension, ".mut"},
                      NameCase{"MixtureFolder", wf::kMixtureFolder, "mu_mix"},
                      NameCase{"MixtureHumanTissue", wf::kMixtureExtensions[0], ".mucm"},
                      NameCase{"MixturePhantom", wf::kMixtureExtensions[1], ".muc2"},
                      NameCase{"MixtureOther", wf::kMixtureExtensions[2], ".muc3"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PathIn, JoinsFolderAndNameWithASlash) {
  EXPECT_EQ(wf::pathIn("mu_ele", "26_Fe.mut"), "mu_ele/26_Fe.mut");
}

// The user-name file is the file of its name in its folder, and that folder is the
// cross-section element folder, where the launcher writes it.
TEST(UserNameFile, IsItsFileNameInTheElementFolder) {
  EXPECT_EQ(wf::kUserNameFile, wf::pathIn(wf::kUserNameFolder, wf::kUserNameFileName));
  EXPECT_EQ(std::string(wf::kUserNameFolder), wf::kElementFolder);
}

// Every supplied element's coefficient file ("mu_ele/92_U.mut": a two-digit number and a
// symbol of up to two letters) fits the request's data path field whole.
TEST(RequestPath, HoldsEverySuppliedElementPath) {
  const std::string longest =
      wf::pathIn(wf::kCoefficientElementFolder, std::string("99_Xx") + wf::kCoefficientElementExtension);
  EXPECT_LE(longest.size(), wf::kRequestPathWidth);
}

struct LookupCase {
  const char* name;
  std::vector<std::string> files;    // written below "ele"
  std::vector<std::string> folders;  // made below "ele"
  std::optional<std::string> found;  // what the look-up of the user-name file gives
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class UserNameLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(UserNameLookup, FindsTheFileWhateverItsLetterCase) {
  const LookupCase& c = GetParam();
  TestFolder folder;
  folder.makeFolder("ele");
  for (const std::string& f : c.files) folder.write("ele/" + f, "Nora Lind\r\n");
  for (const std::string& f : c.folders) folder.makeFolder("ele/" + f);
  EXPECT_EQ(wf::findUserNameFile(), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserNameLookup,
    ::testing::Values(
        LookupCase{"AsTheLauncherWritesIt", {"User.txt"}, {}, kUserNameFile},
        LookupCase{"AsTheViewersOpenIt", {"user.txt"}, {}, "ele/user.txt"},
        LookupCase{"InCapitals", {"USER.TXT"}, {}, "ele/USER.TXT"},
        LookupCase{"ExactSpellingWinsOverAnother", {"user.txt", "User.txt"}, {}, kUserNameFile},
        LookupCase{"FirstInNameOrderWithoutTheExactOne", {"user.txt", "USER.txt"}, {}, "ele/USER.txt"},
        LookupCase{"AFolderOfThatNameIsSkipped", {"user.txt"}, {"User.txt"}, "ele/user.txt"},
        LookupCase{"OnlyAFolderOfThatName", {}, {"user.txt"}, std::nullopt},
        LookupCase{"AnotherFileOnly", {"User.txt.bak", "01_H.ele"}, {}, std::nullopt},
        LookupCase{"ALeftOverTemporaryFileOnly", {".User.txt.tmp-a1B2c3"}, {}, std::nullopt},
        LookupCase{"EmptyFolder", {}, {}, std::nullopt}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(UserNameLookup, NothingWithoutTheFolder) {
  TestFolder folder;
  folder.write("User.txt", "Nora Lind\r\n");
  EXPECT_EQ(wf::findUserNameFile(), std::nullopt);
}

TEST(UserNameLookup, NothingWhenTheFolderIsAFile) {
  TestFolder folder;
  folder.write("ele", "not a folder\r\n");
  EXPECT_EQ(wf::findUserNameFile(), std::nullopt);
}

TEST(WorkingFolderNames, NameFileLiesInItsFolder) {
  EXPECT_EQ(std::string(wf::kUserNameFile), wf::pathIn(wf::kUserNameFolder, wf::kUserNameFileName));
  EXPECT_EQ(std::string(wf::kUserNameFolder), wf::kElementFolder);
}

struct NameLineCase {
  const char* name;
  std::string fileBytes;
  std::optional<std::string> line;
};

void PrintTo(const NameLineCase& c, std::ostream* os) { *os << c.name; }

const std::string kLongName(wf::kUserNameReadWidth - 1, 'a');
const std::string kEAcute = "\xC3\xA9";

class UserNameLine : public ::testing::TestWithParam<NameLineCase> {};

TEST_P(UserNameLine, IsTheFirstLineAtMostTheReadWidth) {
  const NameLineCase& c = GetParam();
  TestFolder folder;
  folder.write("ele/user.txt", c.fileBytes);
  EXPECT_EQ(wf::readUserNameLine(), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserNameLine,
    ::testing::Values(
        NameLineCase{"NameAndMoreLines", "Nora Lind, Dr\r\nsomeone else\r\n", "Nora Lind, Dr"},
        NameLineCase{"WithoutLineEnd", "Nora Lind", "Nora Lind"},
        NameLineCase{"EmptyFirstLine", "\r\nNora\r\n", ""},
        NameLineCase{"EmptyFile", "", std::nullopt},
        NameLineCase{"LongerThanTheReadWidth", kLongName + "bcd\r\n", kLongName + "b"},
        NameLineCase{"CharacterAcrossTheReadWidth", kLongName + kEAcute + "\r\n", kLongName},
        NameLineCase{"CharacterEndingAtTheReadWidth", kLongName.substr(1) + kEAcute + "x\r\n",
                     kLongName.substr(1) + kEAcute}),
    [](const ::testing::TestParamInfo<NameLineCase>& info) { return std::string(info.param.name); });

TEST(UserNameLine, LargeNameFileIsReadOnlyToItsFirstLine) {
  TestFolder folder;
  for (const std::string& first : {std::string("Nora Lind\r\n"), std::string()}) {
    // 100 MB of zero bytes after the first line, made without writing them.
    folder.write(wf::kUserNameFile, first);
    std::filesystem::resize_file(wf::kUserNameFile, 100u * 1024u * 1024u);
    const std::uint64_t before = quilbo::test::bytesReadSoFar();
    const std::optional<std::string> line = wf::readUserNameLine();
    EXPECT_LT(quilbo::test::bytesReadSoFar() - before, 1024u * 1024u);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, first.empty() ? std::string(wf::kUserNameReadWidth, '\0') : "Nora Lind");
  }
}

// A name file whose reading fails before its line ends gives no name: a start that reads
// it fails as for an unreadable file, instead of taking a name cut short.
TEST(UserNameLine, FailedReadGivesNoName) {
  TestFolder folder;
  folder.write(wf::kUserNameFile, "Nora Lind\r\n");
  quilbo::test::ReadFault fault(4);
  EXPECT_FALSE(wf::readUserNameLine().has_value());
}

}  // namespace
