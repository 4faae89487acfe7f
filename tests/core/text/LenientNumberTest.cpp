/*
 * Checks parseLenient, the reading used for typed numbers. The rows show that it drops every
 * blank, tab and line break anywhere in the text and then takes the longest number at the start,
 * giving 0 when no number starts the text. So "1 2" reads as 12, "1 . 5 E - 2" as 0.015, and "1,5"
 * stops at the comma and reads as 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "text/LenientNumber.h"

using quilbo::text::parseLenient;

namespace {

struct LenientCase {
  const char* text;
  double expected;
};

class LenientNumber : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientNumber, TakesTheLongestLeadingNumber) {
  EXPECT_DOUBLE_EQ(parseLenient(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// An exponent marker without digits, as in "2.5E" or "2.5E+", is ignored and the mantissa kept,
// 'D' serves as an exponent marker, and a second sign ("--1") or a lone sign or point gives 0.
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

// What the typed boxes give for a text that holds no number or one beyond a double's
// range: 0, and an infinity that the boxes' own range checks refuse.
INSTANTIATE_TEST_SUITE_P(
    NoOrHugeNumbers, LenientNumber,
    ::testing::Values(LenientCase{" \t\r\n", 0}, LenientCase{"   abc", 0}, LenientCase{"xx.xxE-01", 0},
                      LenientCase{"nan", 0}, LenientCase{"E+05", 0}, LenientCase{"1.0E-999", 0}));

// Overflow gives an infinity with the sign of the text, not 0, while an exponent too small for a
// double ("1.0E-999") gives 0.
TEST(LenientNumber, OverflowReadsAsInfinity) {
  EXPECT_TRUE(std::isinf(parseLenient("9.99E+999")));
  EXPECT_GT(parseLenient("9.99E+999"), 0);
  EXPECT_TRUE(std::isinf(parseLenient("-1E400")));
  EXPECT_LT(parseLenient("-1E400"), 0);
}

}  // namespace
