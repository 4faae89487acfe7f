/*
 * Tests writing text files. TextFileWriter gathers lines ended with CRLF and saves them, while
 * saveFileAtomically and saveFile write to a temporary file beside the target and rename it over
 * the target, so a failed save leaves the old file. Each result is checked by listing every entry
 * of a TestFolder. The tests cover permission bits carried over from the old file, links written
 * through to their final file, refusals with a reason, removal of leftover temporary files of the
 * same target, names up to 255 bytes, a save killed part way in a child process, and a folder sync
 * failure reported as Unsynced.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/FolderSyncFault.h"
#include "support/TestFolder.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"
using quilbo::workfolder::kRequestFile;
using quilbo::workfolder::kResultFile;

using quilbo::workfolder::kStartMarkerFile;

using quilbo::test::TestFolder;
using quilbo::text::isTemporaryFileOf;
using quilbo::text::saveFile;
using quilbo::text::saveFileAtomically;
using quilbo::text::SaveOutcome;
using quilbo::text::TextFileWriter;

namespace fs = std::filesystem;

namespace {

TEST(TextFileWriter, EndsEveryLineWithCrLf) {
  TestFolder folder;
  TextFileWriter w;
  w.writeLine("Start");
  ASSERT_TRUE(w.save(kStartMarkerFile));
  EXPECT_EQ(folder.read(kStartMarkerFile), "Start\r\n");
}

TEST(TextFileWriter, ReplacesAnExistingFileAndLeavesNoTemporaryFile) {
  TestFolder folder;
  folder.write("a.txt", "old contents that are longer\r\n");
  TextFileWriter w;
  w.writeLine("new");
  ASSERT_TRUE(w.save("a.txt"));
  EXPECT_EQ(folder.read("a.txt"), "new\r\n");
  int files = 0;
  // Exactly one entry means the temporary file used for the save is gone.
  for (auto& e : fs::directory_iterator(folder.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(TextFileWriter, FailureLeavesTheOldFileAndReportsWhy) {
  TestFolder folder;
  TextFileWriter w;
  w.writeLine("x");
  std::string error;
  EXPECT_FALSE(w.save("no-such-folder/a.txt", &error));
  EXPECT_FALSE(error.empty());
  folder.makeFolder("adir");
  // Saving over a folder fails, and the folder is left in place.
  EXPECT_FALSE(w.save("adir", &error));
  EXPECT_TRUE(fs::is_directory(folder.path() + "/adir"));
}

// Every file below the folder: relative path, then "-> target" for a link, else the
// permission bits and the contents.
std::set<std::string> listing(const TestFolder& folder) {
  std::set<std::string> entries;
  // symlink_status describes the link itself, and the iterator does not descend through links.
  // Folders, and the pipe, fall to the last branch and are listed with a trailing "/".
  for (auto it = fs::recursive_directory_iterator(folder.path()); it != fs::recursive_directory_iterator(); ++it) {
    const std::string rel = it->path().lexically_relative(folder.path()).string();
    const fs::file_status st = fs::symlink_status(it->path());
    if (fs::is_symlink(st)) {
      entries.insert(rel + " -> " + fs::read_symlink(it->path()).string());
    } else if (fs::is_regular_file(st)) {
      char mode[8];
      // Masking with 07777 keeps the permission and special bits, printed as four octal digits,
      // e.g. "0644".
      std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.permissions()) & 07777u);
      entries.insert(rel + " " + mode + " " + folder.read(rel));
    } else {
      entries.insert(rel + "/");
    }
  }
  return entries;
}

void setMode(const std::string& path, fs::perms mode) { fs::permissions(path, mode); }

// One save of "new\r\n" to "target" in a prepared folder: whether it succeeds, the reason
// when it does not, and every file of the folder afterwards.
struct SaveCase {
  const char* name;
  void (*prepare)(const TestFolder& folder);
  const char* target;
  bool saved;
  std::string reason;
  std::set<std::string> after;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveFile : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveFile, ReplacesOnlyWhatMayBeReplacedAndLeavesNoTemporaryFile) {
  const SaveCase& c = GetParam();
  TestFolder folder;
  // A fixed umask of 022 makes a new file 0644 whatever the user's umask is; the old mask is put
  // back before the checks.
  const mode_t oldMask = ::umask(022);
  c.prepare(folder);
  std::string why;
  const bool saved = saveFileAtomically(c.target, "new\r\n", &why);
  // The working folder's own bits back, so that the listing can be taken.
  setMode(folder.path(), fs::perms::owner_all);
  ::umask(oldMask);
  EXPECT_EQ(saved, c.saved) << why;
  EXPECT_EQ(why, c.reason);
  EXPECT_EQ(listing(folder), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFile,
    ::testing::Values(
        SaveCase{"NewFileTakesTheUsualBits", [](const TestFolder&) {}, "a.txt", true, "", {"a.txt 0644 new\r\n"}},
        SaveCase{"PrivateFileStaysPrivate",
                 [](const TestFolder& f) {
                   f.write("a.txt", "old\r\n");
                   // 0600 on the old file must carry over to the new one.
                   setMode("a.txt", fs::perms::owner_read | fs::perms::owner_write);
                 },
                 "a.txt", true, "", {"a.txt 0600 new\r\n"}},
        SaveCase{"GroupWritableFileStaysSo",
                 [](const TestFolder& f) {
                   f.write("a.txt", "old\r\n");
                   setMode("a.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::group_write);
                 },
                 "a.txt", true, "", {"a.txt 0660 new\r\n"}},
        SaveCase{"LinkIsWrittenThrough",
                 [](const TestFolder& f) {
                   f.write("real/b.txt", "old\r\n");
                   fs::create_symlink("real/b.txt", "a.txt");
                 },
                 "a.txt", true, "", {"a.txt -> real/b.txt", "real/", "real/b.txt 0644 new\r\n"}},
        SaveCase{"LinkToALinkIsWrittenThrough",
                 [](const TestFolder& f) {
                   f.write("real/b.txt", "old\r\n");
                   fs::create_symlink("b.txt", "real/c.txt");
                   fs::create_symlink("real/c.txt", "a.txt");
                 },
                 "a.txt", true, "",
                 {"a.txt -> real/c.txt", "real/", "real/b.txt 0644 new\r\n", "real/c.txt -> b.txt"}},
        SaveCase{"LinkToAMissingFileMakesIt",
                 [](const TestFolder& f) {
                   f.makeFolder("real");
                   fs::create_symlink("real/b.txt", "a.txt");
                 },
                 "a.txt", true, "", {"a.txt -> real/b.txt", "real/", "real/b.txt 0644 new\r\n"}},
        SaveCase{"ReadOnlyFileIsNotReplaced",
                 [](const TestFolder& f) {
                   f.write("a.txt", "old\r\n");
                   // 0440 gives the owner no write bit, so the save is refused with "it is
                   // read-only", and the old file and its bits stay.
                   setMode("a.txt", fs::perms::owner_read | fs::perms::group_read);
                 },
                 "a.txt", false, "it is read-only", {"a.txt 0440 old\r\n"}},
        SaveCase{"ReadOnlyFileBehindALinkIsNotReplaced",
                 [](const TestFolder& f) {
                   f.write("b.txt", "old\r\n");
                   setMode("b.txt", fs::perms::owner_read);
                   fs::create_symlink("b.txt", "a.txt");
                 },
                 "a.txt", false, "it is read-only", {"a.txt -> b.txt", "b.txt 0400 old\r\n"}},
        SaveCase{"FolderThatTakesNoNewFile",
                 [](const TestFolder& f) {
                   f.write("ele/a.txt", "old\r\n");
                   // "ele" can be read and searched but not written, so it cannot take a temporary
                   // file, even though "ele/a.txt" itself is writable.
                   setMode("ele", fs::perms::owner_read | fs::perms::owner_exec);
                 },
                 "ele/a.txt", false, "the folder \"ele\" is read-only", {"ele/", "ele/a.txt 0644 old\r\n"}},
        SaveCase{"ReadOnlyWorkingFolder",
                 [](const TestFolder& f) { setMode(f.path(), fs::perms::owner_read | fs::perms::owner_exec); },
                 "a.txt", false, "the working folder is read-only", {}},
        SaveCase{"PipeIsNotWrittenTo", [](const TestFolder&) { ASSERT_EQ(::mkfifo("a.txt", 0644), 0); },
                 "a.txt", false, "it is not a regular file", {"a.txt/"}},
        SaveCase{"LeftoversOfThisFileAreRemoved",
                 [](const TestFolder& f) {
                   f.write("a.txt", "old\r\n");
                   // A dot, the target's name, ".tmp-" and six letters or digits make a name of
                   // the writer's own, so the save removes this leftover and the next. It keeps
                   // b.txt's and "notmine", which has seven characters.
                   f.write(".a.txt.tmp-Ab12Cd", "half a sav");
                   f.write(".a.txt.tmp-zzzzzz", "");
                   f.write(".b.txt.tmp-Ab12Cd", "another file's");
                   f.write(".a.txt.tmp-notmine", "not a name the writer makes");
                 },
                 "a.txt", true, "",
                 {"a.txt 0644 new\r\n", ".b.txt.tmp-Ab12Cd 0644 another file's",
                  ".a.txt.tmp-notmine 0644 not a name the writer makes"}}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST(TextFileWriter, FailedWriteIsReportedAndLeavesTheOldFile) {
  TestFolder folder;
  folder.write("a.txt", "old\r\n");
  // A file size limit below the text's length makes the write itself fail.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string why;
  const bool saved = saveFileAtomically("a.txt", std::string(4096, 'x'), &why);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(saved);
  // rfind at position 0 checks that the reason begins with this prefix; the rest is the system's
  // text.
  EXPECT_EQ(why.rfind("the file could not be written: ", 0), 0u) << why;
  // The listing shows both that the old file is untouched and that no temporary file was left.
  EXPECT_EQ(listing(folder), (std::set<std::string>{"a.txt 0644 old\r\n"}));
}

struct TemporaryNameCase {
  const char* fileName;
  const char* target;
  bool isTemporary;
};

class TemporaryName : public ::testing::TestWithParam<TemporaryNameCase> {};

TEST_P(TemporaryName, IsRecognisedForItsTargetOnly) {
  const TemporaryNameCase& c = GetParam();
  EXPECT_EQ(isTemporaryFileOf(c.fileName, c.target), c.isTemporary) << c.fileName << " of " << c.target;
}

// A temporary name matches only for its own target, and only with exactly six characters after
// ".tmp-" and a leading dot; five or seven characters, no dot, or the target's own name do not
// match.
INSTANTIATE_TEST_SUITE_P(Table, TemporaryName,
                         ::testing::Values(TemporaryNameCase{".F2B.dat.tmp-a1B2c3", kResultFile, true},
                                           TemporaryNameCase{".F2B.dat.tmp-a1B2c3", kRequestFile, false},
                                           TemporaryNameCase{".F2B.dat.tmp-a1B2c", kResultFile, false},
                                           TemporaryNameCase{".F2B.dat.tmp-a1B2c34", kResultFile, false},
                                           TemporaryNameCase{"F2B.dat.tmp-a1B2c3", kResultFile, false},
                                           TemporaryNameCase{kResultFile, kResultFile, false}));

TEST(TextFileWriter, FolderOfTheTargetsNameIsLeftAlone) {
  // A folder where the target would go: refused before anything is made.
  TestFolder folder;
  folder.makeFolder("a.txt");
  std::string why;
  EXPECT_FALSE(saveFileAtomically("a.txt", "new\r\n", &why));
  EXPECT_EQ(why, "a folder of that name exists");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"a.txt/"}));
}

// A save of `contents` to `target` killed half way, in a child process whose file size
// limit the write overruns: what it leaves is what a crash leaves.
void saveKilledHalfWay(const std::string& target, const std::string& contents) {
  // In the child, SIGXFSZ keeps its default action, so the save is killed once its write passes 8
  // bytes and leaves what a crash would. _exit stops the child before it runs the test framework's
  // exit code.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit small{};
    small.rlim_cur = small.rlim_max = 8;
    ::setrlimit(RLIMIT_FSIZE, &small);
    saveFileAtomically(target, contents);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
}

// Every name the file system takes saves, the longest ones included: the temporary name
// beside the target is cut to fit, and stays one that the next save of that target, and
// only of that target, recognises and removes.
class LongName : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LongName, SavesAndCleansUpItsTemporaryFiles) {
  const std::size_t length = GetParam();
  TestFolder folder;
  // Adding a dot, ".tmp-" and six characters to a name adds 12 bytes: 243 + 12 is 255 and fits,
  // while at 244 the temporary name would be 256 bytes and must be cut. sameStart differs only in
  // its extension.
  const std::string name = std::string(length - 4, 'n') + ".csv";
  const std::string sameStart = std::string(length - 4, 'n') + ".bmp";
  ASSERT_EQ(name.size(), length);
  std::string why;
  ASSERT_TRUE(saveFileAtomically(name, "first\r\n", &why)) << why;
  EXPECT_EQ(folder.read(name), "first\r\n");

  // 64 bytes passes the child's 8-byte limit, so the temporary file is left behind.
  saveKilledHalfWay(name, std::string(64, 'x'));
  std::vector<std::string> leftovers;
  for (const auto& e : fs::directory_iterator(folder.path())) {
    if (e.path().filename() != name) leftovers.push_back(e.path().filename().string());
  }
  ASSERT_EQ(leftovers.size(), 1u);
  const std::string& leftover = leftovers[0];
  EXPECT_LE(leftover.size(), 255u);
  EXPECT_EQ(leftover[0], '.');
  // The leftover must not end in ".csv", so it is not taken for a file of that kind.
  EXPECT_EQ(leftover.find(".csv", leftover.size() - 4), std::string::npos) << "listed as a CSV file";
  EXPECT_TRUE(isTemporaryFileOf(leftover, name)) << leftover;
  EXPECT_FALSE(isTemporaryFileOf(leftover, sameStart)) << leftover;

  ASSERT_TRUE(saveFileAtomically(name, "second\r\n", &why)) << why;
  // The second save removes the leftover of the killed one.
  EXPECT_EQ(listing(folder), (std::set<std::string>{name + " 0644 second\r\n"}));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongName, ::testing::Values(20u, 243u, 244u, 250u, 255u));

// When the folder cannot be synced after the rename, the new file is in place: the outcome
// says so, apart from a failure that left the old file.
TEST(TextFileWriter, FolderThatCannotBeSyncedLeavesTheNewFileInPlaceAndSaysSo) {
  TestFolder folder;
  folder.write("a.txt", "old\r\n");
  std::string why;
  SaveOutcome outcome = SaveOutcome::Failed;
  {
    // While FailingFolderSync is in scope, syncing the folder fails. saveFile then reports
    // Unsynced, not Failed, because the rename has already put the new file in place.
    const quilbo::test::FailingFolderSync failing;
    outcome = saveFile("a.txt", "new\r\n", &why);
  }
  EXPECT_EQ(outcome, SaveOutcome::Unsynced);
  EXPECT_EQ(why.rfind("the folder could not be synced: ", 0), 0u) << why;
  EXPECT_EQ(listing(folder), (std::set<std::string>{"a.txt 0644 new\r\n"}));
  // Once the fault is out of scope, the same save gives Saved.
  EXPECT_EQ(saveFile("a.txt", "again\r\n", &why), SaveOutcome::Saved);
}

}  // namespace
