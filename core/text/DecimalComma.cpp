/*
 * Checks whether the first thing after the leading number is a comma.
 */
#include "text/DecimalComma.h"

#include <string>

#include "text/LenientNumber.h"
#include "text/ScannedNumber.h"

namespace quilbo::text {

bool hasDecimalComma(std::string_view typed) {
  const std::string s = withoutBlanks(typed);
  std::size_t end = scanNumber(s).end;
  // A sign alone still leads the number: "-,5".
  if (end == 0 && !s.empty() && (s[0] == '+' || s[0] == '-')) end = 1;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // "7,874": the number ends at 1, then ',' and '7' follow, so true. "7," fails the length test.
  return end + 1 < s.size() && s[end] == ',' && isDigit(s[end + 1]);
}

}  // namespace quilbo::text
