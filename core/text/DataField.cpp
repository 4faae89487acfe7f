/*
 * Classifies one fixed-column field by scanning it left to right: leading blanks, one number, then
 * blanks up to the end. The checks run in a fixed order, so a field gets the first damage met.
 */
#include "text/DataField.h"

#include <cmath>

#include "text/ScannedNumber.h"

namespace quilbo::text {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

DataField readDataField(std::string_view text, DecimalPoint point) {
  DataField field;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  // An empty or all-blank field keeps the defaults: Blank with value 0.
  if (i == n) return field;  // Blank

  const ScannedNumber number = scanNumber(text, i);
  if (!number.found) {
    field.kind = DataFieldKind::NoNumber;
    return field;
  }
  i = number.end;
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) {
    field.kind = DataFieldKind::TrailingText;
    return field;
  }
  // This comes after the trailing check, so "5995E-02x" is reported as TrailingText.
  if (point == DecimalPoint::Required && !number.hasPoint) {
    field.kind = DataFieldKind::NoPoint;
    return field;
  }
  const double value = number.value();
  // An overflowing text such as "9.99E+999" gives an infinite value, which is reported as
  // TooLarge.
  if (!std::isfinite(value)) {
    field.kind = DataFieldKind::TooLarge;
    return field;
  }
  field.value = value;
  field.kind = DataFieldKind::Number;
  return field;
}

const char* dataFieldDamageName(DataFieldKind kind) {
  switch (kind) {
    case DataFieldKind::NoNumber: return "a field without a number";
    case DataFieldKind::TooLarge: return "a number too large to use";
    case DataFieldKind::TrailingText: return "a field with characters after its number";
    case DataFieldKind::NoPoint: return "a number without a decimal point";
    case DataFieldKind::Number:
    case DataFieldKind::Blank: break;
  }
  // Also reached for a value outside the enum's listed cases.
  return "";
}

}  // namespace quilbo::text
