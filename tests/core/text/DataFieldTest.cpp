/*
 * Checks the text module's field reader and its locale-independent decimal conversions through
 * three parameterized suites and one plain test. readDataField turns the text of one field into a
 * kind and a value, and damaged() must be true exactly for the kinds other than Number and Blank.
 * An optional DecimalPoint::Required argument adds the point rule on top of the plain reading.
 * decimalToDouble, decimalToFloat, scientificText and shortText are run with LC_NUMERIC switched
 * to the environment's locale, which is put back from its saved name at the end of each test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "text/DataField.h"
#include "text/DecimalText.h"

using quilbo::text::DataFieldKind;
using quilbo::text::readDataField;

namespace {

// One row of the field table: the input text, the kind it must read as, and the value expected;
// every row that is not a Number expects 0, so a blank or damaged field must leave its value at 0.
struct DataFieldCase {
  std::string text;
  DataFieldKind kind;
  double value;
};

// Lets gtest show a failing row as its quoted text rather than as the raw bytes of the struct.
void PrintTo(const DataFieldCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DataFieldReading : public ::testing::TestWithParam<DataFieldCase> {};

// A field is one number with blanks around it; everything else is damage or blank.
TEST_P(DataFieldReading, TakesOneNumberOrTellsTheDamage) {
  const DataFieldCase& c = GetParam();
  const quilbo::text::DataField f = readDataField(c.text);
  EXPECT_EQ(f.kind, c.kind);
  EXPECT_DOUBLE_EQ(f.value, c.value);
  // damaged() is checked as the complement of the two good kinds, so this test expects any other
  // kind, including one added to DataFieldKind later, to report damage.
  EXPECT_EQ(f.damaged(), c.kind != DataFieldKind::Number && c.kind != DataFieldKind::Blank);
}

// The rows show that blanks or a tab around the number are allowed, that a 'd' exponent reads like
// 'e' ("-2.5d1" is -25), that an exponent marker without digits ("5.006E-", ".2260E") makes the
// field TrailingText instead of being cut short, that "nan" is NoNumber and that an exponent past
// the double range is TooLarge; the NUL row is built with an explicit length of 9 so the NUL byte
// stays inside the string.
INSTANTIATE_TEST_SUITE_P(
    Texts, DataFieldReading,
    ::testing::Values(
        DataFieldCase{"1.000E-03", DataFieldKind::Number, 0.001},
        DataFieldCase{" 4.075E+03", DataFieldKind::Number, 4075},
        DataFieldCase{"4.075E+03  ", DataFieldKind::Number, 4075},
        DataFieldCase{"\t.001205", DataFieldKind::Number, 0.001205},
        DataFieldCase{"1.", DataFieldKind::Number, 1},
        DataFieldCase{"-2.5d1", DataFieldKind::Number, -25},
        DataFieldCase{"1.0E-0", DataFieldKind::Number, 1},
        DataFieldCase{"", DataFieldKind::Blank, 0},
        DataFieldCase{"         ", DataFieldKind::Blank, 0},
        DataFieldCase{"xx.xxE-01", DataFieldKind::NoNumber, 0},
        DataFieldCase{"-", DataFieldKind::NoNumber, 0},
        DataFieldCase{".", DataFieldKind::NoNumber, 0},
        DataFieldCase{"nan", DataFieldKind::NoNumber, 0},
        DataFieldCase{"9.99E+999", DataFieldKind::TooLarge, 0},
        // A record cut inside its last field, a NUL for a digit, a line shifted by one.
        DataFieldCase{"5.006E-", DataFieldKind::TrailingText, 0},
        DataFieldCase{".2260E", DataFieldKind::TrailingText, 0},
        DataFieldCase{std::string("1.099E-0\0", 9), DataFieldKind::TrailingText, 0},
        DataFieldCase{"0 4.381E-", DataFieldKind::TrailingText, 0},
        DataFieldCase{"1 2", DataFieldKind::TrailingText, 0},
        DataFieldCase{"1,5", DataFieldKind::TrailingText, 0},
        DataFieldCase{"1.2.3", DataFieldKind::TrailingText, 0},
        DataFieldCase{"12abc", DataFieldKind::TrailingText, 0}));

// The point rule of a point line's fields: a number must hold a decimal point, which the
// writers always put there. A blank field and other damage are told as without the rule.
struct PointRuleCase {
  // Each text is read twice, once without the rule and once with it, so one row fixes both
  // outcomes.
  std::string text;
  DataFieldKind optional;  // the field read without the rule
  double value;            // its value then
  DataFieldKind required;  // the field read with it
};

void PrintTo(const PointRuleCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DecimalPointRule : public ::testing::TestWithParam<PointRuleCase> {};

TEST_P(DecimalPointRule, RefusesANumberWithoutAPointWhereOneIsRequired) {
  const PointRuleCase& c = GetParam();
  const quilbo::text::DataField optional = readDataField(c.text);
  EXPECT_EQ(optional.kind, c.optional);
  EXPECT_DOUBLE_EQ(optional.value, c.value);
  // With the rule, only a number without a point changes kind, to NoPoint; the rows show this
  // holds even for "1D+999", which is TooLarge without the rule, while Blank and trailing-text
  // damage keep their kind.
  const quilbo::text::DataField required = readDataField(c.text, quilbo::text::DecimalPoint::Required);
  EXPECT_EQ(required.kind, c.required);
  // A value is expected only while the field still reads as a Number; a NoPoint field carries 0,
  // as every other refused field does.
  EXPECT_DOUBLE_EQ(required.value, c.required == DataFieldKind::Number ? c.value : 0.0);
  EXPECT_EQ(required.damaged(), c.required != DataFieldKind::Number && c.required != DataFieldKind::Blank);
}

// Without the rule " 5995E-02" is 5995 times 10 to the -2, that is 59.95; "5.995-02" has no
// exponent marker, so "-02" is trailing text under both rules.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalPointRule,
    ::testing::Values(
        PointRuleCase{" 5995E-02", DataFieldKind::Number, 59.95, DataFieldKind::NoPoint},
        PointRuleCase{" 3717E-04", DataFieldKind::Number, 0.3717, DataFieldKind::NoPoint},
        PointRuleCase{"       12", DataFieldKind::Number, 12, DataFieldKind::NoPoint},
        PointRuleCase{"-7", DataFieldKind::Number, -7, DataFieldKind::NoPoint},
        PointRuleCase{"1D+999", DataFieldKind::TooLarge, 0, DataFieldKind::NoPoint},
        PointRuleCase{"5.995E-02", DataFieldKind::Number, 0.05995, DataFieldKind::Number},
        PointRuleCase{" 5.", DataFieldKind::Number, 5, DataFieldKind::Number},
        PointRuleCase{".5e1", DataFieldKind::Number, 5, DataFieldKind::Number},
        PointRuleCase{"         ", DataFieldKind::Blank, 0, DataFieldKind::Blank},
        PointRuleCase{"5.995-02", DataFieldKind::TrailingText, 0, DataFieldKind::TrailingText},
        PointRuleCase{"5995E-0x", DataFieldKind::TrailingText, 0, DataFieldKind::TrailingText},
        PointRuleCase{"E-02", DataFieldKind::NoNumber, 0, DataFieldKind::NoNumber}));

// The same text is read as a double and as a float; the float result is compared with the expected
// value cast to float.
struct DecimalCase {
  const char* text;
  double value;
};

void PrintTo(const DecimalCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DecimalReading : public ::testing::TestWithParam<DecimalCase> {};

// The point is the decimal point whatever locale the process has taken: a window
// program runs in the user's locale, where it may be a comma.
TEST_P(DecimalReading, ReadsThePointInTheProcessLocale) {
  // The current locale name is copied into a std::string before the switch, because the pointer
  // setlocale returns may be overwritten by the next setlocale call.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // An empty name selects the locale given by the environment, so a comma is exercised only when
  // the suite runs under a locale that uses one.
  std::setlocale(LC_NUMERIC, "");
  EXPECT_DOUBLE_EQ(quilbo::text::decimalToDouble(GetParam().text), GetParam().value);
  EXPECT_FLOAT_EQ(quilbo::text::decimalToFloat(GetParam().text), static_cast<float>(GetParam().value));
  // Restoring here is reached even after a failed EXPECT, which records the failure without
  // leaving the test, so later tests see the original locale.
  std::setlocale(LC_NUMERIC, before.c_str());
}

// "1e-400" lies below the smallest double and must read as 0, for the float as well as for the
// double.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalReading,
                         ::testing::Values(DecimalCase{"7.874", 7.874}, DecimalCase{"1.234e-01", 0.1234},
                                           DecimalCase{"-.5", -0.5}, DecimalCase{"1e-400", 0}));

TEST(DecimalWriting, WritesThePointInTheProcessLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "");
  // The second argument is the number of digits after the point: 4075 with 3 gives "4.075e+03",
  // and 0.1234 with 14 pads with zeros to fourteen places.
  EXPECT_EQ(quilbo::text::scientificText(4075, 3), "4.075e+03");
  EXPECT_EQ(quilbo::text::scientificText(0.1234, 14), "1.23400000000000e-01");
  EXPECT_EQ(quilbo::text::shortText(0.5), "0.5");
  EXPECT_EQ(quilbo::text::shortText(1.5e100), "1.5e+100");
  std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
