/*
 * Tests a reader that walks text a line or a comma-separated item at a time, either from a string
 * held in memory or from a file opened by path and read in pieces. Reading from a file must give
 * the same lines and items as reading the same text from memory, whether lines end in CRLF, LF or
 * a bare CR, and a line cut short by a bound is passed over by the next read. Opening succeeds
 * only for a regular file, links followed, and otherwise gives a reason. Other tests check that a
 * large file is read no further than the lines asked for, that keepTaken records the bytes
 * consumed, that a failed read is told apart from the end of the file through failed() and
 * failure(), and how the bounded and whole-character line reads behave.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/BytesRead.h"
#include "support/ReadFault.h"
#include "support/TestFolder.h"
#include "text/DecimalText.h"
#include "text/LenientNumber.h"
#include "text/SequentialReader.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kUserNameFile;

using quilbo::text::fixedField;
using quilbo::text::SequentialReader;

namespace {

TEST(SequentialReader, ReadsLinesEndedByCrLfOrLf) {
  // The third text has no ending after "two": that last line is still returned, and only the read
  // after it gives false.
  for (const std::string text : {"one\r\ntwo\r\n", "one\ntwo\n", "one\ntwo"}) {
    SequentialReader r(text);
    std::string line;
    ASSERT_TRUE(r.readLine(line));
    EXPECT_EQ(line, "one");
    ASSERT_TRUE(r.readLine(line));
    EXPECT_EQ(line, "two");
    EXPECT_FALSE(r.readLine(line));
  }
}

TEST(SequentialReader, ItemEndsAtCommaOrLineEnd) {
  // Blanks around an item are dropped, so " second" after the comma gives "second" and "  Blanks
  // " gives "Blanks"; the item's line end is taken with it.
  SequentialReader r("Nora Lind, second\r\n  Blanks  \r\n");
  std::string item;
  ASSERT_TRUE(r.readItem(item));
  EXPECT_EQ(item, "Nora Lind");
  ASSERT_TRUE(r.readItem(item));
  EXPECT_EQ(item, "second");
  ASSERT_TRUE(r.readItem(item));
  EXPECT_EQ(item, "Blanks");
  EXPECT_FALSE(r.readItem(item));
}

TEST(SequentialReader, EmptyFileHasNothingToRead) {
  SequentialReader r("");
  std::string item;
  EXPECT_FALSE(r.readItem(item));
  EXPECT_FALSE(r.readLine(item));
}

TEST(SequentialReader, OpenFailsForMissingFileAndReadsAnExistingOne) {
  quilbo::test::TestFolder folder;
  // Without a pointer for the reason, a missing file still gives an empty optional.
  EXPECT_FALSE(SequentialReader::open("missing.txt").has_value());
  folder.write(kUserNameFile, "Nora Lind\r\n");
  auto r = SequentialReader::open(kUserNameFile);
  ASSERT_TRUE(r.has_value());
  std::string item;
  ASSERT_TRUE(r->readItem(item));
  EXPECT_EQ(item, "Nora Lind");
}

// What a path names decides whether it is read: only a regular file is, and a pipe or a
// device is turned down at once, without waiting on it.
struct OpenCase {
  const char* name;
  // Run inside a fresh TestFolder; the "Missing" case makes nothing, so open meets a name with no
  // entry at all.
  void (*prepare)(const quilbo::test::TestFolder& folder);  // makes "target"
  bool opens;
  const char* why;  // the reason given when it does not open
  int systemError = 0;  // when not 0, the reason is the system's text for this error, in its locale's language
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class SequentialReaderOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(SequentialReaderOpen, OpensOnlyARegularFile) {
  const OpenCase& c = GetParam();
  quilbo::test::TestFolder folder;
  c.prepare(folder);
  std::string why;
  auto reader = SequentialReader::open("target", &why);
  ASSERT_EQ(reader.has_value(), c.opens) << why;
  if (reader) {
    std::string line;
    ASSERT_TRUE(reader->readLine(line));
    EXPECT_EQ(line, "Nora Lind");
  } else {
    // For a system error the expected text is built with strerror while the test runs, so the
    // comparison holds in any locale.
    EXPECT_EQ(why, c.systemError != 0 ? std::string(std::strerror(c.systemError)) : std::string(c.why));
  }
}

// A fifo without a writer would block an ordinary open, so if open waited on it, PipeWithoutWriter
// would hang rather than fail. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, SequentialReaderOpen,
    ::testing::Values(
        OpenCase{"RegularFile", [](const quilbo::test::TestFolder& f) { f.write("target", "Nora Lind\r\n"); },
                 true, ""},
        OpenCase{"LinkToARegularFile",
                 [](const quilbo::test::TestFolder& f) {
                   f.write("real", "Nora Lind\r\n");
                   // The link is relative and resolves beside itself to "real", so open follows it
                   // to a regular file and reads it.
                   std::filesystem::create_symlink("real", "target");
                 },
                 true, ""},
        OpenCase{"Missing", [](const quilbo::test::TestFolder&) {}, false, "", ENOENT},
        OpenCase{"Folder", [](const quilbo::test::TestFolder& f) { f.makeFolder("target"); }, false,
                 "it is a folder"},
        OpenCase{"PipeWithoutWriter", [](const quilbo::test::TestFolder&) { ASSERT_EQ(::mkfifo("target", 0644), 0); },
                 false, "it is not a regular file"},
        OpenCase{"ZeroDevice",
                 [](const quilbo::test::TestFolder&) { std::filesystem::create_symlink("/dev/zero", "target"); },
                 false, "it is not a regular file"}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST(SequentialReader, ReadsNoMoreOfALargeFileThanTheLinesAskedFor) {
  quilbo::test::TestFolder folder;
  // A name line, then 200 MB of zero bytes (no line end), made without writing them.
  folder.write("large", "Nora Lind\r\n");
  // resize_file pads the file with zero bytes up to 200 MB: the 11 bytes of the name line, then
  // zeros with no line end.
  std::filesystem::resize_file("large", 200u * 1024u * 1024u);
  // The difference in this counter from the test support, taken after the reader's block ends,
  // bounds how much of the file the reader read.
  const std::uint64_t before = quilbo::test::bytesReadSoFar();
  {
    auto reader = SequentialReader::open("large");
    ASSERT_TRUE(reader.has_value());
    std::string line;
    ASSERT_TRUE(reader->readLine(line));
    EXPECT_EQ(line, "Nora Lind");
    // Part of the next line, which is never ended: only what is kept is read.
    ASSERT_TRUE(reader->readLine(line, 30));
    // Bound 30 keeps 30 zero bytes; the call still succeeds although the line has no end.
    EXPECT_EQ(line, std::string(30, '\0'));
  }
  // Under 1 MB of a 200 MB file shows that the reader did not search the unended line through to
  // its end.
  EXPECT_LT(quilbo::test::bytesReadSoFar() - before, 1024u * 1024u);
}

// What a reader keeps of its file is what it read: all of a file read to its end, across
// its pieces; of a large file only a little beyond the lines asked for.
TEST(SequentialReader, KeepsTheBytesItTakesFromTheFile) {
  quilbo::test::TestFolder folder;
  std::string text;
  // Builds just over 300 KB of lines numbered from 0, odd ones ending in CRLF and even ones in LF,
  // so that the file spans several read pieces. "no end" then follows as a last line with no
  // ending.
  for (int i = 0; text.size() < 300u * 1024u; ++i) text += "line " + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
  folder.write("several pieces", text + "no end");
  {
    auto reader = SequentialReader::open("several pieces");
    ASSERT_TRUE(reader.has_value());
    // Called before any read, so taken() should hold every byte taken from the start of the file.
    reader->keepTaken();
    std::string line;
    while (reader->readLine(line)) {
    }
    // Once readLine returns false, line still holds the last line it gave, "no end".
    EXPECT_EQ(line, "no end");
    EXPECT_TRUE(reader->taken() == text + "no end");
  }
  {
    auto reader = SequentialReader::open("several pieces");
    ASSERT_TRUE(reader.has_value());
    reader->keepTaken();
    std::string line;
    ASSERT_TRUE(reader->readLine(line));
    ASSERT_TRUE(reader->readLine(line));
    EXPECT_EQ(line, "line 1");
    const std::string taken = reader->taken();
    EXPECT_GE(taken.size(), std::string("line 0\nline 1\r\n").size());
    // After two lines only about one piece has been taken: at least the 15 bytes of those lines,
    // under 128 KB, and a prefix of the file.
    EXPECT_LT(taken.size(), 128u * 1024u);
    EXPECT_TRUE(text.compare(0, taken.size(), taken) == 0);
  }
  // Over text in memory, the text itself.
  SequentialReader inMemory("a\r\nb\r\n");
  // Over text in memory taken() is the whole text, with no keepTaken and before any read.
  EXPECT_EQ(inMemory.taken(), "a\r\nb\r\n");
}

TEST(SequentialReader, ShortenedLineIsPassedOverByTheNextRead) {
  SequentialReader r("abcdefgh\r\nsecond, item\nthird");
  std::string line;
  ASSERT_TRUE(r.readLine(line, 3));
  EXPECT_EQ(line, "abc");
  // The first read kept "abc" of "abcdefgh"; this item read passes over "defgh" and its CRLF and
  // stops at the comma after "second".
  ASSERT_TRUE(r.readItem(line));
  EXPECT_EQ(line, "second");
  // Bound 0 keeps nothing of the rest of the line, " item", but the call succeeds and moves past
  // its LF.
  ASSERT_TRUE(r.readLine(line, 0));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(r.readLine(line, 100));
  EXPECT_EQ(line, "third");
  // "third" had no line end and was read whole, so nothing is left and even a bounded read returns
  // false.
  EXPECT_FALSE(r.readLine(line, 3));
}

TEST(SequentialReader, FileReadInPiecesGivesWhatTheWholeTextGives) {
  // Lines and items that straddle the pieces in which a file is read.
  std::string text;
  for (int k = 0; k < 30000; ++k) {
    // Each line is "line k, " plus shortText(k * 0.5); every third ends in LF and the others in
    // CRLF, and 30000 lines are enough for some lines to straddle the pieces.
    text += "line " + std::to_string(k) + ", " + quilbo::text::shortText(k * 0.5) + (k % 3 == 0 ? "\n" : "\r\n");
  }
  quilbo::test::TestFolder folder;
  folder.write("many", text);
  auto fromFile = SequentialReader::open("many");
  ASSERT_TRUE(fromFile.has_value());
  SequentialReader fromText(text);
  for (int k = 0; k < 30000; ++k) {
    std::string a, b;
    // Even lines are read whole; each odd line is read as two items, "line k" and the number,
    // whose item read also takes the line end. Both readers stay in step, and parseLenient of the
    // number gives back k * 0.5.
    if (k % 2 == 0) {
      ASSERT_TRUE(fromFile->readLine(a));
      ASSERT_TRUE(fromText.readLine(b));
      ASSERT_EQ(a, b) << k;
    } else {
      ASSERT_TRUE(fromFile->readItem(a));
      ASSERT_TRUE(fromText.readItem(b));
      ASSERT_EQ(a, b) << k;
      ASSERT_TRUE(fromFile->readItem(a));
      ASSERT_TRUE(fromText.readItem(b));
      ASSERT_EQ(a, b) << k;
      ASSERT_EQ(quilbo::text::parseLenient(a), k * 0.5) << k;
    }
  }
  std::string rest;
  // All 30000 lines were taken, so the file reader is at its end.
  EXPECT_FALSE(fromFile->readLine(rest));
}

// Columns count from 1: column 1 with width 9 takes the first field, and column 11 takes the
// second. A line ending inside the field gives what is there ("2.000E"), and a field past the end,
// or column 0, gives an empty text.
struct FieldCase {
  const char* line;
  std::size_t column;
  std::size_t width;
  const char* expected;
};

class FixedField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FixedField, TakesTheColumns) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(std::string(fixedField(c.line, c.column, c.width)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, FixedField,
                         ::testing::Values(FieldCase{"1.000E-03 2.000E+00", 1, 9, "1.000E-03"},
                                           FieldCase{"1.000E-03 2.000E+00", 11, 9, "2.000E+00"},
                                           FieldCase{"1.000E-03 2.000E", 11, 9, "2.000E"},
                                           FieldCase{"1.000E-03", 11, 9, ""},
                                           FieldCase{"abc", 0, 9, ""}));

TEST(SequentialReader, LineNumberCountsALineReadInPartAsRead) {
  SequentialReader r("abcdef\r\n 7\r\n");
  std::string line;
  ASSERT_TRUE(r.readLine(line, 3));
  EXPECT_EQ(line, "abc");
  // Only "abc" of the first line was kept, yet the count is already 2: a line read in part counts
  // as read.
  EXPECT_EQ(r.lineNumber(), 2);
  std::string item;
  // " 7" gives "7", and the item read also takes the line end, so the count moves to 3.
  ASSERT_TRUE(r.readItem(item));
  EXPECT_EQ(item, "7");
  EXPECT_EQ(r.lineNumber(), 3);
}

TEST(SequentialReader, LineNumberFollowsLinesOfEveryEnding) {
  // The third text ends lines with a bare CR and has no final ending; lineNumber starts at 1 and
  // names the line that the next read gets.
  for (const std::string text : {"a\r\nb\r\nc\r\n", "a\nb\nc\n", "a\rb\rc"}) {
    SequentialReader r(text);
    std::string line;
    for (int expected = 1; expected <= 3; ++expected) {
      // The text's size is streamed to tell which of the three texts failed.
      EXPECT_EQ(r.lineNumber(), expected) << text.size();
      ASSERT_TRUE(r.readLine(line));
    }
    EXPECT_FALSE(r.readLine(line));
  }
}

}  // namespace

namespace {

// A read of the file that fails is told as a failure, never taken as the end of the file:
// the read that meets it returns false like those after it.
TEST(SequentialReader, FailedReadIsToldApartFromTheEndOfTheFile) {
  quilbo::test::TestFolder folder;
  folder.write("data", "abc\r\ndefgh\r\nijk\r\n");
  auto whole = SequentialReader::open("data");
  ASSERT_TRUE(whole.has_value());
  std::string line;
  while (whole->readLine(line)) {
  }
  // Read to its end without a fault, the file is not marked failed.
  EXPECT_FALSE(whole->failed());

  quilbo::test::ReadFault fault(8);  // inside "defgh"
  auto reader = SequentialReader::open("data");
  ASSERT_TRUE(reader.has_value());
  ASSERT_TRUE(reader->readLine(line));
  EXPECT_EQ(line, "abc");
  // The read that meets the fault returns false as it would at the end of the file; failed() tells
  // the two apart, and failure() gives the system's text for EIO.
  EXPECT_FALSE(reader->readLine(line));
  EXPECT_TRUE(reader->failed());
  EXPECT_EQ(reader->failure(), std::strerror(EIO));
  // After the failure, every kind of read reports it: readItem gives false, and readBoundedLine
  // gives Failed rather than Ended.
  EXPECT_FALSE(reader->readItem(line));
  EXPECT_EQ(reader->readBoundedLine(line, 10), SequentialReader::LineRead::Failed);
}

TEST(SequentialReader, FailedReadEndsItemsToo) {
  quilbo::test::TestFolder folder;
  folder.write("data", "1.5, 2.5\r\n3.5\r\n");
  quilbo::test::ReadFault fault(6);  // inside "2.5"
  auto reader = SequentialReader::open("data");
  ASSERT_TRUE(reader.has_value());
  std::string item;
  ASSERT_TRUE(reader->readItem(item));
  EXPECT_EQ(item, "1.5");
  // The second item straddles the fault, so it is not returned in part; the read fails.
  EXPECT_FALSE(reader->readItem(item));
  EXPECT_TRUE(reader->failed());
}

struct BoundedCase {
  const char* name;
  std::string text;
  SequentialReader::LineRead read;
  std::string kept;
};

class BoundedLine : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(BoundedLine, TellsAWholeLineFromALongerOne) {
  SequentialReader r(GetParam().text);
  std::string line;
  // With bound 4, a line of at most 4 bytes is Whole. A longer one is TooLong and keeps bound + 1
  // bytes, "abcde", which shows that there was more. Empty text gives Ended.
  EXPECT_EQ(r.readBoundedLine(line, 4), GetParam().read);
  EXPECT_EQ(line, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoundedLine,
    ::testing::Values(BoundedCase{"Shorter", "ab\r\nnext", SequentialReader::LineRead::Whole, "ab"},
                      BoundedCase{"AsLongAsTheBound", "abcd\r\nnext", SequentialReader::LineRead::Whole, "abcd"},
                      BoundedCase{"Longer", "abcdefgh\r\nnext", SequentialReader::LineRead::TooLong, "abcde"},
                      BoundedCase{"NothingLeft", "", SequentialReader::LineRead::Ended, ""}),
    [](const ::testing::TestParamInfo<BoundedCase>& info) { return std::string(info.param.name); });

TEST(SequentialReader, TextLineKeepsWholeCharactersWithinItsBound) {
  // "é" is two bytes and "€" three: a bound inside either drops the character whole.
  SequentialReader r("ab\xC3\xA9z\r\nab\xE2\x82\xAC\r\nab\xE2\x82\xAC\r\n");
  std::string line;
  // Bound 3 ends inside the two-byte character after "ab" and bound 4 inside the three-byte one,
  // so both keep "ab"; bound 5 fits the three-byte character whole.
  ASSERT_TRUE(r.readTextLine(line, 3));
  EXPECT_EQ(line, "ab");
  ASSERT_TRUE(r.readTextLine(line, 4));
  EXPECT_EQ(line, "ab");
  ASSERT_TRUE(r.readTextLine(line, 5));
  EXPECT_EQ(line, "ab\xE2\x82\xAC");
}

}  // namespace
