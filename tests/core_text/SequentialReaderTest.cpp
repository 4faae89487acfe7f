/*
 * Exercises the sequential text reader, built from a string or opened through its factory. The
 * tests check how it splits lines, comma-ended items, blank-ended numbers and lenient number
 * fields, and how its line counter advances. A parameterized suite checks fixedField, which cuts a
 * field out of a line by column and width. Each test reads one reader from start to end in the
 * order the data appears, and a false return marks the end of input.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "text/SequentialReader.h"

using quilbo::text::fixedField;
using quilbo::text::SequentialReader;

namespace {

TEST(SequentialReader, ReadsLinesEndedByCrLfOrLf) {
  // Each of the three texts uses one ending style; the last has no final line end, so a closing
  // line without a terminator still counts as a line.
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
  // Items lose surrounding blanks, so "  Blanks  " comes back as "Blanks", and the line end after
  // "second" ends that item just as a comma does.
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
  double v = 1;
  EXPECT_FALSE(r.readNumber(v));
}

TEST(SequentialReader, NumberItemsEndAtBlankCommaOrLineEnd) {
  // "1." reads as 1.0 and " .001205" as 0.001205, so leading blanks and a missing whole or
  // fraction part are accepted; the last line mixes a blank and a comma as separators.
  SequentialReader r("Water\r\n  1.\r\n .001205\r\n 36\r\n1.5 2.5,3.5\r\n");
  std::string name;
  double a = 0, b = 0, c = 0;
  ASSERT_TRUE(r.readLine(name));
  EXPECT_EQ(name, "Water");
  ASSERT_TRUE(r.readNumber(a));
  ASSERT_TRUE(r.readNumber(b));
  ASSERT_TRUE(r.readNumber(c));
  EXPECT_DOUBLE_EQ(a, 1.0);
  EXPECT_DOUBLE_EQ(b, 0.001205);
  EXPECT_DOUBLE_EQ(c, 36);
  double x = 0, y = 0, z = 0;
  ASSERT_TRUE(r.readNumber(x));
  ASSERT_TRUE(r.readNumber(y));
  ASSERT_TRUE(r.readNumber(z));
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, 2.5);
  EXPECT_DOUBLE_EQ(z, 3.5);
  EXPECT_FALSE(r.readNumber(x));
}

TEST(SequentialReader, OpenFailsForMissingFileAndReadsAnExistingOne) {
  quilbo::test::TestFolder folder;
  // open returns an empty optional for a missing file, and the relative paths reach the files
  // TestFolder writes.
  EXPECT_FALSE(SequentialReader::open("missing.txt").has_value());
  folder.write("ele/User.txt", "Nora Lind\r\n");
  auto r = SequentialReader::open("ele/User.txt");
  ASSERT_TRUE(r.has_value());
  std::string item;
  ASSERT_TRUE(r->readItem(item));
  EXPECT_EQ(item, "Nora Lind");
}

struct FieldCase {
  const char* line;
  std::size_t column;
  std::size_t width;
  const char* expected;
};

class FixedField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FixedField, TakesTheColumns) {
  const FieldCase& c = GetParam();
  // Columns count from 1: column 11 with width 9 covers characters 11 to 19. A line shorter than
  // the field yields the part that exists ("2.000E"), and a field starting past the end, or at
  // column 0, yields "".
  EXPECT_EQ(std::string(fixedField(c.line, c.column, c.width)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, FixedField,
                         ::testing::Values(FieldCase{"1.000E-03 2.000E+00", 1, 9, "1.000E-03"},
                                           FieldCase{"1.000E-03 2.000E+00", 11, 9, "2.000E+00"},
                                           FieldCase{"1.000E-03 2.000E", 11, 9, "2.000E"},
                                           FieldCase{"1.000E-03", 11, 9, ""},
                                           FieldCase{"abc", 0, 9, ""}));

TEST(SequentialReader, NumberFieldTellsWhatTheItemHeld) {
  // "1.5" ends at a blank and "xx.xxE-01" holds no number. "9.99E+999" overflows a double, so it
  // reports TooLarge and its value is not compared. The empty second line gives one Blank field,
  // then "  7" reads as 7.
  SequentialReader r("1.5 xx.xxE-01,9.99E+999\r\n\r\n  7\r\n");
  const struct {
    quilbo::text::FieldKind kind;
    double value;
    int line;  // the line the item stands on
  } expected[] = {{quilbo::text::FieldKind::Number, 1.5, 1},
                  {quilbo::text::FieldKind::NoNumber, 0, 1},
                  {quilbo::text::FieldKind::TooLarge, 0, 1},
                  {quilbo::text::FieldKind::Blank, 0, 2},
                  {quilbo::text::FieldKind::Number, 7, 3}};
  for (const auto& e : expected) {
    // lineNumber counts from 1 and names the line the next field starts on: it is 2 before the
    // Blank field and 4 once the 7 has been read.
    EXPECT_EQ(r.lineNumber(), e.line);
    quilbo::text::LenientField field;
    ASSERT_TRUE(r.readNumberField(field));
    EXPECT_EQ(field.kind, e.kind) << "line " << e.line;
    if (e.kind != quilbo::text::FieldKind::TooLarge) {
      EXPECT_EQ(field.value, e.value);
    }
  }
  EXPECT_EQ(r.lineNumber(), 4);
  quilbo::text::LenientField field;
  EXPECT_FALSE(r.readNumberField(field));
}

TEST(SequentialReader, LineNumberFollowsLinesOfEveryEnding) {
  // A lone carriage return also ends a line for counting, as in "a\rb\rc".
  for (const std::string text : {"a\r\nb\r\nc\r\n", "a\nb\nc\n", "a\rb\rc"}) {
    SequentialReader r(text);
    std::string line;
    for (int expected = 1; expected <= 3; ++expected) {
      // The text size is printed only to tell which of the three inputs failed.
      EXPECT_EQ(r.lineNumber(), expected) << text.size();
      ASSERT_TRUE(r.readLine(line));
    }
    EXPECT_FALSE(r.readLine(line));
  }
}

}  // namespace
