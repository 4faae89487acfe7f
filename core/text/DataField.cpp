#include "text/DataField.h"

#include <cmath>
#include <string>

#include "text/DecimalText.h"

namespace quilbo::text {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DataField readDataField(std::string_view text) {
  DataField field;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  if (i == n) return field;  // Blank

  std::string number;
  if (text[i] == '+' || text[i] == '-') number += text[i++];
  bool digits = false;
  while (i < n && isDigit(text[i])) {
    number += text[i++];
    digits = true;
  }
  if (i < n && text[i] == '.') {
    number += text[i++];
    while (i < n && isDigit(text[i])) {
      number += text[i++];
      digits = true;
    }
  }
  if (!digits) {
    field.kind = DataFieldKind::NoNumber;
    return field;
  }
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool exponentDigits = false;
    while (j < n && isDigit(text[j])) {
      exponent += text[j++];
      exponentDigits = true;
    }
    // A letter without digits after it is left for the check below, which refuses it.
    if (exponentDigits) {
      number += exponent;
      i = j;
    }
  }
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) {
    field.kind = DataFieldKind::TrailingText;
    return field;
  }
  const double value = decimalToDouble(number);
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
    case DataFieldKind::Number:
    case DataFieldKind::Blank: break;
  }
  return "";
}

}  // namespace quilbo::text
