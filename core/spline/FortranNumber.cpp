#include "spline/FortranNumber.h"

#include <cmath>
#include <cstdlib>

#include "text/DecimalText.h"

namespace quilbo::spline {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a number from the start of `text`, without blanks inside it; `impliedDecimals`
// applies when it holds no point. `end` gets the index after the number, also when the
// number is out of range (TooLarge) or there is none (NoNumber, `end` at the start).
text::DataFieldKind parseReal(std::string_view text, int impliedDecimals, float& value,
                              std::size_t& end) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  end = 0;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;
  long fractionDigits = 0;
  bool point = false;
  for (; i < n; ++i) {
    if (isDigit(text[i])) {
      digits += text[i];
      if (point) ++fractionDigits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return text::DataFieldKind::NoNumber;
  long exponent = 0;
  if (i < n) {
    // An exponent: a letter with an optional sign, or a bare sign, then at least one digit.
    // A letter or sign without digits is left after the number, where it is damage.
    const char c = text[i];
    std::size_t j = i;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++j;
    const bool letter = j > i;
    if (!letter && c != '+' && c != '-') {
      // No exponent: the number ends here.
    } else {
      bool expNegative = false;
      if (j < n && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
      const std::size_t firstDigit = j;
      long magnitude = 0;
      for (; j < n && isDigit(text[j]); ++j) {
        if (magnitude < 100000) magnitude = magnitude * 10 + (text[j] - '0');
      }
      if (j > firstDigit) {
        exponent = expNegative ? -magnitude : magnitude;
        i = j;
      }
    }
  }
  end = i;
  if (!point) fractionDigits = impliedDecimals;
  // The digits as an integer times a power of ten, which the conversion rounds once.
  std::string canonical = negative ? "-" : "";
  canonical += digits;
  canonical += 'e';
  canonical += std::to_string(exponent - fractionDigits);
  const float v = text::decimalToFloat(canonical);
  if (std::isinf(v)) return text::DataFieldKind::TooLarge;
  value = v;
  return text::DataFieldKind::Number;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view firstItem(std::string_view record) {
  std::size_t start = 0;
  while (start < record.size() && (record[start] == ' ' || record[start] == '\t')) ++start;
  std::size_t end = start;
  while (end < record.size() && record[end] != ' ' && record[end] != '\t' && record[end] != ',') {
    ++end;
  }
  return record.substr(start, end - start);
}

}  // namespace

text::DataFieldKind readRealField(std::string_view field, int impliedDecimals, float& value) {
  std::size_t start = 0;
  while (start < field.size() && isBlank(field[start])) ++start;
  if (start == field.size()) return text::DataFieldKind::Blank;
  const std::string_view rest = field.substr(start);
  std::size_t end = 0;
  float v = 0.0f;
  const text::DataFieldKind kind = parseReal(rest, impliedDecimals, v, end);
  if (kind == text::DataFieldKind::NoNumber) return kind;
  for (std::size_t k = end; k < rest.size(); ++k) {
    if (!isBlank(rest[k])) return text::DataFieldKind::TrailingText;
  }
  if (kind == text::DataFieldKind::Number) value = v;
  return kind;
}

bool readRealItem(std::string_view record, float& value) {
  const std::string_view item = firstItem(record);
  if (item.empty()) return false;
  std::size_t end = 0;
  float v = 0.0f;
  if (parseReal(item, 0, v, end) != text::DataFieldKind::Number || end != item.size()) return false;
  value = v;
  return true;
}

bool readIntegerItem(std::string_view record, long& value) {
  const std::string_view item = firstItem(record);
  std::size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  if (i == item.size()) return false;
  for (std::size_t k = i; k < item.size(); ++k) {
    if (!isDigit(item[k])) return false;
  }
  if (item.size() - i > 9) return false;  // beyond any count a file can hold
  value = std::strtol(std::string(item).c_str(), nullptr, 10);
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
    const std::size_t e = scientific.find('e');
    mantissa = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    exponent = std::strtol(scientific.c_str() + e + 1, nullptr, 10) + 1;
  }
  std::string out = value < 0.0 ? "-." : ".";
  out += mantissa;
  const long magnitude = exponent < 0 ? -exponent : exponent;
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
  if (out.size() > static_cast<std::size_t>(width)) return stars;
  return std::string(static_cast<std::size_t>(width) - out.size(), ' ') + out;
}

}  // namespace quilbo::spline
