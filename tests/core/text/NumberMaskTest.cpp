/*
 * Checks formatNumber, which writes a double through a mask made of '#', '0', '.', leading blanks
 * and an exponent part such as "E+00", together with formatText, fitsMask and formatFitting. The
 * rows set the mask rules: '0' pads and '#' shows a digit only when it is significant, a leading
 * blank in the mask is kept, an exact half rounds away from zero, and at most 15 significant
 * digits are kept with zeros after them. fitsMask tells whether a value can be written within the
 * mask's exponent width, and formatFitting returns formatNumber's text only when it does.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "text/NumberMask.h"

using quilbo::text::formatNumber;
using quilbo::text::formatText;

namespace {

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

class NumberMask : public ::testing::TestWithParam<MaskCase> {};

// On failure the message shows both the value and the mask it went through.
TEST_P(NumberMask, WritesTheNumberAsTheMaskSays) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(formatNumber(c.value, c.mask), c.expected) << c.value << " through \"" << c.mask << "\"";
}

// Zero through "###" gives an empty text because no digit is significant, -0.0001 rounds to zero
// and loses its sign, and 1.5 through a mask with sixteen digits before the point is shifted to
// 1500000000000000.0 with the exponent lowered to -15.
INSTANTIATE_TEST_SUITE_P(
    Masks, NumberMask,
    ::testing::Values(
        // "##.######": digits only where significant; the point always stands.
        MaskCase{1.06, "##.######", "1.06"}, MaskCase{0.001205, "##.######", ".001205"},
        MaskCase{1.0, "##.######", "1."}, MaskCase{9.999, "##.######", "9.999"},
        MaskCase{11.35, "##.######", "11.35"}, MaskCase{123.5, "##.######", "123.5"},
        MaskCase{0.12345678, "##.######", ".123457"},
        // "###", "000", "00": integers, "0"s pad, "#"s do not.
        MaskCase{36, "###", "36"}, MaskCase{120, "###", "120"}, MaskCase{0, "###", ""},
        MaskCase{5, "000", "005"}, MaskCase{5, "00", "05"}, MaskCase{1234, "00", "1234"},
        MaskCase{2.5, "00", "03"}, MaskCase{3.5, "###", "4"},
        // "000.0": three digits before the point, exactly one after.
        MaskCase{0.5, "000.0", "000.5"}, MaskCase{500, "000.0", "500.0"},
        MaskCase{100, "000.0", "100.0"}, MaskCase{0.05, "000.0", "000.1"},
        MaskCase{1500.25, "000.0", "1500.3"},
        // E forms: one non-zero digit, signed exponent of at least two digits.
        MaskCase{0.001, "0.000E+00", "1.000E-03"}, MaskCase{0.001, " 0.000E+00", " 1.000E-03"},
        MaskCase{4075.0, "0.000E+00", "4.075E+03"}, MaskCase{0.0, "0.000E+00", "0.000E+00"},
        MaskCase{0.0, " 0.000E+00", " 0.000E+00"}, MaskCase{9.9995, "0.000E+00", "1.000E+01"},
        MaskCase{9.9994, "0.000E+00", "9.999E+00"}, MaskCase{1e100, "0.000E+00", "1.000E+100"},
        MaskCase{0.0012345, "0.000E+00", "1.235E-03"}, MaskCase{1.0, "   0.000E+00", "   1.000E+00"},
        MaskCase{0.05995, "0.0000E+00", "5.9950E-02"}, MaskCase{0.05995, " 0.0000E+00", " 5.9950E-02"},
        MaskCase{123456.0, "0.00000E+00", "1.23456E+05"}, MaskCase{1e-10, "0.000E+00", "1.000E-10"},
        MaskCase{8.979e-3, "0.000E+00", "8.979E-03"}, MaskCase{8.9795e-3, "0.000E+00", "8.980E-03"},
        // Fixed decimals.
        MaskCase{1.5, "00.000000", "01.500000"}, MaskCase{11.2, " 0.000000", " 11.200000"},
        MaskCase{0.123456, "0.00000", "0.12346"}, MaskCase{2.0, " 0.000", " 2.000"},
        MaskCase{0.0005, "0.000", "0.001"}, MaskCase{0.0004, "0.000", "0.000"},
        MaskCase{99.9999, "0.000", "100.000"},
        // "#0.000###" and "#0.000####": three to six (seven) decimals, at least one digit.
        MaskCase{0.001205, "#0.000###", "0.001205"}, MaskCase{1.0, "#0.000###", "1.000"},
        MaskCase{9.999, "#0.000###", "9.999"}, MaskCase{7.874, "#0.000###", "7.874"},
        MaskCase{0.00120479, "#0.000###", "0.001205"}, MaskCase{19.32, "#0.000###", "19.320"},
        MaskCase{1.2345678, "#0.000####", "1.2345678"}, MaskCase{1.23456789, "#0.000####", "1.2345679"},
        // Negatives carry their sign before the digits.
        MaskCase{-1.5, "0.000", "-1.500"}, MaskCase{-0.001, "0.000E+00", "-1.000E-03"},
        MaskCase{-0.0001, "0.000", "0.000"},
        // More places than the 15 significant digits kept: zeros fill the rest.
        MaskCase{0.0, "0000000000000000.0E+00", "0000000000000000.0E+00"},
        MaskCase{1.5, "0000000000000000.0E+00", "1500000000000000.0E-15"},
        MaskCase{1.5, "0.0000000000000000E+00", "1.5000000000000000E+00"},
        MaskCase{-0.001, "0.0000000000000000E+00", "-1.0000000000000000E-03"}));

// formatText cuts the text to 30 characters by default, or to the count given as its second
// argument, and pads nothing onto a shorter text.
TEST(TextMask, WritesUpToThirtyCharactersWithoutFill) {
  EXPECT_EQ(formatText("Water"), "Water");
  EXPECT_EQ(formatText(""), "");
  EXPECT_EQ(formatText("123456789012345678901234567890XYZ"), "123456789012345678901234567890");
  EXPECT_EQ(formatText("abcdef", 3), "abc");
}

struct FitCase {
  double value;
  const char* mask;
  bool fits;
};

class MaskFit : public ::testing::TestWithParam<FitCase> {};

// A data file's fixed columns hold a value only with a two-digit exponent; NaN and
// infinity fit no mask.
TEST_P(MaskFit, SaysWhetherTheMaskHoldsTheValue) {
  // fitsMask and formatFitting must agree on every row, and a fitting text must be exactly what
  // formatNumber writes.
  const FitCase& c = GetParam();
  EXPECT_EQ(quilbo::text::fitsMask(c.value, c.mask), c.fits) << c.value << " through " << c.mask;
  const std::optional<std::string> text = quilbo::text::formatFitting(c.value, c.mask);
  EXPECT_EQ(text.has_value(), c.fits);
  if (text) {
    EXPECT_EQ(*text, formatNumber(c.value, c.mask));
  }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// The exponent must fit two digits: 1.0e-99 fits and 1.0e-100 does not, and 9.9996e99 fails
// because it rounds up to 1.000E+100. A mask without an exponent part, such as "000.0", holds
// 1.0e120. The sixteen-digit mask lowers the exponent by 15, so 1.0e-99 would need -114 and does
// not fit, while 0 and 4075 do.
INSTANTIATE_TEST_SUITE_P(
    Values, MaskFit,
    ::testing::Values(FitCase{1.0e-99, " 0.000E+00", true}, FitCase{1.0e-120, " 0.000E+00", false},
                      FitCase{1.0e-100, "0.000E+00", false}, FitCase{9.9994e99, "0.000E+00", true},
                      FitCase{9.9996e99, "0.000E+00", false},  // rounds up to 1.000E+100
                      FitCase{1.0e99, "0.00000E+00", true}, FitCase{2.0e100, "0.00000E+00", false},
                      FitCase{0.0, " 0.000E+00", true}, FitCase{-1.0e-3, "0.000E+00", true},
                      FitCase{kNaN, " 0.000E+00", false}, FitCase{kInfinity, " 0.000E+00", false},
                      FitCase{-kInfinity, "0.000E+00", false}, FitCase{kNaN, "##.######", false},
                      FitCase{kInfinity, "000.0", false}, FitCase{kNaN, "000", false},
                      FitCase{1.0e120, "000.0", true}, FitCase{1.06, "##.######", true},
                      FitCase{0.0, "0000000000000000.0E+00", true}, FitCase{4.075e3, "0000000000000000.0E+00", true},
                      FitCase{1.0e-99, "0000000000000000.0E+00", false}));

// NaN and the infinities are spelled as words, keeping a leading blank from the mask (" NaN") and
// a minus sign for negative infinity.
TEST(NumberMask, NaNAndInfinityAreWrittenAsSuchNeverAsDigits) {
  EXPECT_EQ(formatNumber(kNaN, " 0.000E+00"), " NaN");
  EXPECT_EQ(formatNumber(kInfinity, "0.000E+00"), "Infinity");
  EXPECT_EQ(formatNumber(-kInfinity, "000.0"), "-Infinity");
  EXPECT_EQ(formatNumber(kNaN, "##.######"), "NaN");
}

}  // namespace
