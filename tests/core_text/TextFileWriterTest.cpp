/*
 * Checks that the text file writer collects lines and writes them on save, ending each with CR LF.
 * Saving replaces an existing file whole and leaves no other file beside it. On failure, save
 * returns false with a reason and leaves the target as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFolder.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kStartMarkerFile;

using quilbo::text::TextFileWriter;

namespace {

TEST(TextFileWriter, EndsEveryLineWithCrLf) {
  quilbo::test::TestFolder folder;
  TextFileWriter w;
  w.writeLine("Start");
  ASSERT_TRUE(w.save(kStartMarkerFile));
  EXPECT_EQ(folder.read(kStartMarkerFile), "Start\r\n");
}

TEST(TextFileWriter, ReplacesAnExistingFileAndLeavesNoTemporaryFile) {
  quilbo::test::TestFolder folder;
  folder.write("a.txt", "old contents that are longer\r\n");
  TextFileWriter w;
  w.writeLine("new");
  ASSERT_TRUE(w.save("a.txt"));
  EXPECT_EQ(folder.read("a.txt"), "new\r\n");
  // Counting the folder's entries shows that no temporary file remains beside a.txt after the
  // replace.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(folder.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(TextFileWriter, FailureLeavesTheOldFileAndReportsWhy) {
  quilbo::test::TestFolder folder;
  TextFileWriter w;
  w.writeLine("x");
  std::string error;
  EXPECT_FALSE(w.save("no-such-folder/a.txt", &error));
  EXPECT_FALSE(error.empty());
  folder.makeFolder("adir");
  // Saving onto a folder's path must fail and leave the folder in place.
  EXPECT_FALSE(w.save("adir", &error));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/adir"));
}

}  // namespace
