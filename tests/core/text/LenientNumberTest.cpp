#include <gtest/gtest.h>

#include <cmath>

#include "text/LenientNumber.h"

using quilbo::text::FieldKind;
using quilbo::text::parseLenient;
using quilbo::text::readLenientField;

namespace {

struct LenientCase {
  const char* text;
  double expected;
};

class LenientNumber : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientNumber, TakesTheLongestLeadingNumber) {
  EXPECT_DOUBLE_EQ(parseLenient(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LenientNumber,
    ::testing::Values(LenientCase{"1.5", 1.5}, LenientCase{"  1.5  ", 1.5}, LenientCase{"1 2", 12},
                      LenientCase{"1\t2\n3", 123}, LenientCase{"abc", 0}, LenientCase{"", 0},
                      LenientCase{"   ", 0}, LenientCase{"-.5", -0.5}, LenientCase{"+3", 3},
                      LenientCase{".001205", 0.001205}, LenientCase{"1.", 1.0},
                      LenientCase{"1.000E-03", 0.001}, LenientCase{" 4.075E+03", 4075},
                      LenientCase{"1e5", 100000}, LenientCase{"1D2", 100}, LenientCase{"2.5E", 2.5},
                      LenientCase{"2.5E+", 2.5}, LenientCase{"12abc", 12}, LenientCase{"1.2.3", 1.2},
                      LenientCase{"--1", 0}, LenientCase{"-", 0}, LenientCase{".", 0},
                      LenientCase{"1 . 5 E - 2", 0.015}, LenientCase{"1,5", 1}));

struct FieldCase {
  const char* text;
  FieldKind kind;
  double value;
};

class LenientField : public ::testing::TestWithParam<FieldCase> {};

// Blanks read as 0 where a format allows a missing field; characters without a number
// and numbers that overflow are damage.
TEST_P(LenientField, TellsWhatTheFieldHeld) {
  const FieldCase& c = GetParam();
  const quilbo::text::LenientField f = readLenientField(c.text);
  EXPECT_EQ(f.kind, c.kind) << '"' << c.text << '"';
  EXPECT_EQ(f.damaged(), c.kind == FieldKind::NoNumber || c.kind == FieldKind::TooLarge);
  if (c.kind != FieldKind::TooLarge) {
    EXPECT_DOUBLE_EQ(f.value, c.value) << '"' << c.text << '"';
  }
  EXPECT_EQ(f.value, parseLenient(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LenientField,
    ::testing::Values(FieldCase{"4.075E+03", FieldKind::Number, 4075},
                      FieldCase{" 0.000E+00", FieldKind::Number, 0},
                      FieldCase{"12abc", FieldKind::Number, 12},
                      FieldCase{"1 . 5", FieldKind::Number, 1.5},
                      FieldCase{"1.0E-999", FieldKind::Number, 0},
                      FieldCase{"", FieldKind::Blank, 0}, FieldCase{"         ", FieldKind::Blank, 0},
                      FieldCase{" \t\r\n", FieldKind::Blank, 0},
                      FieldCase{"xx.xxE-01", FieldKind::NoNumber, 0},
                      FieldCase{"   abc", FieldKind::NoNumber, 0}, FieldCase{"-", FieldKind::NoNumber, 0},
                      FieldCase{".", FieldKind::NoNumber, 0}, FieldCase{"nan", FieldKind::NoNumber, 0},
                      FieldCase{"E+05", FieldKind::NoNumber, 0},
                      FieldCase{"9.99E+999", FieldKind::TooLarge, 0},
                      FieldCase{"-1E400", FieldKind::TooLarge, 0}));

TEST(LenientField, OverflowReadsAsInfinity) {
  EXPECT_TRUE(std::isinf(readLenientField("9.99E+999").value));
  EXPECT_LT(readLenientField("-1E400").value, 0);
}

}  // namespace
