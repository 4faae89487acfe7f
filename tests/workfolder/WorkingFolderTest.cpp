/*
 * Checks how the user-name file is found below the element folder "ele". A table of file and
 * folder sets, each written into a fresh TestFolder, gives the path findUserNameFile must return,
 * or nothing. Two more cases take away the folder itself. A last test ties the name constants
 * together, so the file the look-up finds is the one those constants name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "workfolder/WorkingFolder.h"

namespace {

using quilbo::test::TestFolder;
namespace wf = quilbo::workfolder;

// One look-up case: `found` is the returned path in the form "ele/<name>", or nullopt when no
// entry in the folder qualifies.
struct LookupCase {
  const char* name;
  std::vector<std::string> files;    // written below "ele"
  std::vector<std::string> folders;  // made below "ele"
  std::optional<std::string> found;  // what the look-up of the user-name file gives
};

// Prints a case by its table name alone, so a failed case reads as its row in the table.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class UserNameLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(UserNameLookup, FindsTheFileWhateverItsLetterCase) {
  const LookupCase& c = GetParam();
  TestFolder folder;
  folder.makeFolder("ele");
  // Every file gets the same text, so only the names, and whether an entry is a file or a folder,
  // can decide the result.
  for (const std::string& f : c.files) folder.write("ele/" + f, "Nora Lind\r\n");
  for (const std::string& f : c.folders) folder.makeFolder("ele/" + f);
  EXPECT_EQ(wf::findUserNameFile(), c.found);
}

// The exact "User.txt" wins whenever it is present. Without it, "USER.txt" wins over "user.txt"
// because 'U' sorts before 'u' in byte order. A folder, a longer name or a temporary name never
// matches.
INSTANTIATE_TEST_SUITE_P(
    Table, UserNameLookup,
    ::testing::Values(
        LookupCase{"AsTheLauncherWritesIt", {"User.txt"}, {}, "ele/User.txt"},
        LookupCase{"AsTheViewersOpenIt", {"user.txt"}, {}, "ele/user.txt"},
        LookupCase{"InCapitals", {"USER.TXT"}, {}, "ele/USER.TXT"},
        LookupCase{"ExactSpellingWinsOverAnother", {"user.txt", "User.txt"}, {}, "ele/User.txt"},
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

// Here "ele" exists, but as a file, so there is no folder to search.
TEST(UserNameLookup, NothingWhenTheFolderIsAFile) {
  TestFolder folder;
  folder.write("ele", "not a folder\r\n");
  EXPECT_EQ(wf::findUserNameFile(), std::nullopt);
}

// The folder constant equals the element folder, and the file constant is that folder joined with
// the file name, so the expected paths in the table all start with "ele/".
TEST(WorkingFolderNames, NameFileLiesInItsFolder) {
  EXPECT_EQ(std::string(wf::kUserNameFile), wf::pathIn(wf::kUserNameFolder, wf::kUserNameFileName));
  EXPECT_EQ(std::string(wf::kUserNameFolder), wf::kElementFolder);
}

}  // namespace
