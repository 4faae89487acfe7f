#include <gtest/gtest.h>

#include "text/DecimalComma.h"
#include "text/LenientNumber.h"

using quilbo::text::hasDecimalComma;
using quilbo::text::parseLenient;

namespace {

struct CommaCase {
  const char* typed;
  bool decimalComma;
};

void PrintTo(const CommaCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class DecimalComma : public ::testing::TestWithParam<CommaCase> {};

TEST_P(DecimalComma, IsACommaBetweenTheLeadingNumberAndADigit) {
  EXPECT_EQ(hasDecimalComma(GetParam().typed), GetParam().decimalComma);
}

// A German density, a look-up value, blanks anywhere, a missing leading zero, signs, an
// exponent and a thousands comma: each would be read short at its comma.
INSTANTIATE_TEST_SUITE_P(
    Refused, DecimalComma,
    ::testing::Values(CommaCase{"7,874", true}, CommaCase{"0,1", true}, CommaCase{" 1 , 5 ", true},
                      CommaCase{"\t0,\t1\r\n", true}, CommaCase{",5", true}, CommaCase{"-0,5", true},
                      CommaCase{"+2,0", true}, CommaCase{"1.5,3", true}, CommaCase{"1E3,5", true}, CommaCase{"2.5E+1,5", true},
                      CommaCase{"1,000.5", true}, CommaCase{"500,0", true}));

// What the lenient reading takes as the typed number: points, no number at all, a comma
// without a digit after it, or a comma behind text.
INSTANTIATE_TEST_SUITE_P(
    Kept, DecimalComma,
    ::testing::Values(CommaCase{"7.874", false}, CommaCase{"7", false}, CommaCase{"", false},
                      CommaCase{"   ", false}, CommaCase{"abc", false}, CommaCase{"7,", false},
                      CommaCase{"7, ", false}, CommaCase{"7,x", false}, CommaCase{"7;874", false},
                      CommaCase{"a,5", false}, CommaCase{"1.000E-03", false}, CommaCase{"1e,5", false},
                      CommaCase{"-.5", false}, CommaCase{"12abc,5", false}));

// The texts refused are the ones the lenient reading would take short: its number stops at
// the comma, below the value the user meant.
TEST(DecimalComma, RefusedTextsAreThoseTheLenientReadingTakesShort) {
  const struct {
    const char* typed;
    double meant;
  } cases[] = {{"7,874", 7.874}, {"0,1", 0.1}, {" 1 , 5 ", 1.5}, {",5", 0.5}, {"500,5", 500.5}};
  for (const auto& c : cases) {
    ASSERT_TRUE(hasDecimalComma(c.typed)) << c.typed;
    EXPECT_LT(parseLenient(c.typed), c.meant) << c.typed;
  }
}

}  // namespace
