/*
 * Reads the first list-directed item of a record as a float and writes values in the Fortran Ew.d
 * form. The writer takes its digits from text::scientificText, rounded once to d significant
 * digits, and rebuilds them as a mantissa below 1 with an exponent one greater.
 */
#include "spline/FortranNumber.h"

#include <cmath>
#include <cstdlib>

#include "text/DecimalText.h"
#include "text/ScannedNumber.h"

namespace quilbo::spline {

namespace {

std::string_view firstItem(std::string_view record) {
  std::size_t start = 0;
  while (start < record.size() && (record[start] == ' ' || record[start] == '\t')) ++start;
  std::size_t end = start;
  // A comma ends the item as a blank or tab does.
  while (end < record.size() && record[end] != ' ' && record[end] != '\t' && record[end] != ',') {
    ++end;
  }
  return record.substr(start, end - start);
}

}  // namespace

bool readRealItem(std::string_view record, float& value) {
  const std::string_view item = firstItem(record);
  const text::ScannedNumber number = text::scanNumber(item);
  // The whole item must be the number, so "1.5x" is refused rather than read as 1.5.
  if (!number.found || number.end != item.size()) return false;
  const float v = text::decimalToFloat(number.text);
  // An infinite result is refused, and `value` keeps what it held.
  if (std::isinf(v)) return false;
  value = v;
  return true;
}

std::string formatEField(double value, int width, int digits) {
  const std::string stars(static_cast<std::size_t>(width), '*');
  if (!std::isfinite(value) || digits < 1) return stars;
  std::string mantissa;
  long exponent = 0;
  if (value == 0.0) {
    mantissa.assign(static_cast<std::size_t>(digits), '0');
  } else {
    // d.ddddde+xx rounded to `digits` significant digits, then the point moved left.
    const std::string scientific = text::scientificText(std::fabs(value), digits - 1);
    // For 4075 with digits 4 the text is 4.075e+03, which gives the mantissa "4075" and the
    // exponent 3 + 1 = 4, written as .4075E+04.
    const std::size_t e = scientific.find('e');
    mantissa = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    exponent = std::strtol(scientific.c_str() + e + 1, nullptr, 10) + 1;
  }
  std::string out = value < 0.0 ? "-." : ".";
  out += mantissa;
  const long magnitude = exponent < 0 ? -exponent : exponent;
  // Two exponent digits keep the "E", three take its place, and more fill the field with
  // asterisks.
  if (magnitude <= 99) {
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (magnitude <= 999) {
    out += exponent < 0 ? '-' : '+';
    out += std::to_string(magnitude);
  } else {
    return stars;
  }
  // A field too narrow for the text is filled with asterisks and never cut.
  if (out.size() > static_cast<std::size_t>(width)) return stars;
  return std::string(static_cast<std::size_t>(width) - out.size(), ' ') + out;
}

}  // namespace quilbo::spline
