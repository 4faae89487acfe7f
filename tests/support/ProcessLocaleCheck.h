#pragma once
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quilbo::test {

// The test command runs the suite a second time in a locale whose decimal point is a
// comma, and names that point in QUILBO_TEST_DECIMAL_POINT. A test program whose process
// did not take that locale would prove nothing in that run: it stops before any case.
inline bool processHasTheAskedDecimalPoint(const char* program) {
  const char* asked = std::getenv("QUILBO_TEST_DECIMAL_POINT");
  if (asked == nullptr) return true;
  const char* taken = std::localeconv()->decimal_point;
  if (std::strcmp(asked, taken) == 0) return true;
  std::fprintf(stderr,
               "%s: the run asks for the decimal point \"%s\", but the process locale \"%s\" "
               "has \"%s\" (is the locale generated and LOCPATH set?)\n",
               program, asked, std::setlocale(LC_ALL, nullptr), taken);
  return false;
}

}  // namespace quilbo::test
