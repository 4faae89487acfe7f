#include "text/LenientNumber.h"

#include <cctype>
#include <cmath>
#include <string>

#include "text/DecimalText.h"

namespace quilbo::text {

LenientField readLenientField(std::string_view text) {
  LenientField field;
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  }
  std::size_t i = 0;
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    number += s[i++];
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      number += s[i++];
      digits = true;
    }
  }
  if (!digits) {
    field.kind = s.empty() ? FieldKind::Blank : FieldKind::NoNumber;
    return field;
  }
  // An exponent counts only when at least one digit follows its letter and sign.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    bool expDigits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      exponent += s[j++];
      expDigits = true;
    }
    if (expDigits) number += exponent;
  }
  field.value = decimalToDouble(number);
  field.kind = std::isfinite(field.value) ? FieldKind::Number : FieldKind::TooLarge;
  return field;
}

double parseLenient(std::string_view text) { return readLenientField(text).value; }

const char* damageName(FieldKind kind) {
  switch (kind) {
    case FieldKind::NoNumber: return "a field without a number";
    case FieldKind::TooLarge: return "a number too large to use";
    case FieldKind::Number:
    case FieldKind::Blank: break;
  }
  return "";
}

}  // namespace quilbo::text
