#include <gtest/gtest.h>

#include <string>

#include "text/ScannedNumber.h"

using quilbo::text::scanNumber;

namespace {

// The one reading of a decimal number behind the strict data fields and the lenient
// typed boxes: where it ends, whether it holds a point, and what it is worth.
struct ScanCase {
  std::string text;
  std::size_t start;
  bool found;
  bool hasPoint;
  std::size_t end;
  double value;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << '"' << c.text << "\" from " << c.start; }

class NumberScanning : public ::testing::TestWithParam<ScanCase> {};

TEST_P(NumberScanning, FindsWhereTheNumberEndsAndWhatItIsWorth) {
  const ScanCase& c = GetParam();
  const quilbo::text::ScannedNumber n = scanNumber(c.text, c.start);
  EXPECT_EQ(n.found, c.found);
  EXPECT_EQ(n.hasPoint, c.hasPoint);
  EXPECT_EQ(n.end, c.end);
  EXPECT_DOUBLE_EQ(n.value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberScanning,
    ::testing::Values(ScanCase{"5.995E-02", 0, true, true, 9, 0.05995},
                      ScanCase{"  5995E-02", 2, true, false, 10, 59.95},
                      ScanCase{"-.5d1 rest", 0, true, true, 5, -5},
                      ScanCase{"+3.", 0, true, true, 3, 3},
                      ScanCase{"12abc", 0, true, false, 2, 12},
                      ScanCase{"1.2.3", 0, true, true, 3, 1.2},
                      // An exponent letter or sign without a digit is left after the number.
                      ScanCase{"2.5E", 0, true, true, 3, 2.5},
                      ScanCase{"2.5E+x", 0, true, true, 3, 2.5},
                      ScanCase{"5.995-02", 0, true, true, 5, 5.995},
                      ScanCase{"1 2", 0, true, false, 1, 1},
                      // No digit: nothing is found and the end stays at the start.
                      ScanCase{"x 1.5", 1, false, false, 1, 0},
                      ScanCase{"-.E5", 0, false, false, 0, 0},
                      ScanCase{"", 0, false, false, 0, 0},
                      ScanCase{"abc", 3, false, false, 3, 0}));

}  // namespace
