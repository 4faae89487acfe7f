/*
 * Scans one decimal number at a given place in a text and rebuilds it in a single form, with the
 * exponent letter always written as "e". value() turns that form into a double.
 */
#include "text/ScannedNumber.h"

#include "text/DecimalText.h"

namespace quilbo::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double ScannedNumber::value() const { return found ? decimalToDouble(text) : 0.0; }

ScannedNumber scanNumber(std::string_view text, std::size_t start) {
  ScannedNumber number;
  number.end = start;
  const std::size_t n = text.size();
  std::size_t i = start;
  std::string mantissa;
  if (i < n && (text[i] == '+' || text[i] == '-')) mantissa += text[i++];
  bool digits = false;
  while (i < n && isDigit(text[i])) {
    mantissa += text[i++];
    digits = true;
  }
  bool point = false;
  if (i < n && text[i] == '.') {
    point = true;
    mantissa += text[i++];
    while (i < n && isDigit(text[i])) {
      mantissa += text[i++];
      digits = true;
    }
  }
  // A sign or point with no digit after it ("-", ".", "+.") is no number: found stays false and
  // end stays at the start.
  if (!digits) return number;
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    // The exponent is taken only when a digit follows the letter: "1.5D-3x" gives "1.5e-3" ending
    // at 6, while "2E+" gives "2" ending at 1.
    std::string exponent = "e";
    if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool exponentDigits = false;
    while (j < n && isDigit(text[j])) {
      exponent += text[j++];
      exponentDigits = true;
    }
    if (exponentDigits) {
      mantissa += exponent;
      i = j;
    }
  }
  number.found = true;
  number.hasPoint = point;
  number.end = i;
  number.text = std::move(mantissa);
  return number;
}

}  // namespace quilbo::text
