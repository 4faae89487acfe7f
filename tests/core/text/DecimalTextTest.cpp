#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "text/DecimalText.h"

namespace {

struct PrintfCase {
  const char* format;
  double value;
  const char* text;
};

void PrintTo(const PrintfCase& c, std::ostream* os) { *os << c.format; }

class PrintfText : public ::testing::TestWithParam<PrintfCase> {};

// The columns of tables and reports keep the point in the locale the process runs in
// (the test command runs the suite once more where it is a comma), and the process keeps
// its own locale afterwards.
TEST_P(PrintfText, WritesThePointAndLeavesTheProcessLocale) {
  const std::string pointBefore = std::localeconv()->decimal_point;
  EXPECT_EQ(quilbo::text::printfText(GetParam().format, GetParam().value), GetParam().text);
  EXPECT_EQ(std::localeconv()->decimal_point, pointBefore);
}

INSTANTIATE_TEST_SUITE_P(Formats, PrintfText,
                         ::testing::Values(PrintfCase{"%9.3E", 0.1234, "1.234E-01"},
                                           PrintfCase{"%11.5E", 7.112e-3, "7.11200E-03"},
                                           PrintfCase{"%.4f", 55.847, "55.8470"},
                                           PrintfCase{"%+.1f %%", -2.25, "-2.2 %"},
                                           PrintfCase{"%g MeV", 0.5, "0.5 MeV"},
                                           PrintfCase{"[%-8.2f]", 3.14159, "[3.14    ]"}));

TEST(PrintfTextLength, ALongTextIsWrittenWhole) {
  const std::string name(300, 'x');
  EXPECT_EQ(quilbo::text::printfText("%s %.1f", name.c_str(), 1.5), name + " 1.5");
  EXPECT_EQ(quilbo::text::printfText("%s", ""), "");
}

}  // namespace
