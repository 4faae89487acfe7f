#include "text/DecimalComma.h"

#include <string>

namespace quilbo::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool hasDecimalComma(std::string_view typed) {
  std::string s;
  s.reserve(typed.size());
  for (char c : typed) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  }
  std::size_t i = 0;
  const auto digits = [&s, &i] {
    const std::size_t start = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i > start;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    digits();
  }
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    // An exponent counts only with a digit after its letter and sign.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && isDigit(s[j])) {
      i = j;
      digits();
    }
  }
  return i + 1 < s.size() && s[i] == ',' && isDigit(s[i + 1]);
}

}  // namespace quilbo::text
